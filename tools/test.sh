#!/usr/bin/env bash
# Installs what is missing, builds every target in Debug with AddressSanitizer
# and UndefinedBehaviorSanitizer (warnings are errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVITREL_WERROR=ON -DVITREL_SANITIZE=ON
cmake --build build/ci -j "$jobs"
# LeakSanitizer's tracking of dynamic TLS misreads the blocks of the GL
# driver the headless programs load at run time (Mesa's llvmpipe) and its
# tracer crashes at exit, depending on the binary's layout; the leak check
# itself stays on, it only stops following __tls_get_addr.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/ci --output-on-failure -j "$jobs" --timeout 600

# The multi-threaded tests once more under ThreadSanitizer (label "threads"):
# only their programs are built in that tree.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVITREL_TSAN=ON \
  -DVITREL_BUILD_BENCH=OFF >/dev/null
cmake --build build/tsan -j "$jobs" --target vitrel_thread_tests
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tools/tsan-suppressions.txt" ctest --test-dir build/tsan -L threads --output-on-failure -j "$jobs"
VITREL_FUZZ_JOBS=$jobs tools/fuzz.sh --ci "${VITREL_FUZZ_SECONDS:-5}"  # the fuzz build with clang, each program a few seconds
