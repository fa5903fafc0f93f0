#!/usr/bin/env bash
# The program started under a file-size limit (ulimit -f 2: 2,048 bytes) that
# its start-up save of kavo.cfg crosses, with SIGXFSZ at its default, as a
# shell starts it: it does not die of the signal. The save fails and says so
# with the start-up message, and kavo.cfg keeps its old bytes, both where the
# folder refuses a new file (kavo.cfg is rewritten in place and put back)
# and where it takes one (the new file goes again); the window then opens,
# and its Close button ends the program normally, with kavo.cfg still as it
# was. Runs the program as a user without privileges ("nobody" when the test
# runs as root, who may write anywhere).
#
#   file_size_limit_test.sh KAVO_EXECUTABLE WITH_XSERVER_SCRIPT
#
# Uses the X server in DISPLAY, or starts its own (x11_test_common.sh).
set -euo pipefail
source "$(dirname "$0")/x11_test_common.sh" "$@"
require_tools xdotool perl

# The main window's Close button (see window_placement_test.sh).
readonly close_button="557 404"

# As whom the program runs: this user, or "nobody" for root.
run_as=()
if [[ $(id -u) -eq 0 ]]; then
  require_tools setpriv
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  # The folders on the way to the program and its files.
  chmod 755 "$scratch"
  if ! "${run_as[@]}" xprop -root >/dev/null 2>&1; then
    echo "SKIPPED: the user nobody may not use the X server $DISPLAY"
    exit "$skip"
  fi
fi
# A copy that the other user may run, wherever the build lies.
cp "$kavo" "$scratch/kavo"
chmod 755 "$scratch/kavo"

# The hidden files a save may leave beside kavo.cfg.
left_over() {
  find "$1" -mindepth 1 -maxdepth 1 ! -name kavo.cfg ! -name runtime -printf '%f '
}

for folder_kind in read-only writable; do
  folder="$scratch/$folder_kind"
  mkdir -p "$folder/runtime"
  chmod 700 "$folder/runtime"
  # Only its settings section: the start writes it back with every default.
  printf '[Settings]\r\n' >"$folder/kavo.cfg"
  cp "$folder/kavo.cfg" "$scratch/old.cfg"
  chmod 644 "$folder/kavo.cfg"
  if [[ ${#run_as[@]} -gt 0 ]]; then
    chown nobody:nogroup "$folder" "$folder/kavo.cfg" "$folder/runtime"
  fi
  [[ $folder_kind == read-only ]] && chmod 555 "$folder" || chmod 755 "$folder"

  # SIGXFSZ at its default, whatever the test was started with.
  (
    cd "$folder"
    ulimit -f 2
    exec perl -e '$SIG{XFSZ} = "DEFAULT"; exec @ARGV or die "exec: $!"' -- \
      "${run_as[@]}" env XDG_RUNTIME_DIR="$folder/runtime" QT_QPA_PLATFORM=xcb "$scratch/kavo"
  ) >"$scratch/kavo.log" 2>&1 &
  pid=$!

  # The start-up message: the first window of the program.
  box=""
  deadline=$((SECONDS + 20))
  while [[ -z "$box" ]] && ((SECONDS < deadline)); do
    box=$(xdotool search --onlyvisible --pid "$pid" --name "KAVO" 2>/dev/null | head -n1 || true)
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      pid=""
      fail "$folder_kind folder: the program ended at start with status $status" \
        "$( ((status > 128)) && echo "(signal $((status - 128)))")"
    fi
    sleep 0.1
  done
  [[ -n "$box" ]] || fail "$folder_kind folder: no start-up message appeared"
  cmp -s "$folder/kavo.cfg" "$scratch/old.cfg" || fail "$folder_kind folder: kavo.cfg changed by the failed save"
  [[ -z "$(left_over "$folder")" ]] || fail "$folder_kind folder: the save left $(left_over "$folder")"
  echo "$folder_kind folder: the start-up save failed, the message shows, kavo.cfg is as it was"

  # OK on the message; then the window opens and its Close button ends the
  # program (saving once more, which fails the same way).
  xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null ||
    xdotool key --window "$box" Return
  window=""
  deadline=$((SECONDS + 20))
  while [[ -z "$window" ]] && ((SECONDS < deadline)); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "KAVO" 2>/dev/null | grep -vx "$box" | head -n1 || true)
    kill -0 "$pid" 2>/dev/null || fail "$folder_kind folder: the program ended after the message"
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "$folder_kind folder: no window after the message"
  sleep 0.5
  xdotool mousemove --window "$window" $close_button click 1
  deadline=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$folder_kind folder: a click on Close did not end the program"
  status=0
  wait "$pid" || status=$?
  pid=""
  ((status == 0)) || fail "$folder_kind folder: the program ended with status $status"
  cmp -s "$folder/kavo.cfg" "$scratch/old.cfg" || fail "$folder_kind folder: kavo.cfg changed at the end"
  [[ -z "$(left_over "$folder")" ]] || fail "$folder_kind folder: the program left $(left_over "$folder")"
  echo "$folder_kind folder: closed normally, kavo.cfg is as it was"
  chmod 755 "$folder"
done
echo "PASS: a file-size limit fails the saves of kavo.cfg and keeps it; the program lives on"
