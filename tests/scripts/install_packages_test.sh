#!/usr/bin/env bash
# The set-up on a Debian that lacks every package, as a user who is not root: with sudo it installs
# through sudo, and without it names the packages and the line to run as root, and fails.
set -euo pipefail
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
mkdir -p "$here/scripts" "$here/bin"
cp "$(dirname "$(readlink -f "$0")")"/../../scripts/{common.sh,packages} "$here/scripts/"
for tool in bash dirname env grep readlink; do ln -s "$(command -v $tool)" "$here/bin/"; done
printf '#!/bin/sh\necho "un "\n' >"$here/bin/dpkg-query"
printf '#!/bin/sh\necho "ran apt-get $*"\n' >"$here/bin/apt-get"
printf '#!/bin/sh\necho "ran sudo"; exec "$@"\n' >"$here/sudo"
chmod -R a+rX "$here"
chmod a+x "$here"/bin/* "$here/sudo"

# As nobody when this is root.
as_user=()
if ((EUID == 0)); then
  command -v setpriv >/dev/null || { echo "Root needs setpriv to be another user"; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
set_up() {
  local status=0
  output=$("${as_user[@]}" /usr/bin/env -i PATH="$1" bash -c \
    "source '$here/scripts/common.sh' && install_packages" 2>&1) || status=$?
  echo "$output"
  return $status
}

failed=0
expect() {
  [[ $output == *"$1"* ]] || { echo "error: the set-up $2 does not say: $1"; failed=1; }
}

if set_up "$here/bin"; then
  echo "error: the set-up without sudo succeeds"
  failed=1
fi
expect "apt-get update && apt-get install --no-install-recommends ccache cmake" "without sudo"
[[ $output != *"ran "* ]] || { echo "error: the set-up without sudo runs apt-get"; failed=1; }

ln -s "$here/sudo" "$here/bin/sudo"
set_up "$here/bin" || { echo "error: the set-up with sudo fails"; failed=1; }
expect "ran sudo" "with sudo"
expect "ran apt-get install -y -qq --no-install-recommends ccache cmake" "with sudo"
exit $failed
