# Sourced by the tool's tests: a work folder removed at exit with the servers still running, as the
# user's data folder, and no room-ticket key set, as on a machine nobody has set up.
set -euo pipefail
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
unset VANTREL_ROOM_TICKET_KEY
export XDG_DATA_HOME="$work/data"
