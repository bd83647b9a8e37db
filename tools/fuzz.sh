#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build/fuzz (every library
# instrumented for coverage, with AddressSanitizer and UndefinedBehavior-
# Sanitizer) and runs each for a while over its seeds, keeping what it finds
# in build/fuzz/corpus/<program>. Not part of tools/test.sh: the tests run
# a deterministic mutation loop of each instead.
#   tools/fuzz.sh [seconds per program, default 60] [program...]
# Programs: json_reader core_kvs markup_parser content_files engine_content_bundles.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(json_reader core_kvs markup_parser content_files engine_content_bundles)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 2; }
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DVITREL_SANITIZE=ON -DVITREL_FUZZ=ON -DVITREL_BUILD_TESTS=ON -DVITREL_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target "${programs[@]/#/fuzz_}"

export VITREL_SOURCE_DIR=$PWD VITREL_CONTENT_DIR=$PWD/content
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
for program in "${programs[@]}"; do
  corpus=build/fuzz/corpus/$program
  mkdir -p "$corpus"
  case $program in
    json_reader) seeds=tests/fixtures/json/fuzz ;;
    core_kvs) seeds=tests/fixtures/kvs ;;
    markup_parser) seeds=tests/fixtures/markup ;;
    content_files) seeds=build/fuzz/seeds/content_files; export VITREL_FUZZ_SEEDS=$PWD/$seeds ;;
    engine_content_bundles) seeds=build/fuzz/seeds/engine_content_bundles ;;  # starts from nothing
    *) echo "fuzz.sh: unknown program $program" >&2; exit 2 ;;
  esac
  mkdir -p "$seeds"
  binary=$(find build/fuzz/tests -name "fuzz_$program" -type f | head -n 1)
  echo "== $program ($seconds s)"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$seeds"
done
