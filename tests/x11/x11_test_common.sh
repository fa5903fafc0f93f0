# Shared start of the tests on a real X server, sourced by each of them with
# the test's own arguments (KAVO_EXECUTABLE WITH_XSERVER_SCRIPT):
#
#   source "$(dirname "$0")/x11_test_common.sh" "$@"
#
# Uses the X server in DISPLAY; without one it runs the test again through
# WITH_XSERVER_SCRIPT (Xvfb and openbox), and skips (exit 77) when it cannot.
# Then: `kavo` is the program's absolute path; the test runs in an empty
# scratch folder of its own, removed at the end; a program it started and
# keeps in `pid` is ended at the end; `fail MESSAGE` ends the test with the
# program's output.

readonly skip=77

if [[ -z "${DISPLAY:-}" ]]; then
  if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null; then
    exec "$2" bash "$0" "$@"
  fi
  echo "SKIPPED: no X server (DISPLAY is not set, and Xvfb and openbox are not installed:" \
    "scripts/install-deps.sh test installs them)"
  exit "$skip"
fi
kavo=$(realpath "$1")

# The tools the test drives the program with.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh test)"; exit 1; }
  done
}

scratch=$(mktemp -d)
pid=""
cleanup() {
  local status=$?
  set +e
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
cd "$scratch"
mkdir -m 700 runtime
export XDG_RUNTIME_DIR="$scratch/runtime"

fail() {
  echo "FAIL: $*"
  [[ -f kavo.log ]] && sed 's/^/  kavo: /' kavo.log
  exit 1
}
