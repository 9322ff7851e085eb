#!/usr/bin/env bash
# An error log left in the program's working folder by an earlier run is deleted at start.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

log="$ZL_E2E_PROG_DIR/zephLoom.error.log"
printf 'Exception EAccessViolation in an earlier run\r\n' >"$log"

# A settings file of this version: a normal start, not the first-run wizard.
zl_current_settings
zl_start_program program
pid=$ZL_LAST_PID
zl_wait_window "$pid" TfrmMain >/dev/null || zl_fail "the program created no TfrmMain window"
zl_poll 10 test ! -e "$log" || zl_fail "zephLoom.error.log is still in the working folder after the start"
zl_running "$pid" || zl_fail "the program ended"
zl_shot started
zl_note "zephLoom.error.log was deleted at start"
