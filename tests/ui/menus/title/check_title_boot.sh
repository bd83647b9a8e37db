#!/bin/sh
# Starts the game headless in a fresh data folder and checks that after the
# splash the screen manager's start opens the title: the start action runs,
# the title sends its funnel step and loads its logo from the logo bundle,
# and neither the start-up nor the screens report a failure on the way.
# Usage: check_title_boot.sh <vitrel> <frames>
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
out=$("$1" --headless --frames "$2" --data-dir "$data" 2>&1)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 0 ] || { echo "check_title_boot: exit code $code"; exit 1; }
printf '%s\n' "$out" | awk '
  BEGIN {
    n = split("UIManager.Start: the UI data|Sending funnel event: Vitrel logo screen|" \
              "Loading '\''VitrelTitleLogo'\'' from '\''logos.lumora'\'' bundle", want, "|")
    at = 1
  }
  /Initializations failed on |StartGameAction: |UIData has no start action|No UIController for id|^error: Content / {
    print "check_title_boot: reported: " $0; failed = 1
  }
  at <= n && index($0, want[at]) { at++ }
  END {
    if (failed) exit 1
    if (at <= n) { print "check_title_boot: missing, or out of order: \"" want[at] "\""; exit 1 }
  }'
