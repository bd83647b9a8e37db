#!/bin/sh
# Starts the game headless over a copy of the content in which one packed
# bundle is damaged, in a fresh data folder, and checks that it still
# reaches the title: exit 0, the wanted lines in this order, exactly the
# given error lines before the title, and no line matching the forbidden
# pattern.
# Usage: check_damaged_bundles.sh <vitrel> <frames> <bundle> <damage>
#            <wanted lines, "|" between> <error lines before the title, "|" between>
#            [<forbidden pattern, an awk regular expression>]
# Damage: empty, truncated (half the bytes), removed, folder (a folder in its
# place), flipped (one byte inverted in the middle) or wrongcrc (the CRC a
# definition file gives changed).
title="Sending funnel event: Vitrel logo screen"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp -r "${VITREL_CONTENT_DIR:?}" "$work/content" || exit 1
file="$work/content/StreamingAssets/AssetBundles/$3"
size=$(wc -c < "$file")
case $4 in
  empty) : > "$file" ;;
  truncated) head -c $((size / 2)) "$file" > "$file.part" && mv "$file.part" "$file" ;;
  removed) rm "$file" ;;
  folder) rm "$file" && mkdir "$file" ;;
  flipped)
    at=$((size / 2))
    byte=$(od -An -tu1 -j "$at" -N1 "$file" | tr -d ' ')
    printf "$(printf '\\%03o' $((255 - byte)))" | dd of="$file" bs=1 seek="$at" conv=notrunc 2>/dev/null ;;
  wrongcrc) sed -i -E 's/("CRC"[[:space:]]*:[[:space:]]*)[0-9]+/\11/' "$file" ;;
  *) echo "check_damaged_bundles: unknown damage $4"; exit 2 ;;
esac
mkdir "$work/data"
out=$(VITREL_CONTENT_DIR="$work/content" "$1" --headless --frames "$2" --data-dir "$work/data" 2>&1)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 0 ] || { echo "check_damaged_bundles: exit code $code"; exit 1; }
printf '%s\n' "$out" | awk -v wanted="$5" -v errors="$6" -v forbidden="${7:-}" -v title="$title" '
  BEGIN { n = split(wanted, want, "|"); at = 1; m = split(errors, error, "|"); seen = 0 }
  forbidden != "" && $0 ~ forbidden { print "check_damaged_bundles: forbidden: " $0; failed = 1 }
  at <= n && index($0, want[at]) { at++ }
  !titled && index($0, title) { titled = 1 }
  !titled && /^error: / {
    seen++
    if (seen > m || $0 != "error: " error[seen]) { print "check_damaged_bundles: unexpected error line: " $0; failed = 1 }
  }
  END {
    if (!titled) { print "check_damaged_bundles: the title was not reached"; exit 1 }
    if (seen < m) { print "check_damaged_bundles: missing error line: \"" error[seen + 1] "\""; exit 1 }
    if (at <= n) { print "check_damaged_bundles: missing, or out of order: \"" want[at] "\""; exit 1 }
    if (failed) exit 1
  }'
