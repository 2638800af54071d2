#!/usr/bin/env bash
# Removes what an install wrote, as listed in its manifest, then the folders
# that install.sh saw the install make (FOLDERS), when they are left empty, and
# the game's own folders. Only the manifest's files are removed.
#   uninstall.sh MANIFEST [FOLDERS]
set -euo pipefail
manifest="$1"
folders="${2:-}"
[ -f "$manifest" ] || { echo "uninstall: nothing installed from this build ($manifest is missing)" >&2; exit 1; }
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  if [ -f "$file" ] || [ -L "$file" ]; then rm -f -- "$file"; fi
  # Folders the install made for the game alone go with their last file (an
  # install without a folder list names no others).
  dir="$(dirname -- "$file")"
  while [ "$dir" != "/" ] && [ -d "$dir" ] && [ -z "$(ls -A -- "$dir")" ]; do
    case "$dir" in
      */share/games/fizzlecrate* | */lib/fizzlecrate* | */icons/hicolor/* ) rmdir -- "$dir" ;;
      *) break ;;
    esac
    dir="$(dirname -- "$dir")"
  done
done <"$manifest"
if [ -n "$folders" ] && [ -f "$folders" ]; then
  # Deepest first, so that a parent is empty once its children are gone.
  sort -r "$folders" | while IFS= read -r dir; do
    [ -n "$dir" ] && [ -d "$dir" ] && [ -z "$(ls -A -- "$dir")" ] && rmdir -- "$dir"
    true
  done
  rm -f -- "$folders"
fi
rm -f -- "$manifest"
