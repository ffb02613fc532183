# shellcheck shell=bash
# What the scripts share.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# install_packages [PACKAGE...]: whichever of these and of scripts/packages are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: going on, in the hope that what scripts/packages lists is here." >&2
    return
  fi
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *?i\ * ]] ||
      missing+=("$package")
  done < <(printf '%s\n' "$@" | grep -hEv '^(#|$)' "$root/scripts/packages" -)
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "error: these packages are missing: ${missing[*]}" >&2
      echo "There is no sudo to install them with. Install them as root, then run this again:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: into build/PRESET. In CI a warning is an error, and elsewhere it is not,
# whichever of the two last configured the folder.
build() {
  local preset=$1 errors=OFF
  shift
  [[ -z ${CI:-} ]] || errors=ON
  local folder=$root/build/$preset
  if [[ ! -f $folder/build.ninja ]] ||
    ! grep -qx "CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]*=$errors" "$folder/CMakeCache.txt"; then
    cmake -S "$root" --preset "$preset" --log-level=WARNING \
      "-DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$errors"
  fi
  ninja -C "$folder" "$@"
}
