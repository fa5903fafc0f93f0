#!/usr/bin/env bash
# Runs a command on a virtual X server with a window manager: starts Xvfb on
# a free display number and openbox on it, exports DISPLAY, runs the command
# and stops both when it ends (also on failure or interruption). The exit
# status is the command's.
#
#   scripts/with-xserver.sh ctest --test-dir build
set -euo pipefail

if [[ $# -eq 0 ]]; then
  echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (scripts/install-deps.sh test installs it)" >&2
    exit 2
  fi
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
  local status=$?
  set +e
  for pid in "$wm_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
  exit "$status"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
  echo "$0: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$(head -n1 "$work/display")"

# The window manager is ready once it has announced itself on the root window.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "$0: openbox did not start:" >&2
  cat "$work/openbox.log" >&2
  exit 2
fi

echo "X server $DISPLAY with openbox"
set +e
"$@"
status=$?
set -e
exit "$status"
