#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh              build/ as usual
#   scripts/test.sh --sanitize   build-asan/, built with AddressSanitizer (leaks included) and
#                                UndefinedBehaviorSanitizer; any report fails its test
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --sanitize ]; then
  bash scripts/build.sh
  export QT_QPA_PLATFORM=offscreen
  cd build && ctest --output-on-failure -j "$(nproc)"
  exit
fi

bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kinreed-ccache}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# The build runs some of its own programs (the profile and picture makers), so the sanitizer
# settings hold for the build as well as for the tests.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Without optimisation the build is quicker and nothing is optimised away; line tables are
# enough for the reports' stacks. Assertions stay on.
mkdir -p build-asan
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O0 -g1 $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$sanitizers" \
  -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="$sanitizers" \
  -DCMAKE_MODULE_LINKER_FLAGS_SANITIZE="$sanitizers" > build-asan/configure.log 2>&1 \
  || { cat build-asan/configure.log; exit 1; }
cmake --build build-asan -j "$(nproc)"
cd build-asan && ctest --output-on-failure -j "$(nproc)"
