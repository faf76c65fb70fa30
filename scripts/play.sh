#!/usr/bin/env bash
# Sets up the machine, builds Zarnix and starts it. The game reads Data/, Sounds/ and Config.cfg
# relative to the current directory, so it runs from the folder that holds the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build/game
exec ./zarnix
