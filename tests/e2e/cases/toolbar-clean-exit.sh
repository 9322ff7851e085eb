#!/usr/bin/env bash
# "Clean Desktop" from its button hides the fixture shell's desktop icons and its taskbar with the
# Start button; "Exit Program" from the popup menu ends the program with both back and the settings
# written. Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
zl_current_settings

zl_need_fixture_shell
shell_is() {  # shell_is 0|1: icons, taskbar and Start all hidden (0) or shown (1)
  [[ "$(zl_shell_state SysListView32 FolderView)" == "$1" && "$(zl_shell_state Shell_TrayWnd)" == "$1" &&
     "$(zl_shell_state Button Start)" == "$1" ]]
}
menu_open() {
  local list
  list=$(windows)
  grep -q '^0x[0-9a-f]* class="#32768" .* visible=1' <<<"$list"
}

shell_is 1 || zl_fail "the fixture shell's icons, taskbar and Start button are not all shown before the start"
zl_start_program program
pid=$ZL_LAST_PID
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"

drv click --mouse "$main" "Clean Desktop" >/dev/null || zl_fail "the toolbar has no Clean Desktop button"
zl_poll 20 shell_is 0 ||
  zl_fail "Clean Desktop left icons $(zl_shell_state SysListView32 FolderView), taskbar $(zl_shell_state Shell_TrayWnd), Start $(zl_shell_state Button Start)"
zl_poll 10 shown "$main" || zl_fail "the toolbar did not stay in view without the taskbar"
zl_shot clean-desktop

# "Exit Program" is the last item but one of the menu. End first: the menu may open with an item
# already picked by the pointer (Wine hands it mouse messages from before it opened).
drv click --mouse "$main" "zephLoom Menu" >/dev/null || zl_fail "the toolbar has no menu button"
zl_poll 10 menu_open || zl_fail "the menu button opened no popup menu"
drv menu-keys End Up Return >/dev/null || zl_fail "the open menu could not be reached"
zl_wait_exit "$pid" 30 || zl_fail "\"Exit Program\" did not end the program"
zl_poll 10 shell_is 1 ||
  zl_fail "after the exit: icons $(zl_shell_state SysListView32 FolderView), taskbar $(zl_shell_state Shell_TrayWnd), Start $(zl_shell_state Button Start)"
grep -q '<frmTopPos>' "$cfg" || zl_fail "the settings file holds no frmTopPos after the exit"
grep -q '<GeneralConfig>' "$cfg" || zl_fail "the settings file holds no GeneralConfig section after the exit"
zl_shot after-exit
zl_note "Clean Desktop hid the shell's icons, taskbar and Start button; Exit Program brought them back"
