#!/usr/bin/env bash
# Short form of `make screens`: one window size in one language, its pictures
# and its contact sheet.
set -euo pipefail
cd "$(dirname "$0")/../.."

make screens SCREENS=build/screens-ci SCREEN_SIZES=480x800 SCREEN_LANGUAGES=it
pictures=$(find build/screens-ci/480x800/it -name '*.png' | wc -l)
test -s build/screens-ci/sheet-480x800-it.png
test "$pictures" -ge 30 || { echo "screens: only $pictures pictures"; exit 1; }
echo "screens: $pictures pictures and their sheet"
