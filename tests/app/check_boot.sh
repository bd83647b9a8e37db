#!/bin/sh
# Starts the game headless in a fresh data folder and checks that the start-up
# runs through the splash and the seven tasks to the screen manager's start
# (the game's manager, not the start-up's stand-in):
# exit 0, the start-up's lines in this order, and no failure reported.
# Usage: check_boot.sh <vitrel> <frames>
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
out=$("$1" --headless --frames "$2" --data-dir "$data" 2>&1)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 0 ] || { echo "check_boot: exit code $code"; exit 1; }
printf '%s\n' "$out" | awk '
  BEGIN {
    n = split("INITING DATA.|DID NOT Set KVS DefaultSave to Stub|Gameplay and settings saver set|Tutorial set|" \
              "Achievements set|Scores local data set|Init Components Task DONE|" \
              "UIManager.Start: the UI data", want, "|")
    at = 1
  }
  /Initializations failed on / { failed = 1 }
  at <= n && index($0, want[at]) { at++ }
  END {
    if (failed) { print "check_boot: a start-up task failed"; exit 1 }
    if (at <= n) { print "check_boot: missing, or out of order: \"" want[at] "\""; exit 1 }
  }'
