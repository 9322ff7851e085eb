# shellcheck shell=bash
# tests/e2e/lib.sh: sourced by every case of tests/e2e/cases. The runner (tests/e2e/run) provides
# the Wine environment and these variables:
#   ZL_E2E_CASE      the case's name           ZL_E2E_PROG_DIR  its fresh program folder (zephLoom.exe)
#   ZL_E2E_WORK      its log folder            ZL_E2E_SHOTS     the screenshot folder
#   ZL_E2E_DRIVER    zldriver.exe              ZL_REPO_ROOT     the repository
# A case exits 0 when it passed; zl_fail and zl_skip end it otherwise. Every wait is a bounded poll.
set -euo pipefail

: "${ZL_E2E_CASE:?run the cases through tests/e2e/run}" "${WINEPREFIX:?run the cases through tests/e2e/run}"
# shellcheck source=scripts/lib/wine-env.sh
source "$ZL_REPO_ROOT/scripts/lib/wine-env.sh"

ZL_LAST_PID=

# drv COMMAND ARGS…: zldriver.exe (see tests/win/tools/zldriver/zldriver.cpp for the commands).
drv() { zl_wine "$ZL_E2E_DRIVER" "$@"; }

# drvq COMMAND ARGS…: the driver's output without the carriage returns Wine's console adds.
drvq() { drv "$@" | tr -d '\r'; }
# The driver's list of the top-level and child windows, a line each (empty when it fails).
windows() { drvq list || true; }
# shown / hidden WINDOW: whether the window (a class name or a handle) is visible, or not.
shown() { [[ "$(drvq visible "$1")" == 1 ]]; }
hidden() { [[ "$(drvq visible "$1")" == 0 ]]; }

zl_fail() { echo "FAIL: $*"; exit 1; }
zl_skip() { echo "SKIP: $*"; exit 77; }
zl_note() { echo "-- $*"; }

# zl_start_program LABEL: starts the program folder's zephLoom.exe in the background with the
# folder as working directory; its pid is in ZL_LAST_PID, its output in $ZL_E2E_WORK/LABEL.out.
# (Not for use inside $(…): the capture would wait for the program.)
zl_start_program() {
  local label="${1:?usage: zl_start_program LABEL}"
  (cd "$ZL_E2E_PROG_DIR" && exec wine ./zephLoom.exe) >"$ZL_E2E_WORK/$label.out" 2>&1 &
  ZL_LAST_PID=$!
  echo "$ZL_LAST_PID" >>"$ZL_E2E_WORK/pids"
  zl_note "started $label: pid $ZL_LAST_PID in $ZL_E2E_PROG_DIR"
}

zl_running() { kill -0 "$1" 2>/dev/null; }

# zl_program_version: the program's major.minor.release, from CMakeLists.txt.
zl_program_version() {
  local v
  v=$(sed -n 's/^set(ZL_VERSION_\(MAJOR\|MINOR\|RELEASE\) \([0-9]*\))$/\2/p' "$ZL_REPO_ROOT/CMakeLists.txt" | paste -sd.)
  [[ "$v" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || zl_fail "could not read the program's version from CMakeLists.txt"
  echo "$v"
}

# zl_current_settings: a settings file that this version's first-run wizard completed, in the program
# folder, so that the program starts normally instead of showing the wizard.
zl_current_settings() {
  local v
  v=$(zl_program_version) || exit 1
  printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
    '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$v</LastVersion>" '  </Setup>' \
    '</Configuration>' >"$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
}

# zl_poll SECONDS COMMAND…: runs COMMAND every 0.1 s until it succeeds or SECONDS have passed.
zl_poll() {
  local limit=$(($1 * 10)) i
  shift
  for ((i = 0; i <= limit; i++)); do
    "$@" && return 0
    ((i < limit)) && sleep 0.1
  done
  return 1
}

# zl_wait_window PID CLASS [SECONDS]: prints the hwnd of a top-level window of CLASS once it exists
# (hidden ones count). Gives up at once when the process PID ends first (a crash, a refusal),
# otherwise after SECONDS (default 30).
zl_wait_window() {
  local pid="$1" cls="$2" limit="${3:-30}" t0=$SECONDS
  while ((SECONDS - t0 < limit)); do
    drv wait-window "$cls" 1000 2>/dev/null && return 0
    if ! zl_running "$pid"; then
      echo "-- pid $pid ended before a $cls window appeared" >&2
      return 1
    fi
  done
  return 1
}

_zl_exited() { ! zl_running "$1"; }
# zl_wait_exit PID SECONDS: whether the process ended within SECONDS.
zl_wait_exit() { zl_poll "$2" _zl_exited "$1"; }

# zl_shot LABEL: a screenshot of the whole Wine desktop, build/e2e-shots/<case>-LABEL.png.
zl_shot() {
  local file="$ZL_E2E_SHOTS/$ZL_E2E_CASE-$1.png"
  if import -window root "$file" 2>/dev/null; then
    zl_note "screenshot $file"
  else
    zl_note "screenshot $file failed"
  fi
}

# zl_need_fixture_shell: the fixture shell's process (it owns the desktop window Progman) in
# ZL_SHELL_PID. A case that needs the shell and cannot have it fails: it would prove nothing.
zl_need_fixture_shell() {
  local progman
  progman=$(windows | grep -m1 '^0x[0-9a-f]* class="Progman"' || true)
  [[ -n "$progman" ]] || zl_fail "the fixture shell is not running (see fixtureshell.log of the run), so this case cannot run"
  ZL_SHELL_PID=${progman##*pid=}
}

# child CLASS TEXT: the hwnd of the first child window of that class with that text.
child() {
  grep -m1 "class=\"$1\" text=\"$2\"" <<<"$(windows)" | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/' || true
}
# crop HWND FILE: the window's rectangle from a screenshot of the desktop.
crop() {
  local l t r b
  read -r l t r b < <(drvq rect "$1")
  ((r > l && b > t)) || return 1
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "$2" 2>/dev/null
}

# zl_open_advanced_dialog: starts the program with the current settings and opens the advanced
# dialog from the toolbar's configuration page, as a user does; leaves the toolbar's hwnd in main and
# the dialog's in dialog.
zl_open_advanced_dialog() {
  zl_current_settings
  zl_start_program program
  main=$(zl_wait_window "$ZL_LAST_PID" TfrmMain 30) || zl_fail "the program created no toolbar"
  zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
  drv click "$main" "zephLoom Configuration" >/dev/null || zl_fail "the toolbar has no configuration button"
  zl_poll 10 shown "$(child Button Advanced)" || zl_fail "no \"Advanced\" button"
  drv click "$main" Advanced >/dev/null || zl_fail "\"Advanced\" could not be clicked"
  dialog=$(drvq wait-window TfrmAdvSettings 10000) || zl_fail "no dialog"
  zl_poll 10 shown "$dialog" || zl_fail "the dialog did not show"
}

# zl_shell_desktop_is 0|1: from one window list, the fixture shell's icons, taskbar and Start hidden
# and the taskbar disabled (0), or all shown and enabled (1). Needs zl_need_fixture_shell first.
zl_shell_desktop_is() {
  local list want
  list=$(windows | grep "pid=$ZL_SHELL_PID\b")
  want="visible=$1 enabled=$1"
  grep -q "class=\"SysListView32\" text=\"FolderView\" visible=$1 " <<<"$list" &&
    grep -q "class=\"Shell_TrayWnd\" text=\"\" $want " <<<"$list" &&
    grep -q "class=\"Button\" text=\"Start\" visible=$1 enabled=1 " <<<"$list"
}

# zl_shell_state CLASS [TEXT]: the visibility (1 or 0) of the fixture shell's window of that class,
# or "missing".
zl_shell_state() {
  local line
  line=$(windows | grep "class=\"$1\"${2:+ text=\"$2\"}" | grep -m1 "pid=$ZL_SHELL_PID\b" || true)
  [[ -n "$line" ]] || { echo missing; return; }
  [[ "$line" == *" visible=1 "* ]] && echo 1 || echo 0
}

# zl_stop_copies: closes the copies of the program that the program itself started (not children of
# the case, so zl_stop_programs does not know them): by their window, by taskkill when they do not close.
zl_stop_copies() {
  local i
  for ((i = 0; i < 5; i++)); do
    drv close TfrmMain >/dev/null 2>&1 || return 0
    drv wait-gone TfrmMain 10000 >/dev/null 2>&1 && continue
    zl_wine taskkill /f /im zephLoom.exe >/dev/null 2>&1 </dev/null
  done
}

# Ends the programs this case started: politely first, by force after a bound.
zl_stop_programs() {
  local pid
  [[ -f "$ZL_E2E_WORK/pids" ]] || return 0
  while read -r pid; do
    zl_running "$pid" || continue
    kill "$pid" 2>/dev/null || true
    zl_wait_exit "$pid" 5 || kill -9 "$pid" 2>/dev/null || true
  done <"$ZL_E2E_WORK/pids"
  rm -f "$ZL_E2E_WORK/pids"
}

_zl_case_exit() {
  local rc=$?
  set +e
  if ((rc != 0 && rc != 77)); then
    zl_shot failed
    drv list >"$ZL_E2E_WORK/windows-at-failure.txt" 2>&1
    zl_note "windows at the failure: $ZL_E2E_WORK/windows-at-failure.txt"
  fi
  zl_stop_programs
  exit "$rc"
}
trap _zl_case_exit EXIT
trap 'exit 143' INT TERM
