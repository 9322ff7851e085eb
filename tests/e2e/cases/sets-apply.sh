#!/usr/bin/env bash
# A set applied from the toolbar's Sets tab and from its hotkey: the set (named, active, hiding the
# icons and the taskbar, opening a text file, Ctrl+Shift+1) is written into zephLoomCfg.xml before the
# start; its button carries the name; a click hides the fixture shell's icons, taskbar and Start
# button, opens the file in the program associated with it (an .ini file: Wine's notepad; Wine's
# registry associates no .txt), and the toolbar collapses. After Ctrl+Shift+R has brought the desktop
# back, Ctrl+Shift+1 applies the set again. Needs the fixture shell.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
version=$(zl_program_version)
# A file whose folder name has a blank, so that only a quoted path reaches notepad whole.
mkdir -p "$ZL_E2E_PROG_DIR/set files"
printf 'zephLoom set file\r\n' >"$ZL_E2E_PROG_DIR/set files/notes for set.ini"
doc=$(zl_wine winepath -w "$ZL_E2E_PROG_DIR/set files/notes for set.ini" 2>/dev/null | tr -d '\r')
[[ "$doc" == *'notes for set.ini' ]] || zl_fail "no Windows path for the text file (got '$doc')"
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
  '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$version</LastVersion>" '  </Setup>' \
  '  <Sets_Configuration>' '    <FormVersion>0</FormVersion>' \
  '    <btnNameSet1>Reading</btnNameSet1>' '    <chkActivateSet1>1</chkActivateSet1>' \
  "    <edtFilenameSet1>$doc</edtFilenameSet1>" \
  '    <chkHideIconsSet1>1</chkHideIconsSet1>' '    <chkHideTaskbarSet1>1</chkHideTaskbarSet1>' \
  '    <hkHotkeySet1>24625</hkHotkeySet1>' \
  '  </Sets_Configuration>' '</Configuration>' >"$cfg"

zl_need_fixture_shell
shellpid=$ZL_SHELL_PID
# state_in LIST CLASS [TEXT]: the visibility (1 or 0) of the shell's window of that class in a listing.
state_in() {
  local line
  line=$(grep "class=\"$2\"${3:+ text=\"$3\"}" <<<"$1" | grep -m1 "pid=$shellpid\b" || true)
  [[ -n "$line" ]] || { echo missing; return; }
  [[ "$line" == *" visible=1 "* ]] && echo 1 || echo 0
}
shell_state() {  # icons, taskbar, Start: "1 1 1" all shown, "0 0 0" all hidden (one listing)
  local list
  list=$(windows)
  echo "$(state_in "$list" SysListView32 FolderView) $(state_in "$list" Shell_TrayWnd) $(state_in "$list" Button Start)"
}
shell_is() { [[ "$(shell_state)" == "$1 $1 $1" ]]; }
collapsed() {
  local l t r b
  read -r l t r b < <(drvq rect "$main")
  ((b - t == 20))
}

shell_is 1 || zl_fail "the fixture shell's icons, taskbar and Start button are not all shown before the start"
zl_start_program program
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"

drv select-tab "$main" 1 >/dev/null || zl_fail "the toolbar's Sets tab could not be selected"
zl_shot sets-tab
drv click --mouse "$main" Reading >/dev/null || zl_fail "the toolbar has no button named after the set \"Reading\""
zl_poll 20 shell_is 0 || zl_fail "the set left icons, taskbar, Start at $(shell_state) (1 shown, 0 hidden)"
# The program associated with text files shows the set's file (its title names the file).
np=$(drvq find-text "notes for set" 30000) ||
  { zl_shot no-editor; zl_fail "no window of the program associated with text files shows the set's file"; }
opened=$(windows | grep -m1 "^$np " || true)
zl_note "opened: $opened"
# Not the program's own failure message, which names the file too.
[[ "$opened" == *'class="Notepad"'* ]] || { zl_shot not-opened; zl_fail "the set's file did not open in notepad: $opened"; }
zl_poll 10 collapsed || zl_fail "the toolbar did not collapse after the set launched its file"
zl_shot applied
# The editor is the set's doing, not the fixture's: close it again.
drv close "$np" >/dev/null || true
drv wait-gone "$np" 10000 >/dev/null 2>&1 || true

# The keys on the keyboard (xdotool on the Wine desktop's X window), or the message the system would
# post for them (registration ids in table order: D 1, T 2, M 3, the set 4, R 5).
x_window=
if command -v xdotool >/dev/null; then
  x_window=$(xdotool search --onlyvisible --name 'Wine desktop' 2>/dev/null | head -1 || true)
fi
press() {
  if [[ -n "$x_window" ]]; then
    xdotool windowfocus "$x_window" 2>/dev/null || true
    timeout 10 xdotool key --clearmodifiers "$1" || zl_fail "xdotool could not type $1"
  else
    drv hotkey TfrmAdvSettings "$2" 6 "$3" >/dev/null || zl_fail "no dialog window to post $1 to"
  fi
}
press ctrl+shift+r 5 0x52
zl_poll 20 shell_is 1 || zl_fail "Ctrl+Shift+R left icons, taskbar, Start at $(shell_state)"
press ctrl+shift+1 4 0x31
zl_poll 20 shell_is 0 || zl_fail "the set's hotkey left icons, taskbar, Start at $(shell_state)"
np=$(drvq find-text "notes for set" 30000) || zl_fail "the set's hotkey did not open its file"
zl_shot applied-by-hotkey
drv close "$np" >/dev/null || true
zl_note "the set hid the shell's icons, taskbar and Start button and opened its file, from its button and its hotkey"
