#!/usr/bin/env bash
# The choosers on a real X server: a picture whose name is not UTF-8 is chosen, played, saved and found
# again after a restart; keys typed at a file-type box change nothing.
# Usage: choosers.sh PROGRAM "WINDOW TITLE" "OPTIONS TITLE" SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 options_title=$3 prefix=$4
ini=$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini
mkdir -p "$(dirname "$ini")"

# An old archive unpacked on Linux: its pictures' names are Latin-1. The game first hears of the folder
# through a link with a plain name, as a path typed into the settings file is UTF-8.
archive=$e2e_home/pictures
mkdir -p "$archive"
make_cells_picture "$archive/kv"$'\xf8'".bmp"
convert -size 160x160 xc:gray "BMP3:$archive/a.bmp"
printf '[Options]\nLastpicture=%s\n' "$archive/a.bmp" > "$ini"
# How the settings file keeps the byte F8 that is not UTF-8: as the character U+F7F8.
saved_name="kv"$'\xef\x9f\xb8'".bmp"

# region WINDOW X Y W H NAME: saves part of a window and prints its path.
region() {
  convert "$(shot "$1" "$prefix-$6")" -crop "$4x$5+$2+$3" +repage "$e2e_home/$6-part.png"
  echo "$e2e_home/$6-part.png"
}
same_pixels() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}
# click WINDOW X Y: a click at a point of a window.
click() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $(( X + $2 )) $(( Y + $3 )) click 1
}

start "$program"
game=${e2e_pids[-1]}
main=$(wait_window "$title" 10)
press "$main" F5
options=$(wait_window "$options_title" 5)

# The music chooser: End and a letter typed at its type box leave the list on *.mid.
press "$options" alt+b
chooser=$(wait_window "Select musicfile" 5)
sleep 0.5
files_before=$(region "$chooser" 216 24 201 175 music-before)
click "$chooser" 300 234
press "$chooser" End x q BackSpace
sleep 0.5
same_pixels "$files_before" "$(region "$chooser" 216 24 201 175 music-typed)" ||
  fail "typing at the music type box changed the file list"
press "$chooser" Escape
sleep 0.3

# The picture chooser opens on a.bmp; the next entry is the Latin-1 one.
press "$options" alt+r
chooser=$(wait_window "Select Picture" 5)
sleep 0.5
click "$chooser" 230 41
press "$chooser" Down
sleep 0.5
shot "$chooser" "$prefix-latin1-chosen" >/dev/null
press "$chooser" Return
sleep 0.3
press "$options" Return
within 5 eval '[ -z "$(visible_windows "$game" | grep -v "^$main\$")" ]' || fail "Options is still open"
within 5 board_shows_cells "$main" || fail "the board does not show the Latin-1 picture: ${shown[*]}"
grep -qF "Lastpicture=$archive/$saved_name" "$ini" || fail "the picture was not saved as chosen: $(cat "$ini")"

restart "$program" "$title"
within 5 board_shows_cells "$main" || fail "the next start does not show the Latin-1 picture: ${shown[*]}"
echo "a picture named in Latin-1 is chosen, played and found again after a restart; typing at type boxes changes nothing"
