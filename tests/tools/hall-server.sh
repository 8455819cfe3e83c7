#!/usr/bin/env bash
# The local hall server's command line: --help shows the usage and makes no folder; an unknown
# option or a bad port is refused with the usage; started again with the ports of its last run it
# listens there; a malformed frame or HTTP request closes only the connection that sent it.
set -u
server="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
# Every wait below ends as soon as what it waits for has happened; its limit, a minute, only stops a
# server that never answers, and no loaded machine running a sanitizer build comes near it.
limit=60

cd "$work" || fail "no work folder"
timeout "$limit" "$server" --help >help.log 2>&1
[ $? -eq 0 ] && grep -q "^usage: " help.log && grep -q -- "--tcp-port" help.log || fail "--help: $(cat help.log)"
[ -e "--help" ] && fail "--help made a folder"
for bad in "--colour" "data --tcp-port" "data --tcp-port 70000" "data --http-port x" "data 0" "data 5 extra"; do
  # shellcheck disable=SC2086
  timeout "$limit" "$server" $bad >bad.log 2>&1
  [ $? -eq 2 ] && grep -q "^usage: " bad.log || fail "'$bad' is not refused: $(cat bad.log)"
done
grep -q "unknown option --colour" <(timeout "$limit" "$server" --colour 2>&1) || fail "the unknown option is not named"

# Waits for the listening line of the server's log and reads its ports.
folder="$work/data"
start() {
  "$server" "$folder" 1 "$@" >"$work/run.log" 2>&1 &
  pid=$!
  for _ in $(seq $((limit * 10))); do
    grep -q "^listening:" "$work/run.log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  read -r http tcp < <(sed -n 's/^listening: http \([0-9]*\) tcp \([0-9]*\).*/\1 \2/p' "$work/run.log")
  [ -n "${tcp:-}" ] || fail "the server did not start: $(cat "$work/run.log")"
}
stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

start
first_http=$http first_tcp=$tcp
grep -q "\"loginHttpPort\": $http" data/network/servers.json || fail "the settings do not name port $http"
stop
start --tcp-port "$first_tcp" --http-port "$first_http"
[ "$tcp" = "$first_tcp" ] && [ "$http" = "$first_http" ] || fail "asked for $first_tcp/$first_http, got $tcp/$http"

# A frame of garbage on one connection; a second connection opened afterwards is still taken and
# the server still runs.
exec 3<>"/dev/tcp/127.0.0.1/$tcp" || fail "no connection"
printf '\000\005\377\377\377\377\377' >&3
for _ in $(seq $((limit * 10))); do
  grep -q "malformed frame" run.log && break
  sleep 0.1
done
grep -q "malformed frame" run.log || fail "the bad frame left no log line: $(cat run.log)"
exec 3>&-
exec 4<>"/dev/tcp/127.0.0.1/$tcp" || fail "the server took no further connection"
exec 4>&-
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the server ended: $(tail -5 run.log)"

# HTTP: the bytes of one request on a connection of its own; the answer until the server closes.
http_answer() {
  exec 5<>"/dev/tcp/127.0.0.1/$http" || fail "no HTTP connection"
  printf '%b' "$1" >&5
  timeout "$limit" cat <&5
  exec 5>&-
}
# Malformed requests are answered 400 with the reason, leave a line on the console and end only
# their own connection; the pictures are served, and a name that leads out of their folder is not.
for bad in 'POST /pb HTTP/1.1\r\nContent-Length: abc\r\n\r\n' 'GET /pb?sign=%zz HTTP/1.1\r\n\r\n' \
           'POST /pb HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n'; do
  http_answer "$bad" | head -1 | grep -q "^HTTP/1.1 400" || fail "'$bad' is not answered 400"
done
[ "$(grep -c "malformed request" run.log)" = 3 ] || fail "the bad requests left no log lines: $(cat run.log)"
http_answer 'GET /qymj/res/icon_img/icon_task_xueliu.png HTTP/1.1\r\n\r\n' | head -1 | grep -q "^HTTP/1.1 200" ||
  fail "the task icon is not served"
http_answer 'GET /qymj/res/icon_img/../network/servers.json HTTP/1.1\r\n\r\n' | head -1 | grep -q "^HTTP/1.1 404" ||
  fail "a name out of the picture folder is not answered 404"
kill -0 "$pid" 2>/dev/null || fail "the server ended: $(tail -5 run.log)"
stop

# Links planted at the settings it writes are not written through: the settings become a file of
# their own and what the link pointed at keeps its bytes.
printf 'account' >account.dat
rm -f data/network/servers.json
ln -s "$work/account.dat" data/network/servers.json
start
[ "$(cat account.dat)" = "account" ] || fail "the settings were written through a link: $(cat account.dat)"
[ -f data/network/servers.json ] && [ ! -L data/network/servers.json ] || fail "the settings are still a link"
grep -q "\"loginHttpPort\": $http" data/network/servers.json || fail "the settings do not name port $http"
stop
# Started on a folder given relative, as the README writes it: links planted in place of its picture
# and settings folders are not written through, the pictures are not served from where they lead,
# and the console says so once for each.
mkdir -p rel elsewhere
ln -s "$work/elsewhere" rel/hall_images
ln -s "$work/elsewhere" rel/network
folder=rel
start
[ -z "$(ls -A elsewhere)" ] || fail "a write went through a link: $(ls elsewhere | head -3)"
grep -q "^the pictures are neither written nor served: $work/rel/hall_images is a symbolic link$" run.log ||
  fail "no line for the picture folder: $(cat run.log)"
[ "$(grep -c "^the settings could not be written to $work/rel/network/servers.json$" run.log)" = 1 ] ||
  fail "no line for the settings: $(cat run.log)"
http_answer 'GET /qymj/res/icon_img/icon_task_xueliu.png HTTP/1.1\r\n\r\n' | head -1 | grep -q "^HTTP/1.1 404" ||
  fail "a picture is served through the link"
stop
echo "the hall server's command line and ports hold"
