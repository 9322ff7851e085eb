#!/usr/bin/env bash
# A failure in a handler goes to zephLoom.error.log and the program keeps running: with the shell's
# "HideIcons" value of the wrong type (a string), reading the icons' state after a click on the Icons
# button fails. The log gets its six header lines once and then the failure's text with its stack.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

adv='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Advanced'
log="$ZL_E2E_PROG_DIR/zephLoom.error.log"

# The prefix is shared by every case: the value goes back to how it was, whatever happens here.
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
trap 'rc=$?; set +e; restore_value; (exit $rc); _zl_case_exit' EXIT


version=$(sed -n 's/^set(ZL_VERSION_\(MAJOR\|MINOR\|RELEASE\) \([0-9]*\))$/\2/p' "$ZL_REPO_ROOT/CMakeLists.txt" |
  paste -sd.)
build=$(sed -n 's/^set(ZL_VERSION_BUILD \([0-9]*\))$/\1/p' "$ZL_REPO_ROOT/CMakeLists.txt")
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ && -n "$build" ]] || zl_fail "could not read the version from CMakeLists.txt"
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
  '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$version</LastVersion>" '  </Setup>' \
  '</Configuration>' >"$ZL_E2E_PROG_DIR/zephLoomCfg.xml"

zl_start_program program
pid=$ZL_LAST_PID
main=$(zl_wait_window "$pid" TfrmMain | tr -d '\r') || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
[[ ! -e "$log" ]] || zl_fail "a start without failures left an error log: $(head -c 400 "$log")"

zl_wine_reg add "$adv" /v HideIcons /t REG_SZ /d x /f || zl_fail "could not write the HideIcons fixture"
drv click --mouse "$main" Icons >/dev/null || zl_fail "the toolbar has no Icons button"
zl_poll 20 test -s "$log" || zl_fail "no zephLoom.error.log after the failing Icons operation"
restore_value
zl_shot after-failure

zl_running "$pid" || zl_fail "the program ended after the failure"
drv visible "$main" >/dev/null || zl_fail "the toolbar window is gone after the failure"
cp "$log" "$ZL_E2E_WORK/zephLoom.error.log"

mapfile -t lines < <(sed 's/\r$//' "$log")
line() { printf '%s' "${lines[$1]}"; }
[[ "$(line 0)" == "zephLoom Error Log" ]] || zl_fail "line 1 is \"$(line 0)\""
[[ "$(line 1)" =~ ^Date:\ .*[0-9].*\ .*[0-9]:[0-9][0-9] ]] || zl_fail "line 2 is \"$(line 1)\""
[[ "$(line 2)" == "zephLoom Version: $version.$build" ]] || zl_fail "line 3 is \"$(line 2)\""
rule=$(printf -- '-%.0s' {1..54})
[[ "$(line 3)" == "$rule" && "$(line 5)" == "$rule" ]] || zl_fail "lines 4 and 6 are not the 54 hyphens"
# Line 5 holds a lone carriage return between the bitness and the version.
os_line=$(sed -n '5p' "$log" | od -An -c | tr -s ' ' | tr -d '\n')
[[ "$os_line" == *"6 4 B i t \r V e r s i o n"* ]] || zl_fail "line 5 is not \"OS Product: … 64Bit\\r  Version …\": $os_line"
[[ "$(line 4)" =~ ^OS\ Product:\ .+\ 64Bit.+\ \ Version\ [0-9]+\.[0-9]+\.[0-9]+ ]] || zl_fail "line 5 is \"$(line 4)\""
[[ "$(grep -c 'zephLoom Error Log' "$log")" == 1 ]] || zl_fail "the header was written more than once"
grep -q "^Invalid data type for 'HideIcons'" <<<"$(sed 's/\r$//' "$log")" ||
  zl_fail "the log does not name the failure: $(sed -n '7,9p' "$log")"
grep -q ' zephLoom\.exe+0x' "$log" || zl_fail "the failure's stack names no frame of zephLoom.exe"
# Every line ends with CR LF, except the system line's lone CR inside line 5.
[[ "$(tr -cd '\n' <"$log" | wc -c)" == "$(grep -c $'\r$' "$log")" ]] || zl_fail "a line of the log does not end with CR LF"
zl_note "the failure was logged with its stack and the program kept running"
