#!/usr/bin/env bash
# Two desktop clients with different data folders run side by side; a third on a folder in use ends
# at once; without the option the client keeps its data in $XDG_DATA_HOME/mjclient.
set -u
client="$1"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$client" --data-dir "$work/a" >"$work/a.log" 2>&1 & pids+=($!)
"$client" --data-dir="$work/b" >"$work/b.log" 2>&1 & pids+=($!)
XDG_DATA_HOME="$work/xdg" "$client" >"$work/xdg.log" 2>&1 & pids+=($!)
sleep 3
for i in 0 1 2; do
  kill -0 "${pids[$i]}" 2>/dev/null || fail "client $i ended: $(cat "$work"/*.log | tail -5)"
done
[ -f "$work/a/client.lock" ] && [ -f "$work/b/client.lock" ] || fail "no lock in the given folders"
[ -f "$work/xdg/mjclient/client.lock" ] || fail "XDG_DATA_HOME is not the data folder"

timeout 20 "$client" --data-dir "$work/a" >"$work/a2.log" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "a second client on a folder in use ended with $status"
grep -q "not starting" "$work/a2.log" || fail "the second client gave no reason: $(cat "$work/a2.log")"

timeout 5 "$client" --data-dir >/dev/null 2>"$work/bad.log"
[ $? -eq 2 ] && grep -q "needs a folder" "$work/bad.log" || fail "a missing folder is not refused"
timeout 5 "$client" --colour >/dev/null 2>"$work/bad.log"
[ $? -eq 2 ] && grep -q "unknown option --colour" "$work/bad.log" || fail "an unknown option is not refused"
echo "two clients ran side by side"
