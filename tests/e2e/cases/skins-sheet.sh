#!/usr/bin/env bash
# A contact sheet of the skins for people to look at: the toolbar expanded in each of the 26 skins,
# the advanced dialog in three of them, and the toolbar's popup menu with its Sets submenu open in three
# (a light, a warm and a dark one), composed into one PNG in the screenshot folder. The skins are chosen
# in the dialog's skin list with the arrow keys. The case fails when the list cannot be worked, when two
# skins paint the toolbar alike, or when an open menu shows a band of the system's white (an unskinned
# separator or outline).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

skins=("Aluminium" "BlueGauze" "BluePlastic" "Cappuccino" "Cold" "Desert" "Elegant" "Golden" "GrayPlastic"
  "LikeOperaStyle" "LongHorn" "Neutral" "Neutral2" "Neutral3" "Neutral4" "Office2007 Black" "Office2007 Blue"
  "Office2010 Blue" "TheFrog" "WLM" "WMP11" "XPLuna" "XPSilver" "WEB" "LikeiOS4" "Retro")
with_dialog=("Aluminium" "Office2007 Black" "XPLuna")
# Skins whose menus are not white themselves, so that any white band is the system's; near the list's
# ends, so that they are quick to reach again.
with_menu=("Aluminium" "Desert" "Retro")

command -v montage >/dev/null || zl_fail "ImageMagick's montage is not installed (scripts/test installs it)"
# The real ImageMagick, also where a stand-in shadows "convert" on the PATH.
im_convert=/usr/bin/convert
[[ -x "$im_convert" ]] || im_convert=convert

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
tiles="$ZL_E2E_WORK/tiles"
rm -rf "$tiles"
mkdir -p "$tiles"


pixels() { "$im_convert" "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
before=""

# One run: the skins are chosen one after the other in the dialog's skin list, as a user does.
zl_open_advanced_dialog

# The "Skin Style" page through the tree: the first node, then nine nodes down.
tree=$(windows | sed -n "/^$dialog /,/^0x/p" | grep -m1 'class="SysTreeView32"' | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/' || true)
[[ -n "$tree" ]] || zl_fail "the dialog has no tree view"
read -r tl tt _ _ < <(drvq rect "$tree")
desktop=$(xdotool search --onlyvisible --name 'Wine desktop' | head -1)
[[ -n "$desktop" ]] && xdotool windowfocus --sync "$desktop" 2>/dev/null || true
xdotool mousemove $((tl + 40)) $((tt + 8)) click 1
sleep 0.5
for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Down; sleep 0.2; done
page_shown() { local p; p=$(child zephLoomPage "Skin Style"); [[ -n "$p" ]] && shown "$p"; }
zl_poll 10 page_shown || zl_fail "the tree did not show the \"Skin Style\" page"

list=$(windows | grep -m1 'class="ListBox"' | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/' || true)
[[ -n "$list" ]] || zl_fail "the \"Skin Style\" page has no skin list"
read -r ll lt _ _ < <(drvq rect "$list")
xdotool mousemove $((ll + 30)) $((lt + 8)) click 1  # the first skin, the current one
sleep 0.5

n=0
for skin in "${skins[@]}"; do
  n=$((n + 1))
  tag=$(printf '%02d' "$n")
  ((n == 1)) || xdotool key Down
  # The repaint of the three windows: the toolbar's picture changes, then holds still.
  shot="$tiles/$tag-toolbar.png"
  last="" settled=0
  for _ in $(seq 1 50); do
    sleep 0.2
    crop "$main" "$shot" || zl_fail "$skin: no screenshot of the toolbar"
    now=$(pixels "$shot")
    if [[ "$now" == "$last" && ( $n == 1 || "$now" != "$before" ) ]]; then
      settled=1
      break
    fi
    last=$now
  done
  ((settled)) || zl_fail "$skin: the toolbar did not change to the skin"
  before=$now
  for d in "${with_dialog[@]}"; do
    [[ "$d" == "$skin" ]] && { crop "$dialog" "$tiles/$tag-dialog.png" || zl_fail "$skin: no screenshot of the dialog"; }
  done
done
zl_running "$ZL_LAST_PID" || zl_fail "the program ended while the skins changed"
zl_note "toolbar tiles after ${SECONDS}s"

# The popup menu in a few skins: each is chosen again from an end of the list (Home or End, then the
# arrow key as often as its distance), and the toolbar must show that skin's picture again before the
# menu opens.
menus_open() { drvq list | grep '^0x[0-9a-f]* class="#32768" .* visible=1' | cut -d' ' -f1 || true; }
menu_count() { menus_open | grep -c . || true; }
menu_open() { (($(menu_count) >= 1)); }
menu_closed() { (($(menu_count) == 0)); }
submenu_open() { (($(menu_count) >= 2)); }
# white_rows FILE: how many pixel rows of the picture are mostly pure white.
white_rows() {
  "$im_convert" "$1" -fill black +opaque white -scale "1x$(identify -format %h "$1")!" -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 && $3 + 0 > 150 { n++ } END { print n + 0 }'
}
for skin in "${with_menu[@]}"; do
  index=-1
  for i in "${!skins[@]}"; do [[ "${skins[$i]}" == "$skin" ]] && index=$i; done
  tag=$(printf '%02d' $((index + 1)))
  read -r ll lt _ _ < <(drvq rect "$list")
  xdotool mousemove $((ll + 30)) $((lt + 8)) click 1
  sleep 0.3
  if ((index < ${#skins[@]} / 2)); then
    xdotool key Home
    for ((k = 0; k < index; k++)); do sleep 0.2; xdotool key Down; done
  else
    xdotool key End
    for ((k = ${#skins[@]} - 1; k > index; k--)); do sleep 0.2; xdotool key Up; done
  fi
  want=$(pixels "$tiles/$tag-toolbar.png")
  again() { crop "$main" "$ZL_E2E_WORK/again.png" && [[ "$(pixels "$ZL_E2E_WORK/again.png")" == "$want" ]]; }
  zl_poll 10 again || zl_fail "$skin: choosing it again did not bring its toolbar back"

  drv click --mouse "$main" "zephLoom Menu" >/dev/null || zl_fail "$skin: the toolbar has no menu button"
  zl_poll 10 menu_open || zl_fail "$skin: the menu button opened no popup menu"
  # From the last item up to the Sets item (five items below it) and Right; then one more item up
  # at a time, should the menu have changed. End first: the pointer may have picked an item already.
  drv menu-keys End Up Up Up Up Up Right >/dev/null
  for _ in $(seq 1 16); do
    zl_poll 1 submenu_open && break
    drv menu-keys Up Right >/dev/null
  done
  submenu_open || zl_fail "$skin: no submenu opened from the popup menu"
  sleep 0.5
  import -window root "$ZL_E2E_WORK/desk.png" 2>/dev/null || zl_fail "$skin: no screenshot of the open menu"
  L=100000 T=100000 R=0 B=0 m=0
  for h in $(menus_open); do
    m=$((m + 1))
    read -r l t r b < <(drvq rect "$h")
    "$im_convert" "$ZL_E2E_WORK/desk.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$tiles/$tag-menu$m.png"
    bands=$(white_rows "$tiles/$tag-menu$m.png")
    ((bands == 0)) || zl_fail "$skin: $bands rows of an open menu are the system's white"
    ((l < L)) && L=$l; ((t < T)) && T=$t; ((r > R)) && R=$r; ((b > B)) && B=$b
  done
  "$im_convert" "$ZL_E2E_WORK/desk.png" -crop "$((R - L + 16))x$((B - T + 16))+$((L - 8))+$((T - 8))" +repage \
    "$tiles/$tag-menu.png" || zl_fail "$skin: the open menu could not be cut out"
  # One Escape per open menu, the submenu first (a key for a menu that has closed would be lost).
  for _ in 1 2 3 4; do
    menu_closed && break
    drv menu-keys 2000 Escape >/dev/null || true
    sleep 0.5
  done
  menu_closed || zl_fail "$skin: Escape did not close the menu"
done
zl_running "$ZL_LAST_PID" || zl_fail "the program ended while its menu showed"

# Every skin paints its own toolbar: no two tiles are the same picture.
dupes=$(for f in "$tiles"/*-toolbar.png; do pixels "$f"; done | sort | uniq -d)
[[ -z "$dupes" ]] || zl_fail "two skins painted the toolbar alike"

# Names under the pictures when the system has a font for them (ImageMagick finds none by itself).
font=$(fc-match -f '%{file}' sans 2>/dev/null || true)
label() { [[ -f "$font" ]] && printf '%s\n' -label "$1" || true; }
args=()
n=0
for skin in "${skins[@]}"; do
  n=$((n + 1))
  mapfile -t l < <(label "$skin")
  args+=("${l[@]}" "$tiles/$(printf '%02d' "$n")-toolbar.png")
done
fontarg=()
[[ -f "$font" ]] && fontarg=(-font "$font")
sheet="$ZL_E2E_SHOTS/skins-sheet.png"
toolbars="$ZL_E2E_WORK/toolbars.png"
dialogs="$ZL_E2E_WORK/dialogs.png"
montage "${fontarg[@]}" -background '#606060' -fill white -pointsize 11 -geometry +6+6 -tile 9x "${args[@]}" "$toolbars" ||
  zl_fail "montage could not compose the toolbars"
dargs=()
n=0
for skin in "${skins[@]}"; do
  n=$((n + 1))
  f="$tiles/$(printf '%02d' "$n")-dialog.png"
  if [[ -f "$f" ]]; then
    mapfile -t l < <(label "$skin")
    dargs+=("${l[@]}" "$f")
  fi
done
montage "${fontarg[@]}" -background '#606060' -fill white -pointsize 12 -geometry +6+6 -tile 3x "${dargs[@]}" "$dialogs" ||
  zl_fail "montage could not compose the dialogs"
menus="$ZL_E2E_WORK/menus.png"
margs=()
for skin in "${with_menu[@]}"; do
  for i in "${!skins[@]}"; do
    if [[ "${skins[$i]}" == "$skin" ]]; then
      mapfile -t l < <(label "$skin")
      margs+=("${l[@]}" "$tiles/$(printf '%02d' $((i + 1)))-menu.png")
    fi
  done
done
montage "${fontarg[@]}" -background '#606060' -fill white -pointsize 12 -geometry +6+6 -tile 3x "${margs[@]}" "$menus" ||
  zl_fail "montage could not compose the menus"
"$im_convert" -background "#606060" "$toolbars" "$dialogs" "$menus" -gravity center -append +repage "$sheet" ||
  zl_fail "the contact sheet could not be written"
zl_note "contact sheet $sheet"
