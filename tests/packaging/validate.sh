#!/usr/bin/env bash
# The desktop entries and the AppStream metadata pass their validators.
set -euo pipefail
desktop=$1
desktop-file-validate "$desktop"/*.desktop
appstreamcli validate --no-net --pedantic "$desktop"/*.metainfo.xml
echo "desktop entries and AppStream metadata are valid"
