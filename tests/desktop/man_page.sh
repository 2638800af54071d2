#!/usr/bin/env bash
# The manual page lists every option of --help and renders without a warning.
#   man_page.sh PROGRAM PAGE
set -euo pipefail
program="$1"
page="$2"
rendered="$(LC_ALL=C.UTF-8 MANWIDTH=100 groff -man -Tutf8 -ww -z "$page" 2>&1)"
[ -z "$rendered" ] || { echo "groff warns: $rendered"; exit 1; }
text="$(groff -man -Tascii "$page" 2>/dev/null | col -b)"
for option in $(${FIZZLE_EMULATOR:-} "$program" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "$option" <<<"$text" || { echo "the manual page lacks $option"; exit 1; }
done
for key in F11 F12 Escape; do
  grep -q "$key" <<<"$text" || { echo "the manual page lacks the key $key"; exit 1; }
done
echo "manual page: ok"
