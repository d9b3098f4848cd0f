#!/usr/bin/env bash
# Without VANTREL_ROOM_TICKET_KEY the servers share a key made on first start in the user's data folder
# (mode 0600) and listen on loopback only; asked to listen beyond loopback they refuse to start.
vantrel="$1"
source "$(dirname "$0")/fresh-machine.sh"
key="$XDG_DATA_HOME/vantrel/room-ticket-key"

fail() {
  echo "$1" >&2
  exit 1
}

# Runs a server until it says it listens; keeps its output in the named log.
listens() {
  local log="$work/$1.log"
  shift
  "$vantrel" "$@" >"$log" 2>&1 &
  local server=$!
  for _ in $(seq 100); do
    if grep -qE "(backend|room server) listening on" "$log"; then
      kill "$server"
      wait "$server" || true
      return 0
    fi
    sleep 0.1
  done
  cat "$log" >&2
  fail "no listening line from: $*"
}

listens backend1 backend-server --port 0 --db "$work/backend.db"
[ -f "$key" ] || fail "the backend made no key file"
[ "$(stat -c %a "$key")" = 600 ] || fail "the key file has mode $(stat -c %a "$key"), not 600"
grep -qE '^[0-9a-f]{64}$' "$key" || fail "the key file holds no 64-digit key"
grep -q "loopback only" "$work/backend1.log" || fail "the backend did not say it listens on loopback only"
first="$(cat "$key")"

listens backend2 backend-server --port 0 --db "$work/backend.db"
[ "$(cat "$key")" = "$first" ] || fail "a second start replaced the key"
listens room room-server --port 0
[ "$(cat "$key")" = "$first" ] || fail "the room server replaced the key"
grep -q "key in $key" "$work/room.log" || fail "the room server did not use the key file"
grep -q "listening on 127.0.0.1," "$work/room.log" || fail "the room server does not listen on loopback by default"

# Beyond loopback, no start without the setting.
for command in backend-server room-server; do
  if "$vantrel" "$command" --host 0.0.0.0 --port 0 >"$work/refused.log" 2>&1; then
    fail "$command listened on 0.0.0.0 without a key"
  fi
  grep -q "needs VANTREL_ROOM_TICKET_KEY" "$work/refused.log" || { cat "$work/refused.log" >&2; fail "$command gave no reason"; }
done

# A key file others can read is refused.
chmod 644 "$key"
if "$vantrel" room-server --port 0 --seconds 1 >"$work/open.log" 2>&1; then fail "a key file of mode 644 was used"; fi
grep -q "mode 0600" "$work/open.log" || { cat "$work/open.log" >&2; fail "no reason for refusing the key file"; }
# With the setting, no key file is made.
rm -rf "$XDG_DATA_HOME"
VANTREL_ROOM_TICKET_KEY="key-of-the-room-ticket-key-test" listens set backend-server --port 0 --db "$work/set.db"
[ ! -e "$key" ] || fail "a key file was made although VANTREL_ROOM_TICKET_KEY was set"
echo "room ticket key: ok"
