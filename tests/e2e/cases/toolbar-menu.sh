#!/usr/bin/env bash
# The popup menu opens from the toolbar's menu button and from the notification-area icon (its
# right click), and closes with Escape. Screenshots of both open menus.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zl_current_settings

menu_open() {
  local list
  list=$(drvq list)
  grep -q '^0x[0-9a-f]* class="#32768" .* visible=1' <<<"$list"
}
menu_closed() { ! menu_open; }
# menu_shot LABEL: the desktop, and the part around the menu enlarged twice.
menu_shot() {
  zl_shot "$1"
  local hwnd l t r b
  local list
  list=$(drvq list)
  hwnd=$(grep '^0x[0-9a-f]* class="#32768" .* visible=1' <<<"$list" | head -n 1 | cut -d' ' -f1 || true)
  [[ -n "$hwnd" ]] || return 0
  read -r l t r b < <(drvq rect "$hwnd")
  convert "$ZL_E2E_SHOTS/$ZL_E2E_CASE-$1.png" -crop "$((r - l + 40))x$((b - t + 40))+$((l - 20))+$((t - 20))" \
    +repage -filter point -resize 200% "$ZL_E2E_SHOTS/$ZL_E2E_CASE-$1-zoom.png" 2>/dev/null || true
}

zl_start_program program
main=$(drvq wait-window TfrmMain 30000) || zl_fail "the program created no TfrmMain window"
zl_poll 20 shown "$main" || zl_fail "the toolbar did not show"
tray=$(drvq wait-window zephLoomTrayWindow 10000) || zl_fail "the program has no notification-area icon window"

drv click --mouse "$main" "zephLoom Menu" >/dev/null || zl_fail "the toolbar has no menu button"
zl_poll 10 menu_open || zl_fail "the menu button opened no popup menu"
menu_shot menu-from-button
drv menu-keys Escape >/dev/null || zl_fail "the open menu could not be reached"
zl_poll 10 menu_closed || zl_fail "Escape did not close the menu"

# The icon's right click, as the shell reports it to the icon's window (callback WM_APP + 0x100).
drv post "$tray" 0x8100 1 0x205 >/dev/null || zl_fail "the icon's window took no message"
zl_poll 10 menu_open || zl_fail "the notification-area icon opened no popup menu"
menu_shot menu-from-tray
drv menu-keys Escape >/dev/null
zl_poll 10 menu_closed || zl_fail "Escape did not close the tray's menu"
zl_running "$ZL_LAST_PID" || zl_fail "the program ended"
zl_note "the menu opened from the menu button and from the tray icon"
