#!/usr/bin/env bash
# Installs the Debian packages KAVO needs, skipping those already present.
# Runs apt-get as root or through sudo.
#
#   scripts/install-deps.sh run    what building and running the program need
#   scripts/install-deps.sh test   all of that, and what the tests need too
#                                  (the default)
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libcurl4-openssl-dev
  qt6-translations-l10n
  fonts-dejavu-core fonts-dejavu-extra
)
# GoogleTest, Google Benchmark, Clang for the fuzzers and the formatting
# check, an X server with a window manager and the tools that drive the
# program on it, Python for the artwork generator's test, and libacl for the
# saving tests.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  xvfb openbox xdotool x11-utils
  python3  # the test that the artwork generator reproduces resources/res
  libacl1-dev  # the saving tests set and read the ACLs of the files they replace
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
