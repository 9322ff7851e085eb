#!/usr/bin/env bash
# With the hidden option "Re-launch zephLoom if an error occurs." on, a failure in a handler starts a
# new copy of the program and ends the old one at once; no error log is written.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

adv='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Advanced'
log="$ZL_E2E_PROG_DIR/zephLoom.error.log"

had_value=0
# (Read through a file: a wine call's output is never captured through a pipe.)
zl_wine reg query "$adv" /v HideIcons >"$ZL_E2E_WORK/hideicons-before.txt" 2>&1 </dev/null || true
old_value=$(tr -d '\r' <"$ZL_E2E_WORK/hideicons-before.txt" | sed -n 's/^ *HideIcons *REG_DWORD *\(0x[0-9a-f]*\)$/\1/p')
[[ -n "$old_value" ]] && had_value=1
restored=0
restore_value() {
  ((restored)) && return 0
  restored=1
  if ((had_value)); then
    zl_wine_reg add "$adv" /v HideIcons /t REG_DWORD /d "$((old_value))" /f
  else
    zl_wine_reg delete "$adv" /v HideIcons /f || true
  fi
}
trap 'rc=$?; set +e; restore_value; zl_stop_copies; (exit $rc); _zl_case_exit' EXIT


version=$(zl_program_version)
cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
  '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$version</LastVersion>" '  </Setup>' \
  '  <GeneralConfig>' '    <FormVersion>0</FormVersion>' \
  '    <chkRestartOnError_Checked>TRUE</chkRestartOnError_Checked>' '  </GeneralConfig>' \
  '</Configuration>' >"$cfg"
cp "$cfg" "$ZL_E2E_WORK/settings-before.xml"

zl_start_program program
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain | tr -d '\r') || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
winpid() { local all; all=$(drvq list); grep -m1 "^$1 " <<<"$all" | sed -n 's/.* pid=\([0-9]*\)$/\1/p'; }
first=$(winpid "$main")
[[ -n "$first" ]] || zl_fail "the toolbar's process id could not be read"
zl_note "first copy: window $main, Windows process $first"

zl_wine_reg add "$adv" /v HideIcons /t REG_SZ /d x /f || zl_fail "could not write the HideIcons fixture"
# The toolbar reads the value when the desktop state is next refreshed (any message) or when Icons is
# clicked, whichever comes first: either is a failure in a handler. The click may find the window gone.
drv click --mouse "$main" Icons >/dev/null 2>&1 || zl_note "the copy failed before the click"
zl_wait_exit "$pid" 30 || zl_fail "the failing copy did not end"
# The new copy would fail the same way: the value is mended as soon as the old copy has gone.
restore_value

new_copy() {
  local w p
  w=$(drvq wait-window TfrmMain 1000 2>/dev/null) || return 1
  p=$(winpid "$w")
  [[ -n "$p" && "$p" != "$first" ]] || return 1
  shown "$w"
}
zl_poll 40 new_copy || zl_fail "no new copy of the program showed its toolbar"
second=$(drvq wait-window TfrmMain 1000)
zl_note "new copy: window $second, Windows process $(winpid "$second")"
zl_shot relaunched

[[ ! -e "$log" ]] || zl_fail "the relaunch wrote an error log: $(head -c 400 "$log")"
cmp -s "$cfg" "$ZL_E2E_WORK/settings-before.xml" || zl_fail "the failing copy wrote the settings file"
# The new copy is still the one running (no further failure replaced it).
[[ "$(drvq wait-window TfrmMain 1000)" == "$second" ]] && new_copy || zl_fail "the new copy did not keep running"
zl_note "the failing copy ended and a new copy took its place"
