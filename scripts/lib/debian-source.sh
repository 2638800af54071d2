# shellcheck shell=bash
# Unpacking Debian source packages without touching the machine's apt setup: a
# private apt configuration in a cache folder offers the system's sources as
# deb-src. Sourced by the scripts that build libraries from Debian's sources.
#
#   debian_source_setup CACHE_DIR      fetches the source lists into CACHE_DIR/apt
#   debian_source_fetch PACKAGE WORK   unpacks the newest version the mirror serves into WORK

debian_source_setup() {
  local apt_dir="$1/apt" file
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  rm -f "$apt_dir/sources.list.d/"*
  : >"$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
  fi
  for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    case "$file" in
      *.sources) sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")" ;;
      *.list) sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >"$apt_dir/sources.list.d/$(basename "$file")" ;;
    esac
  done
  debian_source_apt=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::State::Status=/var/lib/dpkg/status" -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
  apt-get "${debian_source_apt[@]}" update -qq >"$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; return 1; }
}

# An index can name a version whose files the mirror does not hold (yet): the
# versions are tried newest first.
debian_source_fetch() {
  local package="$1" work="$2" versions version
  versions="$(apt-cache "${debian_source_apt[@]}" showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' |
    sort -u | sort -r -V)"
  [ -n "$versions" ] || { echo "no source package $package" >"$work/fetch.log"; return 1; }
  : >"$work/fetch.log"
  for version in $versions; do
    if (cd "$work" && apt-get "${debian_source_apt[@]}" source -qq "$package=$version" >>fetch.log 2>&1); then
      return 0
    fi
    find "$work" -mindepth 1 -not -name fetch.log -delete
  done
  return 1
}
