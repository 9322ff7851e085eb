#!/usr/bin/env bash
# The default hotkeys pressed on the keyboard: Ctrl+Shift+D runs Clean Desktop on the fixture shell,
# Ctrl+Shift+R brings the desktop back, Ctrl+Shift+T hides and shows the toolbar. Then a second start
# while another program holds Ctrl+Shift+T reports the refused hotkey. Keys go in through xdotool on
# the Wine desktop's X window; where no X window takes them, WM_HOTKEY is posted to the dialog with
# the identifier of the registration (the default hotkeys register in table order: D 1, T 2, M 3, R 4).
# Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zl_current_settings
zl_need_fixture_shell
shell_is() {
  [[ "$(zl_shell_state SysListView32 FolderView)" == "$1" && "$(zl_shell_state Shell_TrayWnd)" == "$1" &&
     "$(zl_shell_state Button Start)" == "$1" ]]
}

# press KEYS ID MODS VK: the keys on the keyboard, or the message the system would post for them.
x_window=
if command -v xdotool >/dev/null; then
  x_window=$(xdotool search --onlyvisible --name 'Wine desktop' 2>/dev/null | head -1 || true)
fi
delivery=posted
[[ -n "$x_window" ]] && delivery=xdotool
press() {
  if [[ "$delivery" == xdotool ]]; then
    # --sync would wait for a focus change that never comes once the window has the focus.
    xdotool windowfocus "$x_window" 2>/dev/null || true
    timeout 10 xdotool key --clearmodifiers "$1" || zl_fail "xdotool could not type $1"
  else
    drv hotkey TfrmAdvSettings "$2" "$3" "$4" >/dev/null || zl_fail "no dialog window to post $1 to"
  fi
}
zl_note "keys delivered by: $delivery${x_window:+ (X window $x_window)}"
[[ "$delivery" == xdotool ]] && { timeout 10 xdotool windowfocus --sync "$x_window" 2>/dev/null || true; }

shell_is 1 || zl_fail "the fixture shell's icons, taskbar and Start button are not all shown before the start"
zl_start_program program
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain 30) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
zl_wait_window "$pid" TfrmAdvSettings 10 >/dev/null || zl_fail "the program created no dialog window"

press ctrl+shift+d 1 6 0x44
zl_poll 20 shell_is 0 ||
  zl_fail "Ctrl+Shift+D left icons $(zl_shell_state SysListView32 FolderView), taskbar $(zl_shell_state Shell_TrayWnd), Start $(zl_shell_state Button Start)"
zl_shot after-ctrl-shift-d

press ctrl+shift+r 4 6 0x52
bar_back() { [[ "$(zl_shell_state Shell_TrayWnd)" == 1 && "$(zl_shell_state Button Start)" == 1 ]]; }
zl_poll 20 bar_back ||
  zl_fail "Ctrl+Shift+R left icons $(zl_shell_state SysListView32 FolderView), taskbar $(zl_shell_state Shell_TrayWnd), Start $(zl_shell_state Button Start)"
zl_poll 10 shell_is 1 || zl_fail "after Ctrl+Shift+R the shell's icons are still hidden"

press ctrl+shift+t 2 6 0x54
zl_poll 10 hidden "$main" || zl_fail "Ctrl+Shift+T did not hide the toolbar"
zl_shot after-ctrl-shift-t
press ctrl+shift+t 2 6 0x54
zl_poll 10 shown "$main" || zl_fail "Ctrl+Shift+T again did not show the toolbar"

drv close "$main" >/dev/null || zl_fail "could not close the toolbar"
zl_wait_exit "$pid" 30 || zl_fail "the program did not end after its toolbar was closed"

# Another program holds Ctrl+Shift+T: the start reports it, and goes on once the message is answered.
holder="$(dirname "$ZL_E2E_DRIVER")/hotkeyholder.exe"
[[ -f "$holder" ]] || zl_fail "hotkeyholder.exe is not built beside zldriver.exe"
zl_wine "$holder" 6 0x54 120 >"$ZL_E2E_WORK/holder.out" 2>&1 &
echo $! >>"$ZL_E2E_WORK/pids"
# The recorded pid is the shell around wine, not the Windows process: end the holder by its name, or
# it would hold Ctrl+Shift+T over the cases that follow.
trap 'rc=$?; set +e; zl_wine taskkill /f /im hotkeyholder.exe >/dev/null 2>&1 </dev/null; (exit $rc); _zl_case_exit' EXIT
sleep 1
zl_start_program refused
pid=$ZL_LAST_PID
box=$(drvq find-text "could not be activated" 30000) || zl_fail "no message about the refused Ctrl+Shift+T"
windows | grep -q "Ctrl+Shift+T" || zl_fail "the message does not name Ctrl+Shift+T"
zl_shot refused-message
drv press-button "$box" OK >/dev/null || zl_fail "the message has no OK button"
main=$(zl_wait_window "$pid" TfrmMain 30) || zl_fail "the program did not go on after the message"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show after the message"
drv close "$main" >/dev/null || true
zl_wait_exit "$pid" 30 || zl_fail "the second run did not end"
zl_note "Ctrl+Shift+D, R and T acted ($delivery); a held Ctrl+Shift+T was reported at start"
