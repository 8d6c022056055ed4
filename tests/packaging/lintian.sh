#!/usr/bin/env bash
# The Debian package as a distribution checks it: lintian finds no error and no warning. Informational
# tags are shown, not failed on; the one override the package carries, with its reason, is
# cmake/debian/lintian-overrides.
# Usage: lintian.sh BUILD-DIR
set -euo pipefail
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: the package is not checked"
  exit 77
fi
deb=$(ls "$1"/kivandi_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in $1 (scripts/test makes it with cpack)" >&2; exit 1; }
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error, no warning in $(basename "$deb")"
