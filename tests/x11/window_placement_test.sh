#!/usr/bin/env bash
# The main window on a real X server with a window manager: started in an
# empty folder it opens at the first-start rectangle; its Close button (a
# real mouse click) stores where it stands, and each of three restarts opens
# it at exactly that outer rectangle (frame included). It cannot be resized.
#
#   window_placement_test.sh KAVO_EXECUTABLE WITH_XSERVER_SCRIPT
#
# Uses the X server in DISPLAY, or starts its own (x11_test_common.sh).
set -euo pipefail
source "$(dirname "$0")/x11_test_common.sh" "$@"
require_tools xdotool xprop xwininfo

# The Close button's centre in the window: the template's 331, 237, 80 x 24
# dialog units at the dialog font's base units of 6 x 13 pixels are the
# pixels 497..616 x 385..423.
readonly close_x=557 close_y=404
# The first start's rectangle: left, top, width, height of the outer window.
readonly first_start="197,142,630,460"

# The outer rectangle of window $1 as "left,top,width,height": the client
# window's place and size widened by the frame the window manager reports.
# Empty while the window manager has not framed the window.
outer_rect() {
  local info extents l r t b
  info=$(xwininfo -id "$1" 2>/dev/null) || return 0
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 0
  [[ "$extents" =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]] || return 0
  l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
  [[ "$info" =~ Absolute\ upper-left\ X:\ *(-?[0-9]+).*Absolute\ upper-left\ Y:\ *(-?[0-9]+).*Width:\ *([0-9]+).*Height:\ *([0-9]+) ]] ||
    return 0
  echo "$((BASH_REMATCH[1] - l)),$((BASH_REMATCH[2] - t)),$((BASH_REMATCH[3] + l + r)),$((BASH_REMATCH[4] + t + b))"
}

# Waits (at most 10 seconds) until window $1 stands at rectangle $2 and stays
# there for a few readings.
expect_rect() {
  local rect="" settled=0 deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    rect=$(outer_rect "$1")
    if [[ "$rect" == "$2" ]]; then
      settled=$((settled + 1))
      ((settled >= 3)) && return 0
    else
      settled=0
    fi
    sleep 0.1
  done
  fail "$3: the window stands at ${rect:-nowhere} (left,top,width,height), expected $2"
}

stored_rect() {
  sed -n 's/^MainWindowPos \([-0-9]*,[-0-9]*,[-0-9]*,[-0-9]*\),.*\r$/\1/p' kavo.cfg
}

start_kavo() {
  QT_QPA_PLATFORM=xcb "$kavo" >kavo.log 2>&1 &
  pid=$!
  window=""
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "KAVO" 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && return 0
    kill -0 "$pid" 2>/dev/null || fail "start $1: the program ended at start"
    sleep 0.1
  done
  fail "start $1: no window appeared"
}

close_with_button() {
  local rect
  rect=$(outer_rect "$window")
  xdotool mousemove --window "$window" "$close_x" "$close_y" click 1
  local deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "start $1: a click on Close did not end the program"
  wait "$pid" || fail "start $1: the program ended with status $?"
  pid=""
  [[ "$(stored_rect)" == "$rect" ]] ||
    fail "start $1: Close stored $(stored_rect), the window stood at $rect"
}

# First start: the default rectangle, and a fixed frame.
start_kavo 1
expect_rect "$window" "$first_start" "start 1"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: *//p' <<<"$hints")
max=$(sed -n 's/.*maximum size: *//p' <<<"$hints")
[[ -n "$min" && "$min" == "$max" ]] || fail "the size hints allow resizing: minimum '$min', maximum '$max'"
xdotool windowsize "$window" 800 600
sleep 0.3
expect_rect "$window" "$first_start" "start 1, after an attempt to resize it to 800 x 600"
close_with_button 1
echo "start 1: $first_start, stored by Close"

# Second start: where it was closed; then moved before Close.
start_kavo 2
expect_rect "$window" "$first_start" "start 2"
xdotool windowmove "$window" 40 30
sleep 0.3
moved=$(outer_rect "$window")
[[ "$moved" != "$first_start" ]] || fail "start 2: the window could not be moved"
close_with_button 2
echo "start 2: $first_start, moved to $moved and stored by Close"

for n in 3 4; do
  start_kavo "$n"
  expect_rect "$window" "$moved" "start $n"
  close_with_button "$n"
  echo "start $n: $moved, stored by Close"
done
echo "PASS: the window came back at its place and size three times and cannot be resized"
