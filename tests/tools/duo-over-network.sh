#!/usr/bin/env bash
# Two device processes pair and meet in one room through a backend over HTTP and a room server over UDP,
# started together with no key set: they share the key file the first of them makes.
vantrel="$1"
source "$(dirname "$0")/fresh-machine.sh"

"$vantrel" backend-server --port 0 --db "$work/backend.db" >"$work/backend.log" 2>&1 &

# Waits until a file holds a line matching the pattern; prints the first match.
await() {
  for _ in $(seq 100); do
    if grep -qE "$2" "$1" 2>/dev/null; then grep -oE "$2" "$1" | head -1; return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for '$2' in $1:" >&2
  cat "$1" >&2
  return 1
}
backend="$(await "$work/backend.log" 'http://127.0.0.1:[0-9]+')"
"$vantrel" room-server --port 0 --backend "$backend" >"$work/room.log" 2>&1 &
roomPort="$(await "$work/room.log" 'UDP port [0-9]+' | grep -oE '[0-9]+$')"

"$vantrel" device --backend "$backend" --room-server "127.0.0.1:$roomPort" --name A --seconds 15 >"$work/a.log" 2>&1 &
code="$(await "$work/a.log" 'code [A-Z0-9]{6}' | cut -d' ' -f2)"
await "$work/a.log" "in room $code#[0-9.]+ \\(its owner\\)" >/dev/null
"$vantrel" device --backend "$backend" --room-server "127.0.0.1:$roomPort" --name B --pair-with "$code" \
  --seconds 6 >"$work/b.log" 2>&1
cat "$work/b.log"
grep -q "B: in room $code#[0-9.]* (guest)" "$work/b.log"
grep -q "B: mate 'Guest#" "$work/b.log"
grep -qE "A: mate 'Guest#" "$work/a.log"
