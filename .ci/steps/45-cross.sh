#!/usr/bin/env bash
# The phone's processors, short form: the player cross-compiled for arm64 and armhf replays the
# recorded sessions under qemu-user and must give the hashes recorded on x86-64. Only where the
# machine already has the cross compilers, the multiarch libraries and the cache's Box2D (setting
# them up is `make cross`'s work, not CI's); otherwise says so and passes. The whole suite on
# each processor is `make cross ARCH=...`.
set -euo pipefail
cd "$(dirname "$0")/../.."

for arch in arm64 armhf; do
  cache="$(make -s --no-print-directory cross-cache-dir ARCH=$arch)"
  missing=""
  for group in cross "cross-$arch"; do
    while read -r line; do
      line="${line%%#*}"
      for p in $line; do
        [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing="$missing $p"
      done
    done <"scripts/deps/$group.txt"
  done
  if [ -n "$missing" ]; then
    echo "cross $arch: skipped: the machine lacks$missing (scripts/install-deps cross cross-$arch)"
    continue
  fi
  if ! scripts/build-cross-deps --check "$arch" "$cache"; then
    echo "cross $arch: skipped: no cross-built Box2D in $cache (run make cross ARCH=$arch once)"
    continue
  fi
  make cross ARCH="$arch" CROSS_BUILD="build-ci-$arch" JOBS="${JOBS:-6}" \
    CROSS_CMAKE_FLAGS="-DFIZZLE_WERROR=ON" CROSS_TARGETS=fizzlecrate_player CROSS_TESTS='^Determinism\.'
done
