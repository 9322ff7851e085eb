#!/usr/bin/env bash
# The advanced configuration dialog: the configuration button shows the toolbar's small
# configuration page, "Advanced" opens the dialog beside the toolbar, the tree shows each page
# (a screenshot of each), a General setting is changed and "Save Settings" writes it to
# zephLoomCfg.xml and closes the dialog.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
version=$(zl_program_version)
# A settings file of an earlier run of this version: a normal start, hints on.
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
  '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$version</LastVersion>" '  </Setup>' \
  '  <GeneralConfig>' '    <FormVersion>0</FormVersion>' \
  '    <chkHintBalloons_Checked>TRUE</chkHintBalloons_Checked>' '  </GeneralConfig>' \
  '</Configuration>' >"$cfg"

line_of() { grep -m1 "$1" <<<"$(windows)" || true; }
child() {  # child CLASS TEXT: the hwnd of the first child window of that class with that text
  line_of "class=\"$1\" text=\"$2\"" | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/'
}

zl_start_program program
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"

drv click "$main" "zephLoom Configuration" >/dev/null || zl_fail "the toolbar has no configuration button"
advanced=$(child Button Advanced)
[[ -n "$advanced" ]] || zl_fail "the toolbar has no \"Advanced\" button"
zl_poll 10 shown "$advanced" || zl_fail "the configuration button did not show the small configuration page"
zl_shot toolbar-config-page

drv click "$main" Advanced >/dev/null || zl_fail "\"Advanced\" could not be clicked"
dialog=$(drvq wait-window TfrmAdvSettings 10000) || zl_fail "no TfrmAdvSettings window"
zl_poll 10 shown "$dialog" || zl_fail "\"Advanced\" did not show the dialog"
[[ "$(line_of "^$dialog ")" == *'text="zephLoom Advanced Configuration"'* ]] ||
  zl_fail "the dialog's caption is not \"zephLoom Advanced Configuration\""

# Beside the toolbar: to its right, or to its left when it does not fit there.
read -r ml mt mr _ < <(drvq rect "$main")
read -r dl dt dr db < <(drvq rect "$dialog")
zl_note "toolbar $ml,$mt-$mr; dialog $dl,$dt-$dr,$db"
((dl == mr + 3 || dr == ml - 3)) || zl_fail "the dialog ($dl..$dr) is not beside the toolbar ($ml..$mr)"
((db - dt == 415)) || zl_fail "the dialog is $((db - dt)) pixels high, not 415"
zl_shot page-general

# Each page through the tree: a click on the first node, then the arrow key down the nodes.
tree=$(windows | sed -n "/^$dialog /,/^0x/p" | grep -m1 'class="SysTreeView32"' | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/' || true)
[[ -n "$tree" ]] || zl_fail "the dialog has no tree view"
read -r tl tt _ _ < <(drvq rect "$tree")
desktop=$(xdotool search --onlyvisible --name 'Wine desktop' | head -1)
[[ -n "$desktop" ]] && xdotool windowfocus --sync "$desktop" 2>/dev/null || true
xdotool mousemove $((tl + 40)) $((tt + 8)) click 1
page_of() {  # page_of CAPTION: the page window with that caption is the one showing
  local p
  p=$(child zephLoomPage "$1")
  [[ -n "$p" ]] && shown "$p"
}
zl_poll 5 page_of "General Settings" || zl_fail "a click on the first node did not show \"General Settings\""
declare -a visit=("Hotkeys" "Language" "Sets Configuration" "Set1" "Set2" "Set3" "Set4" "Set5"
  "Skin Style" "Clean Desktop" "Volume Control")
for node in "${visit[@]}"; do
  xdotool key Down
  case "$node" in
    Set[1-5]) page="Sets Configuration" ;;
    *) page="$node" ;;
  esac
  zl_poll 5 page_of "$page" || zl_fail "the node \"$node\" did not show the page \"$page\""
  [[ "$node" == Set[2-5] ]] || zl_shot "page-${node// /-}"
done

# Back to the first page; a General setting changed and saved.
xdotool mousemove $((tl + 40)) $((tt + 8)) click 1
zl_poll 5 page_of "General Settings" || zl_fail "the first node did not bring \"General Settings\" back"
save=$(child Button "Save Settings")
[[ -n "$save" ]] || zl_fail "the dialog has no \"Save Settings\" button"
[[ "$(line_of "^ *$save ")" == *"enabled=0"* ]] || zl_fail "\"Save Settings\" is enabled before any change"
save_enabled() { [[ "$(line_of "^ *$save ")" == *"enabled=1"* ]]; }
hints_saved() { grep -q $'^    <chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>\r$' "$cfg"; }
dialog_hidden() { ! shown "$dialog"; }
drv click "$dialog" "Enable Hints" >/dev/null || zl_fail "the dialog has no \"Enable Hints\" box"
zl_poll 5 save_enabled || zl_fail "changing \"Enable Hints\" did not enable \"Save Settings\""
zl_shot changed

drv click "$dialog" "Save Settings" >/dev/null || zl_fail "\"Save Settings\" could not be clicked"
zl_poll 10 hints_saved ||
  zl_fail "zephLoomCfg.xml does not hold chkHintBalloons_Checked FALSE: $(grep -a HintBalloons "$cfg")"
zl_poll 10 dialog_hidden || zl_fail "the dialog is still showing after \"Save Settings\""
zl_running "$ZL_LAST_PID" || zl_fail "the program ended"
zl_shot saved
zl_note "the dialog opened beside the toolbar, showed every page and saved the changed setting"
