#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed game
# headless from another working directory without options naming its package,
# compares its picture with the build's, and uninstalls it again: every file
# and every folder it made, none that was there before.
#   install.sh BUILD_DIR PROGRAM SOURCE_DIR
set -euo pipefail
build="$1"
program="$2"
source_dir="$3"
work="$(mktemp -d)"
manifest="$build/install_manifest.txt"
saved=""
if [ -f "$manifest" ]; then saved="$work/manifest.before"; cp "$manifest" "$saved"; fi
restore() {
  if [ -n "$saved" ]; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT

prefix="$work/usr"
# A folder that was there before the install stays after the uninstall, even empty.
mkdir -p "$prefix/share/applications"
"$source_dir/desktop/install.sh" "$build" "$prefix" "$work/folders" >/dev/null
for file in games/fizzlecrate lib/fizzlecrate/libfizzlecrate.so share/games/fizzlecrate/levels.tumboproj \
  share/games/fizzlecrate/iphone/common/texts.xml share/applications/com.quillon.FizzleCrate.desktop \
  share/metainfo/com.quillon.FizzleCrate.metainfo.xml share/man/man6/fizzlecrate.6 \
  share/icons/hicolor/16x16/apps/fizzlecrate.png share/icons/hicolor/48x48/apps/fizzlecrate.png \
  share/icons/hicolor/256x256/apps/fizzlecrate.png; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# The installed program loads the installed library, not the build's.
# (In an emulator the program's own loader lists them, as ldd has it do.)
if [ -n "${FIZZLE_EMULATOR:-}" ]; then
  libraries="$($FIZZLE_EMULATOR -E LD_TRACE_LOADED_OBJECTS=1 "$prefix/games/fizzlecrate")"
else
  libraries="$(ldd "$prefix/games/fizzlecrate")"
fi
library="$(awk '/libfizzlecrate/ {print $3}' <<<"$libraries")"
[ "$(realpath "$library")" = "$(realpath "$prefix/lib/fizzlecrate/libfizzlecrate.so")" ] || {
  echo "the installed program loads $library"
  exit 1
}

mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && HOME="$work/home" ${FIZZLE_EMULATOR:-} "$prefix/games/fizzlecrate" --headless --frames 200 \
  --screenshot "$work/installed.png")
[ -d "$work/home/.local/share/Quillon/FizzleCrate" ] || { echo "the installed game made no data folder"; exit 1; }
${FIZZLE_EMULATOR:-} "$program" --headless --frames 200 --package "$source_dir/package" --data "$work/build-data" \
  --screenshot "$work/built.png"
cmp "$work/installed.png" "$work/built.png" || { echo "the installed game draws differently"; exit 1; }

cp "$manifest" "$work/manifest"
"$source_dir/desktop/uninstall.sh" "$work/manifest" "$work/folders"
left="$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')"
[ "$left" = "./share ./share/applications " ] || { echo "uninstall left: ${left:-not even what was there}"; exit 1; }
echo "install: ok"
