#!/usr/bin/env bash
# A contact sheet of the skins for people to look at: the toolbar expanded in each of the 26 skins,
# and the advanced dialog in three of them, composed into one PNG in the screenshot folder. The skins
# are chosen one after the other in the dialog's skin list with the arrow key. The case fails when the
# list cannot be worked, or when two skins paint the toolbar alike.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

skins=("Aluminium" "BlueGauze" "BluePlastic" "Cappuccino" "Cold" "Desert" "Elegant" "Golden" "GrayPlastic"
  "LikeOperaStyle" "LongHorn" "Neutral" "Neutral2" "Neutral3" "Neutral4" "Office2007 Black" "Office2007 Blue"
  "Office2010 Blue" "TheFrog" "WLM" "WMP11" "XPLuna" "XPSilver" "WEB" "LikeiOS4" "Retro")
with_dialog=("Aluminium" "Office2007 Black" "XPLuna")

command -v montage >/dev/null || zl_skip "ImageMagick's montage is not installed"
# The real ImageMagick, also where a stand-in shadows "convert" on the PATH.
im_convert=/usr/bin/convert
[[ -x "$im_convert" ]] || im_convert=convert

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
tiles="$ZL_E2E_WORK/tiles"
rm -rf "$tiles"
mkdir -p "$tiles"

drvq() { drv "$@" | tr -d '\r'; }
shown() { [[ "$(drvq visible "$1")" == 1 ]]; }
windows() { drvq list || true; }
child() {  # child CLASS TEXT: the first child window of that class with that text
  grep -m1 "class=\"$1\" text=\"$2\"" <<<"$(windows)" | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/' || true
}
# crop HWND FILE: the window's rectangle from a screenshot of the desktop.
crop() {
  local l t r b
  read -r l t r b < <(drvq rect "$1")
  ((r > l && b > t)) || return 1
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "$2" 2>/dev/null
}

pixels() { "$im_convert" "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
before=""

# One run: the skins are chosen one after the other in the dialog's skin list, as a user does.
zl_current_settings
zl_start_program program
main=$(zl_wait_window "$ZL_LAST_PID" TfrmMain 30) || zl_fail "the program created no toolbar"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
drv click "$main" "zephLoom Configuration" >/dev/null || zl_fail "the toolbar has no configuration button"
zl_poll 10 shown "$(child Button Advanced)" || zl_fail "no \"Advanced\" button"
drv click "$main" Advanced >/dev/null || zl_fail "\"Advanced\" could not be clicked"
dialog=$(drvq wait-window TfrmAdvSettings 10000) || zl_fail "no dialog"
zl_poll 10 shown "$dialog" || zl_fail "the dialog did not show"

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
"$im_convert" -background "#606060" "$toolbars" "$dialogs" -gravity center -append +repage "$sheet" ||
  zl_fail "the contact sheet could not be written"
zl_note "contact sheet $sheet"
