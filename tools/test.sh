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

# ctest's cores: one for each test, and room beside them for the two tests
# that mostly wait (tests/CMakeLists.txt). The build folders name the file,
# so a plain ctest in them shares the cores the same way.
mkdir -p build
kerne="$(pwd)/build/kerne.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"kerne": [{"id": "0", "slots": %s}]}]}\n' "$jobs" >"$kerne"

# Optimised as the package is, with line tables for a failure's backtrace:
# the full debug information took a quarter of the build's time.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DQAVO_WERROR=ON -DCTEST_RESOURCE_SPEC_FILE="$kerne" >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$((jobs + 2))"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQAVO_SANITIZE=ON -DQAVO_BENCH=OFF -DQAVO_WERROR=ON -DCTEST_RESOURCE_SPEC_FILE="$kerne" >/dev/null
cmake --build build/asan -j"$jobs"
ctest --test-dir build/asan --output-on-failure -j"$((jobs + 2))"
