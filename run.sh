#!/usr/bin/env bash
# Installs what building and running need, builds KAVO and starts it in the
# current folder (where it keeps kavo.cfg). It needs a display: a desktop or
# an X server. Arguments go to the program: x y width height.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh" run
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVO_BUILD_TESTS=OFF -DKAVO_BUILD_BENCH=OFF -DKAVO_BUILD_TOOLS=OFF >/dev/null
cmake --build "$here/build" --target kavo
exec "$here/build/kavo" "$@"
