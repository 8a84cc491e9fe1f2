#!/bin/sh
# Installs what is missing, checks the code's format, builds with warnings
# as errors and runs every test twice: in a normal build and in one with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
jobs="$(nproc)"
# Ninja for a build folder made here; one made before keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

# Every C++ file as the checked-in .clang-format writes it.
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs clang-format --dry-run --Werror

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQAVO_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQAVO_SANITIZE=ON -DQAVO_BENCH=OFF -DQAVO_WERROR=ON >/dev/null
cmake --build build/asan -j"$jobs"
ctest --test-dir build/asan --output-on-failure -j"$jobs"
