#!/usr/bin/env bash
# Installs a build under PREFIX and adds the folders the install made (those
# that were not there before) to FOLDERS, so that uninstall.sh removes them
# again and no folder that was there before.
#   install.sh BUILD PREFIX FOLDERS
set -euo pipefail
build="$1"
prefix="$2"
folders="$3"
before="$(mktemp)"
trap 'rm -f "$before"' EXIT
# The prefix's ancestors count too: an install into a new prefix makes them.
dir="$prefix"
while [ ! -d "$dir" ] && [ "$dir" != "/" ] && [ "$dir" != "." ]; do dir="$(dirname -- "$dir")"; done
find "$dir" -type d 2>/dev/null | sort >"$before"
cmake --install "$build" --prefix "$prefix"
touch "$folders"
{ cat "$folders"; find "$dir" -type d | sort | comm -13 "$before" -; } | sort -u >"$folders.new"
mv "$folders.new" "$folders"
