#!/usr/bin/env bash
# Stray clicks on the main window on a real X server (real mouse and key
# events): with the keyboard focus in the Load page's file list, a click on
# the tab already shown, on the tab row beside the tabs, on a group box, a
# blank spot or a static of the page, or on the main window's notice leaves
# the focus there, so Escape and Enter after each click reach the page and
# the program keeps running; its Close button still ends it.
#
#   stray_click_focus_test.sh KAVO_EXECUTABLE WITH_XSERVER_SCRIPT
#
# Uses the X server in DISPLAY, or starts its own (x11_test_common.sh).
set -euo pipefail
source "$(dirname "$0")/x11_test_common.sh" "$@"
require_tools xdotool

# Points in the window, from the templates' dialog units at the dialog font's
# base units of 6 x 13 pixels; the pages start below the tab row, 38 pixels
# from the top.
readonly file_list="306 215"   # the Load page's file information list
readonly close_button="557 404" # the main window's Close button
spots=(
  "the tab already shown:40 25"
  "the tab row beside the tabs:550 28"
  "the group box around Load:13 86"
  "a blank spot of the page:309 374"
  "the static 'Nun wählen Sie':540 282"
  "the notice 'Alle Angaben sind ohne Gewähr':354 404"
)

QT_QPA_PLATFORM=xcb "$kavo" >kavo.log 2>&1 &
pid=$!
window=""
deadline=$((SECONDS + 20))
while [[ -z "$window" ]] && ((SECONDS < deadline)); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name "KAVO" 2>/dev/null | head -n1 || true)
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start"
  sleep 0.1
done
[[ -n "$window" ]] || fail "no window appeared"
sleep 0.5

click() {
  xdotool mousemove --window "$window" $1 click 1
}
# The program still runs a moment after the last event.
still_running() {
  sleep 0.3
  kill -0 "$pid" 2>/dev/null || fail "$1: the program ended"
}

click "$file_list"
still_running "a click into the file list"
for spot in "${spots[@]}"; do
  name=${spot%%:*}
  click "${spot#*:}"
  xdotool key --window "$window" Escape
  still_running "a click on $name, then Escape"
  xdotool key --window "$window" Return
  still_running "a click on $name, then Enter"
  echo "$name: the program runs on after Escape and Enter"
done

click "$close_button"
deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "a click on Close did not end the program"
wait "$pid" || fail "the program ended with status $?"
pid=""
echo "PASS: no stray click let Escape or Enter end the program; Close did"
