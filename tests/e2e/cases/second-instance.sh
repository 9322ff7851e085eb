#!/usr/bin/env bash
# A second copy of the program shows the single-instance message and ends; the first copy keeps
# running with its window.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# A settings file of this version: a normal start, not the first-run wizard.
zl_current_settings
zl_start_program first
first=$ZL_LAST_PID
main=$(zl_wait_window "$first" TfrmMain) || zl_fail "the first copy created no TfrmMain window"
zl_note "first copy's toolbar window: $main"

zl_start_program second
second=$ZL_LAST_PID
box=$(drv find-text "zephLoom is already running." 20000) ||
  zl_fail "the second copy showed no message containing 'zephLoom is already running.'"
windows=$(drv list) || zl_fail "zldriver list failed"
grep -q "^$box class=\"#32770\"" <<<"$windows" || zl_fail "the message ($box) is not a message box"
zl_shot message

drv press-button "$box" OK || zl_fail "the message has no OK button"
zl_wait_exit "$second" 15 || zl_fail "the second copy still runs after its message was closed"

zl_running "$first" || zl_fail "the first copy ended"
[[ "$(drv wait-window TfrmMain 2000)" == "$main" ]] || zl_fail "the first copy's window $main is gone"
windows=$(drv list) || zl_fail "zldriver list failed"
windows=$(grep -c '^0x[0-9a-f]* class="TfrmMain"' <<<"$windows" || true)
[[ "$windows" == 1 ]] || zl_fail "expected the first copy's toolbar window only, found $windows TfrmMain windows"
zl_shot after
zl_note "the second copy ended; the first copy and its window $main are still there"
