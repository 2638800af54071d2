#!/usr/bin/env bash
# The manual page lists every option of --help and renders without a warning,
# and the README's table of options lists the same options as --help.
# Skipped (77) when groff or col is missing: scripts/install-deps installs both.
#   man_page.sh PROGRAM PAGE README
set -euo pipefail
program="$1"
page="$2"
readme="$3"
for tool in groff col; do
  command -v "$tool" >/dev/null || {
    echo "skipped: $tool is not installed (scripts/install-deps installs groff-base and bsdextrautils)"
    exit 77
  }
done
[ -s "$page" ] || { echo "no manual page at $page"; exit 1; }
if ! rendered="$(LC_ALL=C.UTF-8 MANWIDTH=100 groff -man -Tutf8 -ww -z "$page" 2>&1)" || [ -n "$rendered" ]; then
  echo "groff fails or warns on $page: $rendered"
  exit 1
fi
text="$(groff -man -Tascii "$page" | col -b)"
help="$(${FIZZLE_EMULATOR:-} "$program" --help)" || { echo "$program --help fails"; exit 1; }
options="$(grep -o '^  --[a-z-]*' <<<"$help")" || { echo "--help lists no option"; exit 1; }
for option in $options; do
  grep -q -- "$option" <<<"$text" || { echo "the manual page lacks $option"; exit 1; }
done
table="$(grep -o '^| `--[a-z-]*' "$readme" | cut -c4- | sort)"
[ "$table" = "$(sort <<<"$options" | sed 's/^  //')" ] || {
  echo "the README's options and those of --help differ:"
  diff <(echo "$table") <(sort <<<"$options" | sed 's/^  //') || true
  exit 1
}
for key in F11 F12 Escape; do
  grep -q "$key" <<<"$text" || { echo "the manual page lacks the key $key"; exit 1; }
done
echo "manual page: ok"
