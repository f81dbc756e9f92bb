#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
if [ -x "$build/bin/velkor" ]; then
  exec "$build/bin/velkor" "$@"
fi
echo "Built the libraries in $build; the main window is not there yet, so there is nothing to start."
