#!/usr/bin/env bash
# A power loss in the middle of Clean Desktop, simulated by killing the guard and then the program: the
# journal of the changes stays behind. The next start gives the desktop back before it takes its
# snapshot, so the taskbar and Start are back while it runs, and its exit leaves the desktop as it was
# before the first run. Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zl_current_settings
# The fixture shell is what this case is about: without it the case fails, it never skips.
zl_need_fixture_shell
journal_key='HKCU\Software\zephLoom'

copies() { drvq processes zephLoom.exe || true; }
winpid() { windows | grep -m1 "^$1 " | sed -n 's/.* pid=\([0-9]*\)$/\1/p'; }
# (Read through a file: a wine call's output is never captured through a pipe.)
journal_there() { zl_wine reg query "$journal_key" /v DesktopJournal >"$ZL_E2E_WORK/journal.txt" 2>&1 </dev/null; }

zl_shell_desktop_is 1 || zl_fail "the fixture shell's icons, taskbar and Start button are not all shown before the start"
# An earlier case's program ended by force may have left the part its guard leaves to a next start.
if journal_there; then
  zl_note "removing a desktop journal an earlier case left"
  zl_wine_reg delete "$journal_key" /f || zl_fail "could not remove the journal an earlier case left"
fi
zl_start_program first
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain | tr -d '\r') || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
drv click --mouse "$main" "Clean Desktop" >/dev/null || zl_fail "the toolbar has no Clean Desktop button"
zl_poll 20 zl_shell_desktop_is 0 || zl_fail "Clean Desktop did not hide and disable the shell's icons, taskbar and Start"
journal_there || zl_fail "Clean Desktop wrote no desktop journal"

program=$(winpid "$main")
guard=$(copies | grep -vx "$program" || true)
[[ -n "$program" && $(wc -w <<<"$guard") == 1 ]] || zl_fail "no single guard beside the program (program $program, others: $guard)"
zl_wine taskkill /f /pid "$guard" >"$ZL_E2E_WORK/taskkill.log" 2>&1 </dev/null || zl_fail "could not end the guard $guard"
guard_gone() { ! copies | grep -qx "$guard"; }
zl_poll 10 guard_gone || zl_fail "the guard $guard did not end"
kill -9 "$pid"
zl_wait_exit "$pid" 10 || zl_fail "the program did not end on kill -9"
zl_shell_desktop_is 0 || zl_fail "without a guard something gave the desktop back before the next start"
journal_there || zl_fail "the journal did not stay behind"
zl_shot stranded

zl_start_program second
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain | tr -d '\r') || zl_fail "the next start created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar of the next start did not show"
zl_shell_desktop_is 1 || zl_fail "the next start did not give the desktop back before its snapshot"
journal_there && zl_fail "the next start left the old journal behind"
zl_shot next-start

menu_open() { windows | grep -q '^0x[0-9a-f]* class="#32768" .* visible=1'; }
drv click --mouse "$main" "zephLoom Menu" >/dev/null || zl_fail "the toolbar has no menu button"
zl_poll 10 menu_open || zl_fail "the menu button opened no popup menu"
drv menu-keys End Up Return >/dev/null || zl_fail "the open menu could not be reached"
zl_wait_exit "$pid" 30 || zl_fail "\"Exit Program\" did not end the program"
zl_poll 10 zl_shell_desktop_is 1 || zl_fail "the exit did not leave the desktop as it was before the first run"
journal_there && zl_fail "the exit left a desktop journal behind"
zl_note "the next start restored what the killed copy left, and its exit left the first desktop"
