#!/usr/bin/env bash
# The small icons are drawn for their size on the pixel grid, not scaled down from the large drawing: a
# scaled icon smears its edges into a hundred shades, a drawn one keeps a handful of flat colours.
# Usage: icons.sh ICONS-DIR
set -euo pipefail
if ! command -v identify >/dev/null; then
  echo "ImageMagick is not installed: the icons are not checked"
  exit 77
fi
for size in 16 22 24; do
  icon=$1/hicolor/${size}x${size}/apps/io.github.kivandi.png
  [ "$(identify -format %w "$icon")" -eq "$size" ] || { echo "$icon is not $size pixels wide" >&2; exit 1; }
  colours=$(identify -format %k "$icon")
  [ "$colours" -le 16 ] || { echo "the $size-pixel icon has $colours colours: scaled, not drawn for its size" >&2; exit 1; }
done
echo "the 16, 22 and 24 pixel icons are drawn for their size"
