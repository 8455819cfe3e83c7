#!/usr/bin/env bash
# The art generator writes each named sheet and nothing else, and the same sources give the committed
# files: every sheet, written alone into a folder of its own, writes files no other sheet writes, each
# one byte for byte the file under the source tree's res/.
set -u
mjres="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

sheets=$("$mjres" 2>&1 | sed -n 's/^sheets://p')
[ -n "$sheets" ] || fail "the usage names no sheet"
for sheet in $sheets; do
  "$mjres" "$work/$sheet" "$sheet" >"$work/$sheet.log" 2>&1 || fail "$sheet: $(cat "$work/$sheet.log")"
  [ "$(grep -c '^sheet ' "$work/$sheet.log")" -eq 1 ] || fail "'$sheet' alone writes: $(grep '^sheet ' "$work/$sheet.log" | tr '\n' ' ')"
  (cd "$work/$sheet" && find . -type f | sort) >"$work/$sheet.files"
  [ -s "$work/$sheet.files" ] || fail "$sheet writes no file"
done
shared=$(cat "$work"/*.files | sort | uniq -d)
[ -z "$shared" ] || fail "files written by more than one sheet: $shared"
for sheet in $sheets; do
  while read -r file; do
    cmp -s "$work/$sheet/$file" "$source_dir/$file" || fail "$sheet: $file differs from the committed file"
  done <"$work/$sheet.files"
done
echo "every sheet writes its own files, as committed"
