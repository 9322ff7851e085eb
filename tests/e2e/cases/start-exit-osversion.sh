#!/usr/bin/env bash
# The program starts, shows its toolbar, hides the desktop icons from its Icons button and, closed
# by the system, ends with the icons back and its settings written. The run repeats this with the
# prefix set to Windows XP, Vista and 7 (the case's name ends in -osversion). Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
zl_current_settings

zl_need_fixture_shell
shellpid=$ZL_SHELL_PID
icons_are() {
  local line
  line=$(windows | grep 'class="SysListView32" text="FolderView"' | grep -m1 "pid=$shellpid\b" || true)
  [[ -n "$line" ]] || return 1
  if [[ "$1" == 1 ]]; then [[ "$line" == *" visible=1 "* ]]; else [[ "$line" != *" visible=1 "* ]]; fi
}

icons_are 1 || zl_fail "the fixture shell's icons are not shown before the start"
zl_start_program program
pid=$ZL_LAST_PID
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
zl_shot started

drv click --mouse "$main" Icons >/dev/null || zl_fail "the toolbar has no Icons button"
zl_poll 20 icons_are 0 || zl_fail "the Icons button did not hide the desktop icons"

drv close "$main" >/dev/null || zl_fail "the toolbar could not be closed"
zl_wait_exit "$pid" 30 || zl_fail "closing the toolbar did not end the program"
zl_poll 10 icons_are 1 || zl_fail "the desktop icons did not come back at the exit"
grep -q '<GeneralConfig>' "$cfg" || zl_fail "the settings file holds no GeneralConfig section after the exit"
zl_note "started, hid the icons and ended with them back"
