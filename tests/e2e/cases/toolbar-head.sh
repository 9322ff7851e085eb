#!/usr/bin/env bash
# The toolbar appears expanded in the screen's middle (122 x 190, the strip centred), shows its
# "Control" and "Sets" pages, and a short click on its head collapses it to the 20-pixel strip and
# expands it again. Screenshots: expanded with each page, collapsed (whole desktop and the toolbar
# enlarged).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# A settings file of an earlier run of this version (a normal start) that places nothing.
zl_current_settings

height_is() { read -r _ t _ b < <(drvq rect "$1") && ((b - t == $2)); }
# toolbar_shot LABEL: the desktop, and the toolbar's corner of it enlarged three times.
toolbar_shot() {
  zl_shot "$1"
  local l t
  read -r l t _ _ < <(drvq rect "$main")
  convert "$ZL_E2E_SHOTS/$ZL_E2E_CASE-$1.png" -crop "150x220+$((l - 14))+$((t - 14))" +repage \
    -filter point -resize 300% "$ZL_E2E_SHOTS/$ZL_E2E_CASE-$1-zoom.png" 2>/dev/null || true
}

zl_start_program program
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
# The window becomes visible a moment before the start has expanded and placed it (a busy machine
# stretches that moment): wait for the start to settle.
zl_poll 10 height_is "$main" 190 || true
sleep 1

read -r l t r b < <(drvq rect "$main")
zl_note "toolbar at $l,$t-$r,$b"
((r - l == 122 && b - t == 190)) || zl_fail "the toolbar is $((r - l)) x $((b - t)), not 122 x 190 (expanded)"
((l == (1280 - 122) / 2 && t == (800 - 20) / 2)) ||
  zl_fail "the toolbar is at $l,$t, not in the screen's middle ($(((1280 - 122) / 2)),$(((800 - 20) / 2)))"
toolbar_shot expanded-control

drv select-tab "$main" 1 >/dev/null || zl_fail "the toolbar has no page control"
sets=$(drvq list | grep -m1 'class="Button" text="\.\.\."' || true)
[[ "$sets" == *"visible=1"* ]] || zl_fail "the Sets page with its set buttons did not show: $sets"
toolbar_shot expanded-sets
drv select-tab "$main" 0 >/dev/null

# A short click on the head (a third of the way along the strip): collapsed to the strip at the same
# top; again: expanded.
headx=$((l + 41)) heady=$((t + 10))
drv click-at "$headx" "$heady" >/dev/null || zl_fail "the mouse could not click the head"
zl_poll 10 height_is "$main" 20 || zl_fail "a short click on the head did not collapse the toolbar"
read -r l2 t2 _ _ < <(drvq rect "$main")
((l2 == l && t2 == t)) || zl_fail "the collapsed strip moved from $l,$t to $l2,$t2"
toolbar_shot collapsed
drv click-at "$headx" "$heady" >/dev/null || zl_fail "the mouse could not click the head"
zl_poll 10 height_is "$main" 190 || zl_fail "a second short click on the head did not expand the toolbar"
zl_running "$ZL_LAST_PID" || zl_fail "the program ended"
zl_note "expanded at the start in the screen's middle; the head toggles between 20 and 190 pixels"
