#!/bin/sh
# Installs what is missing, builds in Release and starts the program.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQAVO_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target qavo
exec ./build/release/src/qavo "$@"
