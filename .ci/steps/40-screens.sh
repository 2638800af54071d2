#!/usr/bin/env bash
# Short form of `make screens`: one window size in one language, its pictures
# and its contact sheet, under CI's own build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

build="${BUILD:-build-ci}"
screens="$build/screens"
make screens BUILD="$build" CMAKE_FLAGS="-DFIZZLE_WERROR=ON" SCREENS="$screens" SCREEN_SIZES=480x800 SCREEN_LANGUAGES=it
pictures=$(find "$screens/480x800/it" -name '*.png' | wc -l)
test -s "$screens/sheet-480x800-it.png"
test "$pictures" -ge 30 || { echo "screens: only $pictures pictures"; exit 1; }
echo "screens: $pictures pictures and their sheet"
