#!/usr/bin/env bash
# Removes what an install wrote, as listed in its manifest, then the game's own
# folders when they are left empty. Only the manifest's files are removed.
#   uninstall.sh MANIFEST
set -euo pipefail
manifest="$1"
[ -f "$manifest" ] || { echo "uninstall: nothing installed from this build ($manifest is missing)" >&2; exit 1; }
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  if [ -f "$file" ] || [ -L "$file" ]; then rm -f -- "$file"; fi
  # Folders the install made for the game alone go with their last file.
  dir="$(dirname -- "$file")"
  while [ "$dir" != "/" ] && [ -d "$dir" ] && [ -z "$(ls -A -- "$dir")" ]; do
    case "$dir" in
      */share/games/fizzlecrate* | */lib/fizzlecrate* | */icons/hicolor/* ) rmdir -- "$dir" ;;
      *) break ;;
    esac
    dir="$(dirname -- "$dir")"
  done
done <"$manifest"
rm -f -- "$manifest"
