#!/usr/bin/env bash
# A settings file that another program holds open without sharing is not taken for a missing one: the
# program starts (no first-run wizard), says once that it cannot use the file, logs it, and after its
# exit the file is byte for byte what it was; nothing is set aside or left beside it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
log="$ZL_E2E_PROG_DIR/zephLoom.error.log"
zl_current_settings
# Something of the user's that defaults would lose.
sed -i 's#</Configuration>#  <Options>\r\n    <FormVersion>0</FormVersion>\r\n    <chkStayOnTop_Checked>FALSE</chkStayOnTop_Checked>\r\n  </Options>\r\n</Configuration>#' "$cfg"
cp "$cfg" "$ZL_E2E_WORK/settings-before.xml"

wcfg=$(zl_wine winepath -w "$cfg" 2>/dev/null | tr -d '\r')
[[ -n "$wcfg" ]] || zl_fail "winepath gave no Windows path for the settings file"
# The holder's output goes through a file: a wine call's output is not captured through a pipe.
drv hold-file "$wcfg" 60000 >"$ZL_E2E_WORK/holder.out" 2>&1 &
holder=$!
echo "$holder" >>"$ZL_E2E_WORK/pids"
zl_poll 20 grep -q held "$ZL_E2E_WORK/holder.out" || zl_fail "the holder could not open the settings file"

zl_start_program program
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain | tr -d '\r') || zl_fail "the program created no TfrmMain window"
box=$(drv find-text "cannot use its settings file" 20000 | tr -d '\r') ||
  zl_fail "no message about the settings file that cannot be read"
zl_shot message
! drv find-text "first time configuration" 1000 >/dev/null 2>&1 || zl_fail "the first-run wizard came up"
drv press-button "$box" OK >/dev/null || zl_fail "the message has no OK button"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
zl_poll 10 grep -q "could not be read" "$log" || zl_fail "the error log does not tell of the unreadable file"

drv close "$main" >/dev/null || zl_fail "could not close the toolbar"
zl_wait_exit "$pid" 20 || zl_fail "the program did not end after its window was closed"
kill "$holder" 2>/dev/null || true
zl_wait_exit "$holder" 10 || kill -9 "$holder" 2>/dev/null || true

cmp -s "$cfg" "$ZL_E2E_WORK/settings-before.xml" ||
  zl_fail "the settings file changed: $(head -c 400 "$cfg" | tr '\r\n' '  ')"
for leftover in "$cfg.tmp" "$cfg.bad"; do
  [[ ! -e "$leftover" ]] || zl_fail "$(basename "$leftover") was left beside the settings"
done
zl_note "the held settings file is byte for byte as it was"
