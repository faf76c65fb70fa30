#!/usr/bin/env bash
# Sets up the machine, builds Zarnix and runs the whole test suite. The suite runs on a virtual
# display when one can be started, so the OpenGL device's tests run too (they skip without one).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A new build folder is made for Ninja, which starts fewer processes per step than make; one configured
# earlier keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZARNIX_WARNINGS_AS_ERRORS="${ZARNIX_WARNINGS_AS_ERRORS:-OFF}"
cmake --build build -j"$(nproc)"
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir build --output-on-failure -j"$(nproc)"
else
  ctest --test-dir build --output-on-failure -j"$(nproc)"
fi
