#!/usr/bin/env bash
# The game plays from the package archive exactly as from the folder: the same
# first session gives the same pictures, at two screen sizes (phone and tablet art).
#   package_zip.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$source_dir/desktop/package-zip.py" "$source_dir/package" "$work/fizzlecrate.zip"
script="$source_dir/tests/fixtures/scripts/first-session.txt"
# The menu on the tablet; the phone up to the tutorial over the first level.
for run in 768x1024:700 640x960:3300; do
  size="${run%:*}"
  for frames in "${run#*:}"; do
    for package in "$source_dir/package" "$work/fizzlecrate.zip"; do
      name="$(basename "$package")"
      ${FIZZLE_EMULATOR:-} "$program" --headless --size "$size" --package "$package" --data "$work/data-$name-$size-$frames" \
        --script "$script" --frames "$frames" --screenshot "$work/$name-$size-$frames.png"
    done
    cmp "$work/package-$size-$frames.png" "$work/fizzlecrate.zip-$size-$frames.png" || {
      echo "at $size, frame $frames, the archive draws differently from the folder"
      exit 1
    }
  done
done
echo "package archive: ok"
