#!/usr/bin/env bash
# Checks that every test program still compiles as one unity batch: that no
# two of its files (those not compiled on their own) define the same name in
# an anonymous namespace, or leave a macro behind that breaks another. The
# build merges a few files a batch and which files share one moves as files
# come and go, so a clash the build has not met yet shows here first.
# Parses only (no code, no sanitizers): a couple of minutes for every
# program on all cores.
#   tools/unity-check.sh [test program...]   e.g. test_engine_ui
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build/unity-check
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= \
  -DVITREL_WERROR=ON -DVITREL_PCH=OFF -DVITREL_UNITY=ON -DVITREL_UNITY_BATCH=0 \
  -DVITREL_BUILD_BENCH=OFF >/dev/null
# The compile of each program's batch from the compile database, made to
# parse only. Prints one command a line, each failing with the program's name.
python3 - "$tree" "$@" >"$tree/unity-check.cmds" <<'EOF'
import json, shlex, sys
tree, wanted = sys.argv[1], set(sys.argv[2:])
for entry in json.load(open(f"{tree}/compile_commands.json")):
    source = entry["file"]
    if "/Unity/unity_" not in source:
        continue
    program = source.split("/CMakeFiles/")[1].split(".dir/")[0]
    if wanted and program not in wanted:
        continue
    args = shlex.split(entry["command"])
    args = args[next(i for i, a in enumerate(args) if a.endswith(("c++", "g++", "clang++"))):]
    keep, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MT", "-MF"):
            skip = True
        elif a != "-MD":
            keep.append(a)
    print(f"cd {shlex.quote(entry['directory'])} && {shlex.join(keep)} -fsyntax-only"
          f" || {{ echo 'unity-check: {program} fails as one batch (above)' >&2; exit 1; }}")
EOF
if [ ! -s "$tree/unity-check.cmds" ]; then
  echo "unity-check: no such test program: $*" >&2
  exit 2
fi
tr '\n' '\0' <"$tree/unity-check.cmds" | xargs -0 -P "$(nproc)" -I{} bash -c '{}'
echo "unity-check: $(wc -l <"$tree/unity-check.cmds") programs compile as one batch"
