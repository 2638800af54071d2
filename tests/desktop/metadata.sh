#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators (from the
# package group "desktop"); skipped (77) when the validators are not installed.
#   metadata.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  echo "skipped: scripts/install-deps desktop installs desktop-file-validate and appstreamcli"
  exit 77
fi
desktop-file-validate "$source_dir/desktop/com.quillon.FizzleCrate.desktop"
appstreamcli validate --no-net --pedantic "$source_dir/desktop/com.quillon.FizzleCrate.metainfo.xml"
