#!/usr/bin/env bash
# The Debian package as a distribution checks it: lintian finds no error and no warning. The one override
# the package carries, with its reason, is cmake/debian/lintian-overrides. Informational tags are shown, not
# failed on; those expected: binary-has-unneeded-section (CPack's strip keeps the toolchain's .comment
# note), hardening-no-bindnow (not in Debian's default hardening either) and
# package-contains-documentation-outside-usr-share-doc (the game opens its readme, picture notes and help
# from its installation folder).
# Usage: lintian.sh BUILD-DIR
set -euo pipefail
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: the package is not checked"
  exit 77
fi
# The newest: a build folder may still hold a package of an earlier version.
deb=$(ls -t "$1"/kivandi_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in $1 (scripts/test makes it with cpack)" >&2; exit 1; }
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error, no warning in $(basename "$deb")"
