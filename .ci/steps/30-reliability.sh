#!/usr/bin/env bash
# The reliability campaigns in short: every fuzz target 30 s, 50 kills during
# saves, 10,000 soak frames (which must still reach every scene), the damaged
# package on one file of each kind and the hostile files and folders,
# under the sanitizers (the sanitizer build of .ci/run is reused). The report
# goes into the build folder, not over the committed RELIABILITY.md.
set -euo pipefail
cd "$(dirname "$0")/../.."

make reliability JOBS="${JOBS:-5}" FUZZ_SECONDS=30 KILLS=50 SOAK_FRAMES=10000 \
  RELIABILITY_FLAGS=--package-sample RELIABILITY_GROW= RELIABILITY_REPORT=build-sanitize/RELIABILITY-ci.md
