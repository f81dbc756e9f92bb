#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Only the program and what it needs; the tests and benchmarks are built by
# scripts/test.sh.
"$root/scripts/build.sh" velkor
build="${BUILD_DIR:-$root/build}"
exec "$build/bin/velkor" "$@"
