#!/usr/bin/env bash
# The Debian package holds the game laid out as installed; as root it installs with apt, the
# installed game starts from its launcher, and the package is removed again.
# Usage: package.sh BUILD-DIR
source "$(dirname "$0")/../e2e/lib.sh"
deb=$(ls "$1"/kivandi_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package in $1 (scripts/test makes it with cpack)"

contents=$(dpkg --contents "$deb" | awk '{print $6}')
for entry in ./usr/bin/mosaro ./usr/bin/raredudoz ./usr/lib/kivandi/Mosaro ./usr/lib/kivandi/Raredudoz \
             ./usr/lib/kivandi/Lesaro ./usr/lib/kivandi/Rensaro ./usr/lib/kivandi/pic/kv2_20.jpg \
             ./usr/lib/kivandi/pic/kv2_16.bmp ./usr/lib/kivandi/sfx/startup.wav ./usr/lib/kivandi/midi/marovela2.mid \
             ./usr/lib/kivandi/readme.txt ./usr/lib/kivandi/Picture.txt ./usr/lib/kivandi/Kveng.html \
             ./usr/lib/kivandi/libkivandi_soundengine.so \
             ./usr/share/applications/org.example.kivandi.mosaro.desktop \
             ./usr/share/applications/org.example.kivandi.raredudoz.desktop \
             ./usr/share/metainfo/org.example.kivandi.mosaro.metainfo.xml \
             ./usr/share/icons/hicolor/16x16/apps/org.example.kivandi.png \
             ./usr/share/icons/hicolor/256x256/apps/org.example.kivandi.png \
             ./usr/share/icons/hicolor/scalable/apps/org.example.kivandi.svg; do
  grep -qxF "$entry" <<<"$contents" || fail "the package lacks $entry"
done
! grep -v '^\./usr/' <<<"$contents" | grep -q . || fail "the package puts files outside /usr"
echo "package contents: $(wc -l <<<"$contents") entries, $(du -h "$deb" | cut -f1)"

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: installing the package needs root"
  exit 77
fi
dpkg-query -W kivandi >/dev/null 2>&1 && fail "kivandi is already installed; not touching it"
apt-get install -y -qq "$(realpath "$deb")" >/dev/null
trap 'apt-get remove -y -qq kivandi >/dev/null; cleanup' EXIT
start /usr/bin/mosaro
window=$(wait_window "Kivandi Mosaro" 10)
echo "the installed game runs: $(shot "$window" installed-Mosaro)"
