#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build/fuzz (every library
# instrumented for coverage, with AddressSanitizer and UndefinedBehavior-
# Sanitizer) and runs each for a while over its seeds, keeping what it finds
# in build/fuzz/corpus/<program> and any crashing input in build/fuzz/artifacts.
# The tests run a deterministic mutation loop of each instead.
#   tools/fuzz.sh [--ci] [seconds per program, default 60] [program...]
#   tools/fuzz.sh --build-only [program...]
# --ci is the short run tools/test.sh ends with, so that the fuzz build keeps
# building: each program starts from an empty corpus of its own, without the
# seeds (reading them all takes minutes), and its time is the seconds given.
# --build-only builds the programs and runs none (tools/test.sh builds them
# while other tests run).
# VITREL_FUZZ_JOBS caps the build's parallel jobs (default: every core). The
# tree uses ccache like the others when it is installed, keeps line tables
# only as debug information (what the sanitizers' reports need) and, as
# every tree, thin static libraries that point at the objects.
# Programs: json_reader core_kvs markup_parser content_files engine_content_bundles.
set -euo pipefail
cd "$(dirname "$0")/.."
ci=0
build_only=0
if [ "${1:-}" = "--ci" ]; then ci=1; shift; fi
if [ "${1:-}" = "--build-only" ]; then build_only=1; shift; fi
seconds=60
if [ $build_only -eq 0 ]; then
  seconds=${1:-60}
  shift || true
fi
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(json_reader core_kvs markup_parser content_files engine_content_bundles)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 2; }
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -gz" -DCMAKE_C_FLAGS_DEBUG="-g1 -gz" \
  -DVITREL_SANITIZE=ON -DVITREL_FUZZ=ON -DVITREL_BUILD_TESTS=ON -DVITREL_BUILD_BENCH=OFF \
  -DVITREL_LINK_JOBS=1 >/dev/null
cmake --build build/fuzz -j "${VITREL_FUZZ_JOBS:-$(nproc)}" --target "${programs[@]/#/fuzz_}"
[ $build_only -eq 1 ] && exit 0

export VITREL_SOURCE_DIR=$PWD VITREL_CONTENT_DIR=$PWD/content
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
mkdir -p build/fuzz/artifacts
for program in "${programs[@]}"; do
  corpus=build/fuzz/corpus/$program
  case $program in
    json_reader) seeds=tests/fixtures/json/fuzz ;;
    core_kvs) seeds=tests/fixtures/kvs ;;
    markup_parser) seeds=tests/fixtures/markup ;;
    content_files) seeds=build/fuzz/seeds/content_files; export VITREL_FUZZ_SEEDS=$PWD/$seeds ;;
    engine_content_bundles) seeds=build/fuzz/seeds/engine_content_bundles ;;  # starts from nothing
    *) echo "fuzz.sh: unknown program $program" >&2; exit 2 ;;
  esac
  mkdir -p "$seeds"
  folders=("$corpus" "$seeds")
  if [ $ci -eq 1 ]; then
    corpus=build/fuzz/ci-corpus/$program
    rm -rf "$corpus"
    folders=("$corpus")
  fi
  mkdir -p "$corpus"
  binary=$(find build/fuzz/tests -name "fuzz_$program" -type f | head -n 1)
  echo "== $program ($seconds s)"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/ "${folders[@]}"
done
