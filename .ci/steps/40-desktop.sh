#!/usr/bin/env bash
# The desktop product's checks with their validators installed: the .desktop
# file and the AppStream metainfo, the install into a temporary prefix, the
# manual page, relative folders and the package archive.
set -euo pipefail
make desktop-check BUILD="${BUILD:-build-ci}" CMAKE_FLAGS="-DFIZZLE_WERROR=ON"
