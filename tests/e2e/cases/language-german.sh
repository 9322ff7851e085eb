#!/usr/bin/env bash
# The German catalogue inside zephLoom.exe: with the stored language 1 (German in the list as
# shipped) the toolbar and the advanced configuration dialog come up in German. A screenshot of each
# window.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

cfg="$ZL_E2E_PROG_DIR/zephLoomCfg.xml"
version=$(zl_program_version)
# No locale folder beside the program: German can only come from the catalogue inside it.
[[ ! -e "$ZL_E2E_PROG_DIR/locale" ]] || zl_fail "the program folder has a locale folder"
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252" standalone="no"?>' '<Configuration>' \
  '  <Setup>' '    <FormVersion>0</FormVersion>' "    <LastVersion>$version</LastVersion>" '  </Setup>' \
  '  <GeneralConfig>' '    <FormVersion>0</FormVersion>' \
  '    <cmbLanguages_ItemIndex>1</cmbLanguages_ItemIndex>' '  </GeneralConfig>' \
  '</Configuration>' >"$cfg"

# has TEXT…: every text is the text of one of the program's windows.
has() {
  local list t
  list=$(windows)
  for t in "$@"; do
    grep -qF "text=\"$t\"" <<<"$list" || return 1
  done
}

zl_start_program program
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"

# The toolbar's tabs and element buttons, in German.
zl_poll 10 has "Steuern" "Symbole" "Taskleiste" "Hintergrund" ||
  zl_fail "the toolbar is not in German: $(windows | grep -E 'text="(Control|Icons|Taskbar|Background)"' | head -4)"
zl_shot toolbar

drv click "$main" "zephLoom-Konfiguration" >/dev/null || zl_fail "the toolbar has no German configuration button"
zl_poll 10 has "Erweitert" || zl_fail "the toolbar's configuration page has no \"Erweitert\" button"
drv click "$main" Erweitert >/dev/null || zl_fail "\"Erweitert\" could not be clicked"
dialog=$(drvq wait-window TfrmAdvSettings 10000) || zl_fail "no TfrmAdvSettings window"
zl_poll 10 shown "$dialog" || zl_fail "\"Erweitert\" did not open the dialog"
zl_poll 10 has "Erweiterte Konfiguration von zephLoom" "Speichern" "Abbrechen" "Hilfe" \
  "Allgemein" || zl_fail "the dialog is not in German"
zl_shot dialog

zl_note "toolbar and dialog in German"
