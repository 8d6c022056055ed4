#!/usr/bin/env bash
# The desktop entries and the AppStream metadata pass their validators.
set -euo pipefail
desktop=$1
for tool in desktop-file-validate appstreamcli; do
  if ! command -v $tool >/dev/null; then
    echo "$tool is not installed: the desktop metadata is not checked"
    exit 77
  fi
done
desktop-file-validate "$desktop"/*.desktop
# Each edition is a program of its own, so each desktop entry has its own AppStream component.
for entry in "$desktop"/*.desktop; do
  grep -qF "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$desktop"/*.metainfo.xml ||
    { echo "no AppStream component launches $(basename "$entry")" >&2; exit 1; }
done
# The metadata names no web address, so the validator has nothing to fetch.
appstreamcli validate --no-net --pedantic "$desktop"/*.metainfo.xml
echo "desktop entries and AppStream metadata are valid"
