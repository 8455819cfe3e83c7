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
# The waits end as soon as what they wait for has happened; their limit, a minute, only stops a
# client that never gets there, and no loaded machine running a sanitizer build comes near it.
limit=60
locks=("$work/a/client.lock" "$work/b/client.lock" "$work/xdg/mjclient/client.lock")

"$client" --data-dir "$work/a" >"$work/a.log" 2>&1 & pids+=($!)
"$client" --data-dir="$work/b" >"$work/b.log" 2>&1 & pids+=($!)
XDG_DATA_HOME="$work/xdg" "$client" >"$work/xdg.log" 2>&1 & pids+=($!)
# Each client holds its folder's lock once it has started; a client that ends first fails.
for _ in $(seq $((limit * 10))); do
  for i in 0 1 2; do
    kill -0 "${pids[$i]}" 2>/dev/null || fail "client $i ended: $(cat "$work"/*.log | tail -5)"
  done
  [ -f "${locks[0]}" ] && [ -f "${locks[1]}" ] && [ -f "${locks[2]}" ] && break
  sleep 0.1
done
[ -f "${locks[0]}" ] && [ -f "${locks[1]}" ] || fail "no lock in the given folders"
[ -f "${locks[2]}" ] || fail "XDG_DATA_HOME is not the data folder"
# Side by side: all three still run once all have started.
sleep 1
for i in 0 1 2; do
  kill -0 "${pids[$i]}" 2>/dev/null || fail "client $i ended: $(cat "$work"/*.log | tail -5)"
done

timeout "$limit" "$client" --data-dir "$work/a" >"$work/a2.log" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "a second client on a folder in use ended with $status"
grep -q "not starting" "$work/a2.log" || fail "the second client gave no reason: $(cat "$work/a2.log")"

timeout "$limit" "$client" --data-dir >/dev/null 2>"$work/bad.log"
[ $? -eq 2 ] && grep -q "needs a folder" "$work/bad.log" || fail "a missing folder is not refused"
timeout "$limit" "$client" --colour >/dev/null 2>"$work/bad.log"
[ $? -eq 2 ] && grep -q "unknown option --colour" "$work/bad.log" || fail "an unknown option is not refused"
echo "two clients ran side by side"
