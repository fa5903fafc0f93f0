#!/usr/bin/env bash
# Installs what is missing, builds KAVO and starts it in the current folder
# (where it keeps kavo.cfg). Arguments go to the program: x y width height.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVO_BUILD_TESTS=OFF -DKAVO_BUILD_BENCH=OFF -DKAVO_BUILD_TOOLS=OFF >/dev/null
cmake --build "$here/build" --target kavo
exec "$here/build/kavo" "$@"
