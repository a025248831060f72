#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs every test with g++, with clang++ and under the address
# and undefined-behaviour sanitizers. Pass preset names to run only those.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(default clang asan)
for preset in "${presets[@]}"; do
  echo "== $preset"
  scripts/build.sh "$preset"
  ctest --preset "$preset"
done
