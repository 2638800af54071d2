#!/usr/bin/env bash
# A --package that is missing, or is not the game's package, stops the program
# at once with the reason on stderr and exit status 1, in the window, headless
# and with the automatic player alike; nothing is played or printed on stdout.
#   bad_package.sh PROGRAM
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty"
echo "not an archive" >"$work/notes.zip"

failures=0
while read -r package reason; do
  for mode in "" --headless --autoplay; do
    status=0
    ${FIZZLE_EMULATOR:-} "$program" $mode --package "$package" --data "$work/data" --frames 5 >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 1 ] || ! grep -qF -- "$package" "$work/err" || ! grep -qF -- "$reason" "$work/err" ||
      [ -s "$work/out" ]; then
      echo "--package $package ${mode:-(window)}: exit $status, expected 1 and \"$reason\"; stderr:"
      cat "$work/err"
      echo "stdout:"
      cat "$work/out"
      failures=$((failures + 1))
    fi
  done
done <<CASES
$work/nonexistent does not exist
$work/empty is not the game's package
$work/notes.zip is not the game's package
CASES
[ "$failures" -eq 0 ] || exit 1
echo "bad packages: refused"
