#!/usr/bin/env bash
# The browser build and its test in headless Chromium, when the machine already has
# the browser build's libraries in its cache (building them from Debian's sources
# is the first `make web`'s work, not CI's); otherwise says so and passes.
set -euo pipefail
cd "$(dirname "$0")/../.."

cache="$(make -s --no-print-directory web-cache-dir)"
if ! scripts/build-web-deps --check "$cache"; then
  echo "web: skipped: no browser-build libraries in $cache (run make web once to build them)"
  exit 0
fi
make web-test JOBS="${JOBS:-5}"
