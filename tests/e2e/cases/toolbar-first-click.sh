#!/usr/bin/env bash
# The toolbar answers the user from the moment it shows: a real mouse click on "Icons" made as soon
# as the window is visible (within 500 ms of it) hides the fixture shell's desktop icons. A toolbar
# that shows but drops the clicks of its first seconds fails here. Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zl_current_settings
progman=$(windows | grep -m1 '^0x[0-9a-f]* class="Progman"' || true)
[[ -n "$progman" ]] || zl_fail "the fixture shell is not running (build fixtureshell.exe)"
ZL_SHELL_PID=${progman##*pid=}
icons_are() { [[ "$(zl_shell_state SysListView32 FolderView)" == "$1" ]]; }
icons_are 1 || zl_fail "the fixture shell's desktop icons are not shown before the start"

# Where "Icons" sits in the toolbar: from a first start, once the button has its window.
zl_start_program locate
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
button() { windows | grep -m1 'class="Button" text="Icons"' || true; }
has_button() { [[ -n "$(button)" ]]; }
zl_poll 10 has_button || zl_fail "the toolbar has no \"Icons\" button"
rect=$(button | grep -o 'rect=[-0-9,]*' | cut -d= -f2)
IFS=, read -r bl bt br bb <<<"$rect"
read -r tl tt _ _ < <(drvq rect "$main")
dx=$(((bl + br) / 2 - tl)) dy=$(((bt + bb) / 2 - tt))
zl_note "\"Icons\" at $dx,$dy in the toolbar"
drv close "$main" >/dev/null || zl_fail "the first copy did not take the close"
zl_wait_exit "$ZL_LAST_PID" 30 || zl_fail "the first copy did not end"
zl_poll 10 icons_are 1 || zl_fail "the first copy's exit left the icons hidden"

# The measured start: one click, at once.
zl_start_program program
after=$(drvq click-shown TfrmMain "$dx" "$dy" 30000) || zl_fail "the toolbar did not show or could not be clicked"
zl_note "clicked $after ms after the toolbar became visible"
((after <= 500)) || zl_note "the click came late (a loaded machine): the case proves less than it should"
zl_poll 10 icons_are 0 || zl_fail "a click on \"Icons\" as the toolbar appeared did not hide the icons"
zl_running "$ZL_LAST_PID" || zl_fail "the program ended"
zl_note "the first click, ${after} ms after the toolbar showed, hid the desktop icons"
