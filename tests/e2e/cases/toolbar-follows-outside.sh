#!/usr/bin/env bash
# The toolbar's pictures follow what another program does to the desktop, with no input of the
# user's: the fixture shell's taskbar hidden from outside turns the toolbar's "Taskbar" button to its
# off picture and sets the restore button blinking; shown again, the button's picture comes back.
# The pointer stays far from the toolbar all the while. Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# A normal start that never collapses the toolbar on its own (the pointer stays away from it).
v=$(zl_program_version) || exit 1
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
  '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$v</LastVersion>" '  </Setup>' \
  '  <GeneralConfig>' '    <FormVersion>0</FormVersion>' '    <chkAutoCollapseTimer_Checked>FALSE</chkAutoCollapseTimer_Checked>' \
  '  </GeneralConfig>' '</Configuration>' >"$ZL_E2E_PROG_DIR/zephLoomCfg.xml"

progman=$(windows | grep -m1 '^0x[0-9a-f]* class="Progman"' || true)
[[ -n "$progman" ]] || zl_fail "the fixture shell is not running (build fixtureshell.exe)"
ZL_SHELL_PID=${progman##*pid=}
tray=$(windows | grep '^0x[0-9a-f]* class="Shell_TrayWnd"' | grep -m1 "pid=$ZL_SHELL_PID\b" | cut -d' ' -f1 || true)
[[ -n "$tray" ]] || zl_fail "the fixture shell has no taskbar"

zl_start_program program
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
child_rect() { windows | grep -m1 "class=\"Button\" text=\"$1" | grep -o 'rect=[-0-9,]*' | cut -d= -f2 || true; }
have_buttons() { [[ -n "$(child_rect Taskbar)" && -n "$(child_rect 'Restore original desktop settings')" ]]; }
zl_poll 10 have_buttons || zl_fail "the toolbar has no \"Taskbar\" or restore button"
taskbar_rect=$(child_rect Taskbar) restore_rect=$(child_rect 'Restore original desktop settings')
xdotool mousemove 1250 40
sleep 0.5  # the toolbar's first paint settled

# pixels RECT: a digest of what the screen shows in the rectangle "l,t,r,b".
pixels() {
  local l t r b
  IFS=, read -r l t r b <<<"$1"
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
taskbar_on=$(pixels "$taskbar_rect") restore_steady=$(pixels "$restore_rect")
[[ -n "$taskbar_on" && "$taskbar_on" != d41d8cd98f00b204e9800998ecf8427e ]] || zl_fail "no screenshot of the toolbar"

drv show "$tray" 0 >/dev/null || zl_fail "the fixture's taskbar could not be hidden"
[[ "$(zl_shell_state Shell_TrayWnd)" == 0 ]] || zl_fail "the fixture's taskbar did not hide"
taskbar_changed() { [[ "$(pixels "$taskbar_rect")" != "$taskbar_on" ]]; }
restore_blinks() { [[ "$(pixels "$restore_rect")" != "$restore_steady" ]]; }
zl_poll 10 taskbar_changed || zl_fail "the \"Taskbar\" button kept its picture after the taskbar was hidden"
zl_poll 10 restore_blinks || zl_fail "the restore button did not start blinking"
zl_shot taskbar-hidden

drv show "$tray" 1 >/dev/null || zl_fail "the fixture's taskbar could not be shown again"
taskbar_back() { [[ "$(pixels "$taskbar_rect")" == "$taskbar_on" ]]; }
zl_poll 10 taskbar_back || zl_fail "the \"Taskbar\" button did not come back to its on picture"
zl_running "$ZL_LAST_PID" || zl_fail "the program ended"
zl_note "the taskbar hidden and shown from outside: the toolbar's button and restore button followed"
