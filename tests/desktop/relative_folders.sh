#!/usr/bin/env bash
# A relative --package draws as the absolute one does, and what the game writes
# under a relative --data is read back by the next run, from another working
# directory as well.
#   relative_folders.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/here" "$work/elsewhere"

absolute_package="$source_dir/package"
# The same package, named relative to each working directory.
rel_here="$(realpath --relative-to="$work/here" "$absolute_package")"
rel_elsewhere="$(realpath --relative-to="$work/elsewhere" "$absolute_package")"

# Play goes to the intro on the first run (writes "intro"), straight to the map on the next.
printf '600 down 160 332\n601 up 160 332\n' >"$work/play.txt"

${FIZZLE_EMULATOR:-} "$program" --headless --package "$absolute_package" --data "$work/absolute-data" \
  --frames 700 --script "$work/play.txt" --screenshot "$work/absolute.png"
(cd "$work/here" && ${FIZZLE_EMULATOR:-} "$program" --headless --package "$rel_here" --data data \
  --frames 700 --script "$work/play.txt" --screenshot "$work/relative.png")
cmp "$work/absolute.png" "$work/relative.png" || { echo "a relative --package draws differently"; exit 1; }

[ -e "$work/here/data/intro" ] || { echo "the intro marker was not written under the relative --data"; exit 1; }

# Second run, from another directory, the same data folder named relative to it.
${FIZZLE_EMULATOR:-} "$program" --headless --package "$absolute_package" --data "$work/absolute-data" \
  --frames 1000 --script "$work/play.txt" --screenshot "$work/absolute-again.png"
(cd "$work/elsewhere" && ${FIZZLE_EMULATOR:-} "$program" --headless --package "$rel_elsewhere" --data ../here/data \
  --frames 1000 --script "$work/play.txt" --screenshot "$work/relative-again.png")
cmp "$work/absolute-again.png" "$work/relative-again.png" || {
  echo "the second run under a relative --data did not read back the first run's files"
  exit 1
}
cmp -s "$work/relative.png" "$work/relative-again.png" && { echo "the second run repeated the first"; exit 1; }
echo "relative folders: ok"
