#!/usr/bin/env bash
# A first start in an empty folder shows the first-run wizard and nothing else of the program; Next,
# "I accept the agreement", Next write a complete zephLoomCfg.xml; Finish ends the program and a new
# copy starts normally with its toolbar. Screenshots of the three wizard pages, then of the four pages
# of the new copy's about box.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
version=$(zl_program_version) || exit 1

line_of() { grep -m1 -- "$1" <<<"$(windows)" || true; }
winpid() { local all; all=$(drvq list); grep -m1 "^$1 " <<<"$all" | sed -n 's/.* pid=\([0-9]*\)$/\1/p'; }
trap 'rc=$?; set +e; zl_stop_copies; (exit $rc); _zl_case_exit' EXIT

[[ ! -e "$cfg" ]] || zl_fail "the program folder is not empty"
zl_start_program first
pid=$ZL_LAST_PID
wizard=$(zl_wait_window "$pid" TfrmAbout | tr -d '\r') || zl_fail "the program created no TfrmAbout window"
zl_poll 20 shown "$wizard" || zl_fail "the wizard did not show"
# The wizard's controls, found once in its own window (listing every window is slow under Wine).
all=$(windows | sed -n "/^$wizard /,/^0x/p")
hwnd_of() { grep -m1 -- "$1" <<<"$all" | sed 's/^ *\(0x[0-9a-f]*\) .*/\1/' || true; }
next=$(hwnd_of 'class="Button" text="Next >"')
cancel=$(hwnd_of 'class="Button" text="Cancel"')
[[ -n "$next" && -n "$cancel" ]] || zl_fail "the wizard lacks Next or Cancel"
# A page's controls get their windows when the page first shows: look again once it should.
showing() { all=$(windows | sed -n "/^$1 /,/^0x/p"); found=$(hwnd_of "$2"); [[ -n "$found" ]] && shown "$found"; }
[[ "$(grep -m1 "^ *$next " <<<"$all")" == *" visible=1 "* ]] || zl_fail "the first page does not show \"Next >\""
grep -q 'class="ComboBox"' <<<"$all" || zl_fail "the first page shows no language list"
# It is the dialog's own list, moved here: its window belongs to the wizard's now, and the dialog
# holds no second one.
[[ "$(grep -c 'class="ComboBox"' <<<"$all")" == 1 ]] || zl_fail "the first page shows more than one language list"
main=$(drvq wait-window TfrmMain 5000) || zl_fail "no TfrmMain window"
! shown "$main" || zl_fail "the toolbar shows while the wizard runs"
[[ ! -e "$cfg" ]] || zl_fail "the wizard wrote zephLoomCfg.xml before its last page"
zl_shot wizard-language

enabled() { [[ "$(line_of "^ *$1 ")" == *"enabled=1"* ]]; }
drv click "$wizard" "Next >" >/dev/null || zl_fail "\"Next >\" could not be clicked"
zl_poll 10 showing "$wizard" 'class="Button" text="I accept the agreement"' ||
  zl_fail "Next did not show the licence page with \"I accept the agreement\""
enabled "$next" && zl_fail "Next is enabled before the agreement was accepted"
zl_shot wizard-licence

# The licence is taller than its box, which scrolls it: its bar's "page down" moves the text up, and
# so does the mouse wheel over the box.
all=$(windows | sed -n "/^$wizard /,/^0x/p")
licence=$(hwnd_of 'class="Static" text="zephLoom Freeware Licence')
[[ -n "$licence" ]] || zl_fail "the licence page shows no licence text"
# The box is the window one level above the text.
box=$(awk -v want="$licence" '{ match($0, /^ */); depth = RLENGTH; id = $1; at[depth] = id
  if (id == want) { print at[depth - 2]; exit } }' <<<"$all")
[[ -n "$box" ]] || zl_fail "the licence text sits in no box"
text_top() { drvq rect "$licence" | awk '{ print $2 }'; }
top0=$(text_top)
drv post "$box" 0x115 3 0 >/dev/null || zl_fail "the licence box took no scroll message"
moved_up() { local t; t=$(text_top); [[ -n "$t" && "$t" -lt "$1" ]]; }
zl_poll 10 moved_up "$top0" || zl_fail "the licence box's scroll bar did not scroll the licence"
zl_shot wizard-licence-scrolled
top1=$(text_top)
read -r bl bt br bb < <(drvq rect "$box")
xdotool mousemove $(((bl + br) / 2 - 20)) $(((bt + bb) / 2)) click 5 2>/dev/null || true
if zl_poll 5 moved_up "$top1"; then
  zl_note "the mouse wheel scrolled the licence further"
else
  zl_note "the mouse wheel did not reach the licence box (the text stayed at $top1)"
fi
drv post "$box" 0x115 6 0 >/dev/null || true

drv click "$wizard" "I accept the agreement" >/dev/null || zl_fail "the licence page has no \"I accept the agreement\""
zl_poll 10 enabled "$next" || zl_fail "accepting the agreement did not enable Next"
drv click "$wizard" "Next >" >/dev/null || zl_fail "\"Next >\" could not be clicked on the licence page"
zl_poll 10 test -s "$cfg" || zl_fail "the last page wrote no zephLoomCfg.xml"
finish_shown() { [[ "$(line_of "^ *$cancel ")" == *'text="Finish" visible=1 '* ]]; }
zl_poll 10 finish_shown || zl_fail "the last page does not show \"Finish\""
cp "$cfg" "$ZL_E2E_WORK/zephLoomCfg-wizard.xml"
for part in '<Setup>' '<Options>' '<GeneralConfig>' '<Sets_Configuration>' '<SkinConfig>' \
  "<LastVersion>$version</LastVersion>" '<Autostart>FALSE</Autostart>' '<cmbLanguages_ItemIndex>0</cmbLanguages_ItemIndex>' \
  '<btnNameSet4>...</btnNameSet4>' '<edthkCleanDesktop_HotKey>24644</edthkCleanDesktop_HotKey>'; do
  grep -qF -- "$part" "$cfg" || zl_fail "zephLoomCfg.xml lacks $part"
done
head -c 62 "$cfg" | grep -qF '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' ||
  zl_fail "zephLoomCfg.xml does not begin with the XML declaration"
zl_shot wizard-complete

first=$(winpid "$main")
drv click "$wizard" "Finish" >/dev/null || zl_fail "\"Finish\" could not be clicked"
zl_wait_exit "$pid" 30 || zl_fail "Finish did not end the wizard's copy"
new_copy() {
  local w p
  w=$(drvq wait-window TfrmMain 1000 2>/dev/null) || return 1
  p=$(winpid "$w")
  [[ -n "$p" && "$p" != "$first" ]] || return 1
  shown "$w"
}
zl_poll 40 new_copy || zl_fail "no new copy of the program showed its toolbar after Finish"
main=$(drvq wait-window TfrmMain 1000)
# The about box's window is made when it first shows: a normal start has none, or a hidden one.
about=$(drvq wait-window TfrmAbout 1000 || true)
[[ -z "$about" ]] || ! shown "$about" || zl_fail "the new copy showed the wizard again"
zl_shot relaunched

# The new copy's about box and each of its four pages. (It closes by itself 18 s after the pointer
# was last over it.)
drv click "$main" "About zephLoom" >/dev/null || zl_fail "the toolbar has no About button"
about_shown() { about=$(drvq wait-window TfrmAbout 100) && shown "$about"; }
zl_poll 10 about_shown || zl_fail "the About button did not show the about box"
# The pointer over the box keeps it from closing by itself while the pages are looked at.
read -r al at ar ab < <(drvq rect "$about")
xdotool mousemove $(((al + ar) / 2)) $(((at + ab) / 2)) 2>/dev/null || true
zl_shot about-page-1
all=$(windows | sed -n "/^$about /,/^0x/p")
# The about panel (the parent of "&OK"), whose tab control is the about box's page set.
panel=$(awk '/^  0x/ { p = $1 } /^    0x.* text="&OK"/ { print p; exit }' <<<"$all")
[[ -n "$panel" ]] || zl_fail "the about box has no panel with \"&OK\""
page=1
for caption in "License" "Credits" "System Info"; do
  drv select-tab "$panel" "$page" >/dev/null || zl_fail "the about box's tabs could not be selected"
  zl_poll 5 showing "$about" "class=\"zephLoomPage\" text=\"$caption\"" ||
    zl_fail "the tab did not show the page \"$caption\""
  page=$((page + 1))
  zl_shot "about-page-$page"
done
drv click "$about" "&OK" >/dev/null || zl_fail "\"&OK\" could not be clicked"
about_hidden() { ! shown "$about"; }
zl_poll 10 about_hidden || zl_fail "\"&OK\" did not close the about box"
grep -qF "<LastVersion>$version</LastVersion>" "$cfg" || zl_fail "closing the about box lost LastVersion"
zl_note "the wizard wrote the configuration, and the new copy started normally and showed its about box"
