#!/usr/bin/env bash
# The toolbar called up by its hotkey takes the keyboard: another program's window is the foreground
# window when Ctrl+Shift+T shows the hidden toolbar, and afterwards the toolbar is the foreground
# window, not only the top one. Keys go in through xdotool on the Wine desktop's X window; where no X
# window takes them, WM_HOTKEY is posted to the dialog (the toggle hotkey registers second: id 2).
# Wine keeps no foreground lock (a window that is shown or raised takes the foreground there anyway),
# so this case guards what the user sees under Wine; the lock of Windows itself is the unit tests'.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zl_current_settings
bare="$(dirname "$ZL_E2E_DRIVER")/barewindow.exe"
[[ -f "$bare" ]] || zl_fail "barewindow.exe is not built beside zldriver.exe"

x_window=
if command -v xdotool >/dev/null; then
  x_window=$(xdotool search --onlyvisible --name 'Wine desktop' 2>/dev/null | head -1 || true)
fi
delivery=posted
[[ -n "$x_window" ]] && delivery=xdotool
# The X focus is put on the desktop once, before the other program takes the foreground: focusing
# it again between the steps could move the foreground itself.
[[ "$delivery" == xdotool ]] && { timeout 10 xdotool windowfocus --sync "$x_window" 2>/dev/null || true; }
press_toggle() {
  if [[ "$delivery" == xdotool ]]; then
    timeout 10 xdotool key --clearmodifiers ctrl+shift+t || zl_fail "xdotool could not type Ctrl+Shift+T"
  else
    drv hotkey TfrmAdvSettings 2 6 0x54 >/dev/null || zl_fail "no dialog window to post Ctrl+Shift+T to"
  fi
}
zl_note "keys delivered by: $delivery${x_window:+ (X window $x_window)}"

foreground() { drvq foreground; }
foreground_is() { [[ "$(foreground)" == *" class=\"$1\""* ]]; }

zl_start_program program
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain 30) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
zl_wait_window "$pid" TfrmAdvSettings 10 >/dev/null || zl_fail "the program created no dialog window"

press_toggle
zl_poll 10 hidden "$main" || zl_fail "Ctrl+Shift+T did not hide the toolbar"

# Another program's window comes up and takes the foreground.
zl_wine "$bare" >"$ZL_E2E_WORK/barewindow.out" 2>&1 &
echo $! >>"$ZL_E2E_WORK/pids"
trap 'rc=$?; set +e; zl_wine taskkill /f /im barewindow.exe >/dev/null 2>&1 </dev/null; (exit $rc); _zl_case_exit' EXIT
drv wait-window ZlBareWindow 20000 >/dev/null || zl_fail "the other program's window did not appear"
zl_poll 10 foreground_is ZlBareWindow ||
  zl_fail "the other program's window did not take the foreground (the foreground is $(foreground))"

press_toggle
zl_poll 10 shown "$main" || zl_fail "Ctrl+Shift+T again did not show the toolbar"
zl_poll 10 foreground_is TfrmMain ||
  zl_fail "after Ctrl+Shift+T the foreground window is $(foreground), not the toolbar $main"
[[ "$(foreground)" == "$main "* ]] || zl_fail "the foreground window $(foreground) is not the toolbar $main"
zl_shot toolbar-in-front

drv close "$main" >/dev/null || zl_fail "could not close the toolbar"
zl_wait_exit "$pid" 30 || zl_fail "the program did not end after its toolbar was closed"
zl_note "after Ctrl+Shift+T ($delivery) the toolbar $main is the foreground window"
