#!/usr/bin/env bash
# Clean Desktop, then the program killed hard: its guard gives the fixture shell's taskbar and Start
# button back visible and enabled, and its desktop icons, at once, and then ends too. Needs the
# fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zl_current_settings
# The fixture shell is what this case is about: without it the case fails, it never skips.
zl_need_fixture_shell
copies() { drvq processes zephLoom.exe || true; }
none_left() { [[ -z "$(copies)" ]]; }

zl_shell_desktop_is 1 || zl_fail "the fixture shell's icons, taskbar and Start button are not all shown before the start"
zl_start_program program
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain | tr -d '\r') || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
# The program and its guard.
(($(copies | wc -l) == 2)) || zl_fail "expected the program and its guard, found: $(copies | paste -sd' ')"

drv click --mouse "$main" "Clean Desktop" >/dev/null || zl_fail "the toolbar has no Clean Desktop button"
zl_poll 20 zl_shell_desktop_is 0 || zl_fail "Clean Desktop did not hide and disable the shell's icons, taskbar and Start"
zl_shot clean-desktop

kill -9 "$pid"
zl_wait_exit "$pid" 10 || zl_fail "the program did not end on kill -9"
zl_note "killed the program (pid $pid)"
# Polled at most 20 times, about 2 s on an idle machine.
zl_poll 2 zl_shell_desktop_is 1 || zl_fail "the guard did not give the shell's icons, taskbar and Start button back"
zl_poll 10 none_left || zl_fail "a copy of the program is still running: $(copies | paste -sd' ')"
zl_shot after-kill
zl_note "after kill -9 the guard gave the desktop back and ended"
