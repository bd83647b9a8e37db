#!/bin/sh
# Starts the game headless in a fresh data folder and checks what it logs:
# exit 0, the wanted lines in this order, and no line that reports a failure.
# Usage: check_boot.sh <vitrel> <frames> <wanted lines, "|" between them; "" for none>
#                      [<failure pattern, an awk regular expression>]
# Without a failure pattern, a failed start-up task is the failure.
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
out=$("$1" --headless --frames "$2" --data-dir "$data" 2>&1)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 0 ] || { echo "check_boot: exit code $code"; exit 1; }
printf '%s\n' "$out" | awk -v wanted="$3" -v failure="${4:-Initializations failed on }" '
  BEGIN { n = split(wanted, want, "|"); at = 1 }
  $0 ~ failure { print "check_boot: reported: " $0; failed = 1 }
  at <= n && index($0, want[at]) { at++ }
  END {
    if (failed) exit 1
    if (at <= n) { print "check_boot: missing, or out of order: \"" want[at] "\""; exit 1 }
  }'
