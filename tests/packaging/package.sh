#!/usr/bin/env bash
# The Debian package holds the game laid out as installed, with its library dependencies worked out; as
# root it installs with apt, both editions start from their launchers, and the package is removed again.
# Usage: package.sh BUILD-DIR
source "$(dirname "$0")/../e2e/lib.sh"
# The newest: a build folder may still hold a package of an earlier version.
deb=$(ls -t "$1"/kivandi_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package in $1 (scripts/test makes it with cpack)"

contents=$(dpkg --contents "$deb" | awk '{print $6}')
game=./usr/lib/games/kivandi
for entry in ./usr/games/mosaro ./usr/games/raredudoz $game/Mosaro $game/Raredudoz $game/Lesaro $game/Rensaro \
             $game/pic/kv2_20.jpg $game/pic/kv2_16.bmp $game/sfx/startup.wav $game/midi/marovela2.mid \
             $game/readme.txt $game/Picture.txt $game/Kveng.html $game/libkivandi_soundengine.so \
             ./usr/share/applications/io.github.kivandi.mosaro.desktop \
             ./usr/share/applications/io.github.kivandi.raredudoz.desktop \
             ./usr/share/metainfo/io.github.kivandi.mosaro.metainfo.xml \
             ./usr/share/metainfo/io.github.kivandi.raredudoz.metainfo.xml \
             ./usr/share/man/man6/mosaro.6.gz ./usr/share/man/man6/raredudoz.6.gz \
             ./usr/share/doc/kivandi/copyright ./usr/share/doc/kivandi/changelog.Debian.gz \
             ./usr/share/icons/hicolor/16x16/apps/io.github.kivandi.png \
             ./usr/share/icons/hicolor/256x256/apps/io.github.kivandi.png \
             ./usr/share/icons/hicolor/scalable/apps/io.github.kivandi.svg; do
  grep -qxF "$entry" <<<"$contents" || fail "the package lacks $entry"
done
! grep -v '^\./usr/' <<<"$contents" | grep -q . || fail "the package puts files outside /usr"
# The libraries come from the links, with versions; only what no link shows is named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in 'libsdl2-2.0-0 (>= ' 'libfluidsynth3 (>= ' 'libqt6widgets6 (>= ' 'libc6 (>= ' qt6-qpa-plugins \
                  'timgm6mb-soundfont | sf2-soundfont-gm' fonts-liberation; do
  grep -qF "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
echo "package contents: $(wc -l <<<"$contents") entries, $(du -h "$deb" | cut -f1)"

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: installing the package needs root"
  exit 77
fi
dpkg-query -W kivandi >/dev/null 2>&1 && fail "kivandi is already installed; not touching it"
apt-get install -y -qq "$(realpath "$deb")" >/dev/null
trap 'apt-get remove -y -qq kivandi >/dev/null; cleanup' EXIT
start /usr/games/mosaro
window=$(wait_window "Kivandi Mosaro" 10)
echo "the installed game runs: $(shot "$window" installed-Mosaro)"
start /usr/games/raredudoz
wait_window "Kivandi Vozozodorodi" 10 >/dev/null
echo "and so does its Danish edition"
