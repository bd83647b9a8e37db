#!/usr/bin/env bash
# Installs what is missing, builds every target in Debug with AddressSanitizer
# and UndefinedBehaviorSanitizer (warnings are errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
# Line tables (-g1) are all the sanitizers' reports need: full debug
# information made this tree's compiles and links slower and about 25 GB big.
# Both trees compile the test programs in unity batches of 16 files: batches
# of 8 take half the compile time of one file a compile, batches of 16 a
# fifth less again. A tree configured by hand keeps batches of 8, quicker to
# rebuild after an edit.
unity=16
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
  -DVITREL_WERROR=ON -DVITREL_SANITIZE=ON -DVITREL_UNITY_BATCH=$unity
cmake --build build/ci -j "$jobs"

# The ThreadSanitizer tree (below) and after it the fuzz build are built
# while the sanitized tests run, at the lowest priority: the tests keep the
# cores they need and the builds take what the tests leave idle (the long
# tail of the run, the tests that wait on a child process or a local
# server). The two builds run in a process group of their own, stopped if
# this script stops early.
# The code under test is optimised as shipped (-O2); the test programs' own
# files are compiled at -O1, which takes a quarter less time to compile.
tsan=${VITREL_TSAN_BUILD_DIR:-$(dirname "$PWD")/$(basename "$PWD")-build-tsan}
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVITREL_TSAN=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DVITREL_BUILD_BENCH=OFF \
  -DVITREL_UNITY_BATCH=$unity -DVITREL_TEST_COMPILE_OPTIONS=-O1 >/dev/null
logs=$(mktemp -d)
scratch=""
builds=""
cleanup() {
  if [ -n "$builds" ]; then kill -- "-$builds" 2>/dev/null || true; fi
  rm -rf "$logs" ${scratch:+"$scratch"}
}
trap cleanup EXIT
setsid bash -c 'nice -n 19 cmake --build "$1" -j "$2" >"$3/tsan.log" 2>&1; echo $? >"$3/tsan.rc"
  VITREL_FUZZ_JOBS=$2 nice -n 19 tools/fuzz.sh --build-only >"$3/fuzz.log" 2>&1; echo $? >"$3/fuzz.rc"' \
  _ "$tsan" "$jobs" "$logs" &
builds=$!
# Waits for a background build (tsan or fuzz); a failed one shows its log
# and fails the run.
finish_build() {
  while [ ! -s "$logs/$1.rc" ]; do
    if ! kill -0 "$builds" 2>/dev/null && [ ! -s "$logs/$1.rc" ]; then
      echo "test.sh: the $1 build stopped before it ended" >&2
      exit 1
    fi
    sleep 2
  done
  if [ "$(cat "$logs/$1.rc")" != 0 ]; then
    cat "$logs/$1.log" >&2
    echo "test.sh: the $1 build failed (log above)" >&2
    exit 1
  fi
}

# LeakSanitizer's tracking of dynamic TLS misreads the blocks of the GL
# driver the headless programs load at run time (Mesa's llvmpipe) and its
# tracer crashes at exit, depending on the binary's layout; the leak check
# itself stays on, it only stops following __tls_get_addr.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/ci --output-on-failure -j "$jobs" --timeout 600

# Every test once more in an optimised build under ThreadSanitizer: races,
# and faults that only the optimised layout and timing show. The tree sits
# outside the checkout, so no test depends on where the build is. Line
# tables (-g1) are enough for the reports and keep the tree small.
finish_build tsan
# A fresh HOME and temporary folder for the run: afterwards the user's data
# folder must not exist in that HOME and the temporary folder must be empty.
scratch=$(mktemp -d)
mkdir "$scratch/home" "$scratch/tmp"
# Open to all as /tmp is: a test that drops to an unprivileged user makes its folders there.
chmod 755 "$scratch"
chmod 1777 "$scratch/tmp"
# A race fails the programs labelled "threads", whose harnesses are made for
# it; in the others (fixtures that log from the platform stand-in's thread,
# Mesa's own locking) a report is printed but fails nothing: there the run
# is the optimised build's check.
suppressions=$PWD/tools/tsan-suppressions.txt
isolated() {
  env -u XDG_DATA_HOME -u VITREL_DATA_DIR HOME="$scratch/home" TMPDIR="$scratch/tmp" "$@"
}
isolated TSAN_OPTIONS="halt_on_error=1 suppressions=$suppressions" \
  ctest --test-dir "$tsan" -L threads --output-on-failure -j "$jobs" --timeout 600
isolated TSAN_OPTIONS="exitcode=0 suppressions=$suppressions" \
  ctest --test-dir "$tsan" -LE threads --output-on-failure -j "$jobs" --timeout 600
if [ -e "$scratch/home/.local/share/vitrel" ]; then
  echo "test.sh: a test wrote into the user's data folder (HOME/.local/share/vitrel)" >&2
  exit 1
fi
if [ -n "$(ls -A "$scratch/tmp")" ]; then
  echo "test.sh: tests left files in the temporary folder:" >&2
  ls -A "$scratch/tmp" >&2
  exit 1
fi
finish_build fuzz
VITREL_FUZZ_JOBS=$jobs tools/fuzz.sh --ci "${VITREL_FUZZ_SECONDS:-5}"  # the fuzz build with clang, each program a few seconds
