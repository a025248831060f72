#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs the host program with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default >/dev/null
exec build/default/host/host "$@"
