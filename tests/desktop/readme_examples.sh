#!/usr/bin/env bash
# The README's examples, run twice from a copy of the repository's layout, do
# the same both times: the same lines printed, the same pictures and scripts
# written, all of it under build/ (nothing in the home folder). Without a
# display the window examples take their fallback, which must hold too; the
# replay of the automatic player's game draws the same last picture.
#   readme_examples.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/build" "$work/home"
if [ -n "${FIZZLE_EMULATOR:-}" ]; then
  printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$FIZZLE_EMULATOR" "$program" >"$work/root/build/fizzlecrate"
  chmod +x "$work/root/build/fizzlecrate"
else
  ln -s "$program" "$work/root/build/fizzlecrate"
fi
ln -s "$source_dir/tests" "$work/root/tests"

examples="$(awk '/^Examples, from the repository/ { on = 1; next }
  on && /^    / { block = 1; print; next } block && /^[^ ]/ { exit }' \
  "$source_dir/README.md")"
[ "$(grep -c 'build/fizzlecrate' <<<"$examples")" -ge 5 ] || { echo "no examples found in the README"; exit 1; }

round() {
  local out="$work/round-$1"
  (cd "$work/root" && HOME="$work/home" bash -euo pipefail -c "$examples") >"$out.log" 2>"$out.err" || {
    echo "round $1 of the examples fails:"
    cat "$out.err"
    exit 1
  }
  (cd "$work/root/build" && find . -maxdepth 1 -type f \( -name '*.png' -o -name '*.txt' \) -exec sha256sum {} + | sort -k2) \
    >"$out.sums"
}
round 1
round 2
diff "$work/round-1.log" "$work/round-2.log" || { echo "the examples print differently the second time"; exit 1; }
diff "$work/round-1.sums" "$work/round-2.sums" || { echo "the examples write differently the second time"; exit 1; }
cmp "$work/root/build/end.png" "$work/root/build/replay.png" || { echo "the replay ends on another picture"; exit 1; }
grep -q 'shots=[1-9]' "$work/round-1.log" || { echo "no shots counted"; exit 1; }
written="$(cd "$work/home" && find . -mindepth 1 | head -3)"
[ -z "$written" ] || { echo "the examples wrote outside build/: $written"; exit 1; }
echo "README examples: $(wc -l <"$work/round-1.sums") files, the same twice"
