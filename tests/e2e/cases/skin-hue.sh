#!/usr/bin/env bash
# Hue moves the skin's colours: with the dialog on its "Skin Style" page, the hue bar dropped at 180
# changes the toolbar's picture over much of its area (not a mark or two), and "Reset" brings back
# exactly the first picture. The page and the bar are worked through zldriver as a click and a drag
# would work them.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

command -v compare >/dev/null || zl_fail "ImageMagick's compare is needed to tell the pictures apart"

# differing A B: how many pixels of the two pictures differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | sed 's/[^0-9.].*//'; }
# settled HWND FILE: the window's picture, once two screenshots in a row agree.
settled() {
  local last="" i
  for i in $(seq 1 30); do
    crop "$1" "$2" || return 1
    [[ -n "$last" && "$(differing "$2" "$last")" == 0 ]] && return 0
    cp "$2" "$ZL_E2E_WORK/last.png"
    last="$ZL_E2E_WORK/last.png"
    sleep 0.2
  done
  return 1
}

zl_open_advanced_dialog

# "Skin Style" is the tenth row of the navigation tree.
drv select-tree "$dialog" 9 >/dev/null || zl_fail "the dialog's tree has no tenth row"
page_shown() { local p; p=$(child zephLoomPage "Skin Style"); [[ -n "$p" ]] && shown "$p"; }
zl_poll 10 page_shown || zl_fail "the tree did not show the \"Skin Style\" page"
reset=$(child Button Reset)
[[ -n "$reset" ]] || zl_fail "the \"Skin Style\" page has no \"Reset\" button"

first="$ZL_E2E_SHOTS/$ZL_E2E_CASE-toolbar-first.png"
hued="$ZL_E2E_SHOTS/$ZL_E2E_CASE-toolbar-hue-180.png"
back="$ZL_E2E_SHOTS/$ZL_E2E_CASE-toolbar-after-reset.png"
settled "$main" "$first" || zl_fail "no steady screenshot of the toolbar"
read -r l t r b < <(drvq rect "$main")
area=$(((r - l) * (b - t)))

drv trackbar "$dialog" 359 180 >/dev/null || zl_fail "the page has no hue bar (range 0 to 359)"
changed() { settled "$main" "$hued" && (($(differing "$first" "$hued") * 4 > area)); }
zl_poll 10 changed ||
  zl_fail "hue 180 changed $(differing "$first" "$hued") of the toolbar's $area pixels, not a quarter of them"
zl_note "hue 180 changed $(differing "$first" "$hued") of $area pixels"
shown "$reset" || zl_fail "\"Reset\" is not shown"

drv click "$dialog" Reset >/dev/null || zl_fail "\"Reset\" could not be clicked"
same() { settled "$main" "$back" && [[ "$(differing "$first" "$back")" == 0 ]]; }
zl_poll 10 same || zl_fail "after \"Reset\" $(differing "$first" "$back") pixels differ from the first picture"

drv close "$main" >/dev/null || zl_fail "could not close the toolbar"
zl_wait_exit "$ZL_LAST_PID" 30 || zl_fail "the program did not end after its toolbar was closed"
zl_note "hue 180 recoloured the toolbar; \"Reset\" brought back the first picture"
