#!/usr/bin/env bash
# The release as a user gets it (build/dist, made by scripts/package): the MSI installs for the user
# alone into %LOCALAPPDATA%\Programs\zephLoom with a Start menu shortcut and an Apps and Features
# entry; the installed program starts from the shortcut and writes its settings beside itself; a
# package of a newer build replaces the installed one; the uninstall removes the program, the
# shortcut and the autostart entry and keeps the settings file. The zip's program starts from the
# folder it was unpacked to.
# Skipped when scripts/package has not built the release.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
# shellcheck source=scripts/lib/common.sh
source "$ZL_REPO_ROOT/scripts/lib/common.sh"

dist="${ZL_DIST_DIR:-$ZL_REPO_ROOT/build/dist}"
version=$(zl_release_version) || zl_fail "could not read the version from CMakeLists.txt"
msi="$dist/zephLoom-$version-x64.msi"
zip="$dist/zephLoom-$version-x64.zip"
[[ -f "$msi" && -f "$zip" ]] || zl_skip "no release in ${dist#"$ZL_REPO_ROOT"/} (scripts/package builds it)"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || zl_fail "SHA256SUMS does not match the release files"

shipped=(LICENSE.txt README.txt zephLoom-guide-de.html zephLoom-guide-en.html zephLoom.exe)
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The Windows side's view of a path, and back. (Wine's own programs, not the program under test.)
unix_path() { zl_wine winepath -u "$1" 2>/dev/null </dev/null | tr -d '\r'; }
win_path() { zl_wine winepath -w "$1" 2>/dev/null </dev/null | tr -d '\r'; }
win_env() { zl_wine cmd /c "echo %$1%" 2>/dev/null </dev/null | tr -d '\r'; }
reg_query() { zl_wine reg query "$@" 2>/dev/null </dev/null | tr -d '\r'; }

msiexec() {
  local log="$ZL_E2E_WORK/msiexec-$1.log"
  zl_note "msiexec $*"
  zl_wine msiexec "$@" /qn /l*v "$(win_path "$log")" >>"$ZL_E2E_WORK/msiexec.out" 2>&1 </dev/null
}

local_appdata=$(win_env LOCALAPPDATA)
roaming_appdata=$(win_env APPDATA)
[[ -n "$local_appdata" && -n "$roaming_appdata" ]] || zl_fail "the prefix has no LOCALAPPDATA or APPDATA"
target="$(unix_path "$local_appdata")/Programs/zephLoom"
target_win="$local_appdata\\Programs\\zephLoom"
shortcut="$(unix_path "$roaming_appdata")/Microsoft/Windows/Start Menu/Programs/zephLoom.lnk"
zl_note "installs to $target_win"
rm -rf "$target" "$shortcut"

# The Apps and Features entry of the installed zephLoom (Wine keeps it under HKLM): its key, or empty.
# (Wine leaves the entry's size at 0; Windows computes it.)
arp_entry() {
  reg_query "$uninstall_key" /s | awk '
    /^HKEY_/ { key = $0 }
    /^ +DisplayName +REG_SZ +zephLoom$/ { print key }'
}
arp_value() { reg_query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }

# Starts the zephLoom.exe of a folder with settings of this version in place (no wizard), waits for
# its toolbar, closes it and checks that the exit wrote the settings file beside the program.
start_and_close() {
  local dir="$1" label="$2" main pid
  ZL_E2E_PROG_DIR="$dir"
  zl_current_settings
  zl_start_program "$label"
  pid=$ZL_LAST_PID
  main=$(zl_wait_window "$pid" TfrmMain 60) || zl_fail "$label: the program showed no toolbar"
  zl_poll 20 shown "$main" || zl_fail "$label: the toolbar did not show"
  zl_shot "$label"
  drv close "$main" >/dev/null || zl_fail "$label: the toolbar could not be closed"
  zl_wait_exit "$pid" 30 || zl_fail "$label: closing the toolbar did not end the program"
  grep -q '<GeneralConfig>' "$dir/zephLoomCfg.xml" ||
    zl_fail "$label: the program wrote no settings beside itself ($dir/zephLoomCfg.xml)"
}

# --- install --------------------------------------------------------------------------------------
msiexec install /i "$(win_path "$msi")" || zl_fail "msiexec /i failed (log: $ZL_E2E_WORK/msiexec-install.log)"
for f in "${shipped[@]}"; do
  [[ -f "$target/$f" ]] || zl_fail "the install did not put $f into $target_win"
done
cmp -s "$target/zephLoom.exe" "$ZL_REPO_ROOT/build/mingw/zephLoom.exe" ||
  zl_note "the installed zephLoom.exe is not build/mingw's (the release was packaged from another build)"
[[ -f "$shortcut" ]] || zl_fail "the install made no Start menu shortcut"
entry=$(arp_entry)
[[ -n "$entry" ]] || zl_fail "the install made no Apps and Features entry"
[[ "$(arp_value "$entry" DisplayVersion)" == "$version" ]] ||
  zl_fail "the Apps and Features entry shows version '$(arp_value "$entry" DisplayVersion)', not $version"
[[ "$(arp_value "$entry" Publisher)" == "zephLoom developers" ]] || zl_fail "the entry names no publisher"
product=${entry##*\\}
[[ -f "$(unix_path "$roaming_appdata")/Microsoft/Installer/$product/zephLoom.ico" ]] ||
  zl_fail "the entry's icon was not published"
zl_note "installed: files, shortcut and the Apps and Features entry $product"

# --- the installed program, started from its Start menu shortcut ------------------------------------
# The copy the shortcut starts is no child of this case: a failure closes it before giving up.
shortcut_fail() { zl_stop_copies; zl_fail "$@"; }
ZL_E2E_PROG_DIR="$target"
zl_current_settings
(cd / && exec wine start /unix "$shortcut") >"$ZL_E2E_WORK/shortcut.out" 2>&1 </dev/null &
echo $! >>"$ZL_E2E_WORK/pids"
main=$(drvq wait-window TfrmMain 60000) || shortcut_fail "the Start menu shortcut started no program"
zl_poll 20 shown "$main" || shortcut_fail "the toolbar started from the shortcut did not show"
zl_shot installed
drv close "$main" >/dev/null || shortcut_fail "the toolbar could not be closed"
drv wait-gone TfrmMain 30000 >/dev/null || shortcut_fail "closing the toolbar did not end the program"
grep -q '<GeneralConfig>' "$target/zephLoomCfg.xml" ||
  zl_fail "the installed program wrote no settings beside itself ($target_win\\zephLoomCfg.xml)"
zl_note "the shortcut started the installed program, which wrote its settings beside itself"
zl_wine_reg add "$run_key" /v zephLoom /t REG_SZ /d "$target_win\\zephLoom.exe" /f ||
  zl_fail "could not write the autostart entry"
cp "$target/zephLoomCfg.xml" "$ZL_E2E_WORK/settings-before.xml"

# --- a newer package replaces the installed one ------------------------------------------------------
# A new build number only: Windows Installer does not tell the two versions apart, yet the new
# package must replace the old one all the same.
IFS=. read -r major minor release build <<<"$version"
newer="$major.$minor.$release.$((build + 1))"
stage="$ZL_E2E_WORK/newer"
mkdir -p "$stage"
(cd "$stage" && unzip -q "$zip" && cp "$ZL_REPO_ROOT/res/zephLoom.ico" . &&
  zl_build_msi "$stage" "$newer" "$stage/newer.msi") >"$ZL_E2E_WORK/wixl.log" 2>&1 ||
  zl_fail "could not build a package of version $newer"
msiexec upgrade /i "$(win_path "$stage/newer.msi")" || zl_fail "msiexec /i of version $newer failed"
entries=$(arp_entry)
[[ $(grep -c . <<<"$entries") == 1 ]] || zl_fail "after the upgrade Apps and Features lists: $entries"
[[ "$(arp_value "$entries" DisplayVersion)" == "$newer" ]] || zl_fail "the upgrade did not replace version $version"
[[ -f "$target/zephLoom.exe" && -f "$shortcut" ]] || zl_fail "the upgrade lost the program or its shortcut"
cmp -s "$target/zephLoomCfg.xml" "$ZL_E2E_WORK/settings-before.xml" || zl_fail "the upgrade changed the settings file"
zl_note "version $newer replaced $version and kept the settings"
# Windows keeps the autostart entry through an upgrade (the old version's removal sees
# UPGRADINGPRODUCTCODE); Wine starts that removal without it, so here it may be gone. The program
# writes it again at its next start from its Autostart setting; the uninstall below needs it there.
zl_wine_reg add "$run_key" /v zephLoom /t REG_SZ /d "$target_win\\zephLoom.exe" /f ||
  zl_fail "could not write the autostart entry"

# --- uninstall -------------------------------------------------------------------------------------
msiexec uninstall /x "$(win_path "$stage/newer.msi")" || zl_fail "msiexec /x failed"
for f in "${shipped[@]}"; do
  [[ ! -e "$target/$f" ]] || zl_fail "the uninstall left $f behind"
done
[[ ! -e "$shortcut" ]] || zl_fail "the uninstall left the Start menu shortcut"
[[ -z "$(arp_entry)" ]] || zl_fail "the uninstall left the Apps and Features entry"
if reg_query "$run_key" /v zephLoom | grep -q zephLoom; then zl_fail "the uninstall left the autostart entry"; fi
cmp -s "$target/zephLoomCfg.xml" "$ZL_E2E_WORK/settings-before.xml" ||
  zl_fail "the uninstall did not keep the settings file zephLoomCfg.xml"
zl_note "uninstalled: program, shortcut and autostart entry gone, settings kept"
rm -rf "$target"

# --- the zip ---------------------------------------------------------------------------------------
[[ "$(unzip -Z1 "$zip" | LC_ALL=C sort | paste -sd' ')" == "${shipped[*]}" ]] ||
  zl_fail "the zip holds $(unzip -Z1 "$zip" | paste -sd' '), not ${shipped[*]}"
unpacked="$ZL_E2E_WORK/unpacked"
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$zip") || zl_fail "the zip could not be unpacked"
start_and_close "$unpacked" unpacked
zl_note "the zip's program started from the unpacked folder and wrote its settings there"
