#!/usr/bin/env bash
# Fuzzes the system-file reader, the configuration reader and the draw-result
# document reader: configures a Clang build in build-fuzz with -DKAVO_FUZZ=ON,
# builds only the fuzz targets and runs each for a bounded time over its
# sample files. Exits non-zero when the fuzzer finds a crash.
#   KAVO_FUZZ_SECONDS  run time in seconds (default 60)
#   KAVO_JOBS          parallel compile jobs (default 4)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"
seconds=${KAVO_FUZZ_SECONDS:-60}
jobs=${KAVO_JOBS:-4}

generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S "$here" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKAVO_FUZZ=ON \
  -DKAVO_BUILD_BENCH=OFF -DKAVO_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" --target fuzz_reader cfg_fuzz drawdoc_fuzz -j "$jobs"

# New inputs go into a working corpus inside the build folder; the sample
# files are read as seeds and never changed.
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"
echo "== Fuzzing the system-file reader for ${seconds}s"
"$build/tests/extra/fuzz/fuzz_reader" -max_total_time="$seconds" -timeout=30 -max_len=8192 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" "$here/tests/data/sysfiles"

echo "== Fuzzing the configuration reader for $((seconds / 2))s"
mkdir -p "$build/cfg-corpus"
"$build/tests/extra/cfg_fuzz/cfg_fuzz" -max_total_time=$((seconds / 2)) -timeout=30 -max_len=4096 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$build/cfg-corpus"

echo "== Fuzzing the draw-result document reader for $((seconds / 2))s"
mkdir -p "$build/drawdoc-corpus"
"$build/tests/extra/drawdoc_fuzz/drawdoc_fuzz" -max_total_time=$((seconds / 2)) -timeout=30 -max_len=4096 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$build/drawdoc-corpus" "$here/tests/data/drawdocs"
