#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt (or of the list given) that are missing. Sourced by
# ./play, ./check, tools/bench and tools/fuzz.
ensure_packages() {
  local root list missing=()
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  list="${1:-$root/tools/packages.txt}"
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$list"
  ((${#missing[@]} == 0)) && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "These packages are needed: ${missing[*]}" >&2
    echo "Install them with your system's package manager, then run this again." >&2
    return 1
  fi
  local sudo=()
  [[ "$(id -u)" != 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -q >&2 || return 1
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}
