# shellcheck shell=bash
# scripts/lib/common.sh: shell code shared by scripts/test, scripts/run and tests/e2e/run.
# Sourcing it defines functions and ZL_* variables only; nothing runs.

ZL_REPO_ROOT="${ZL_REPO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
ZL_JOBS="${ZL_JOBS:-2}"                       # the machines have two cores
ZL_NATIVE_DIR="${ZL_NATIVE_DIR:-$ZL_REPO_ROOT/build/native}"
ZL_MINGW_DIR="${ZL_MINGW_DIR:-$ZL_REPO_ROOT/build/mingw}"

# Everything the builds, the three test tiers and the release need, as Debian 12 packages (for
# scripts/package: wixl builds the installer and msitools edits it, cmark-gfm turns the user guide
# into HTML, zip makes the portable archive).
ZL_PACKAGES=(
  mingw-w64 g++-mingw-w64-x86-64-posix
  wine wine64 xvfb xdotool x11-utils imagemagick
  gettext clang libclang-rt-14-dev python3 python3-lxml
  googletest libgtest-dev libbenchmark-dev ninja-build cmake
  wixl msitools cmark-gfm zip unzip
)

zl_say() { printf '==> %s\n' "$*"; }
zl_warn() { printf '==> warning: %s\n' "$*" >&2; }

# zl_missing_packages PKG…: prints the ones dpkg does not report as installed.
zl_missing_packages() {
  local p status
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || printf '%s\n' "$p"
  done
}

# zl_ensure_packages: installs the missing ones of ZL_PACKAGES, non-interactively and without
# recommended extras. The package lists are fetched once, and only when something is missing, so a
# prepared machine makes no network call at all.
zl_ensure_packages() {
  local missing=() sudo=()
  command -v dpkg-query >/dev/null || { zl_warn "dpkg-query not found: not a Debian system?"; return 1; }
  mapfile -t missing < <(zl_missing_packages "${ZL_PACKAGES[@]}")
  if ((${#missing[@]} == 0)); then
    zl_say "packages: all ${#ZL_PACKAGES[@]} present"
    return 0
  fi
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { zl_warn "missing ${missing[*]}, and not root to install them"; return 1; }
    sudo=(sudo)
  fi
  zl_say "packages: installing ${missing[*]}"
  local apt_opts=(-y -q -o DPkg::Lock::Timeout=600)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_opts[@]}" update || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_opts[@]}" install --no-install-recommends \
    "${missing[@]}" || return 1
  mapfile -t missing < <(zl_missing_packages "${ZL_PACKAGES[@]}")
  if ((${#missing[@]} > 0)); then
    zl_warn "still missing after apt-get install: ${missing[*]}"
    return 1
  fi
}

# A build tree made with another generator cannot be reused by Ninja: start it afresh.
_zl_reset_foreign_tree() {
  local dir="$1" gen
  [[ -f "$dir/CMakeCache.txt" ]] || return 0
  gen=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt")
  if [[ "$gen" != "Ninja" ]]; then
    zl_warn "$dir was configured for '$gen'; reconfiguring it for Ninja"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
}

# zl_configure_native [DIR]: Debug, AddressSanitizer and UBSan on (the native tests run under them).
zl_configure_native() {
  local dir="${1:-$ZL_NATIVE_DIR}"
  _zl_reset_foreign_tree "$dir"
  cmake -S "$ZL_REPO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZL_SANITIZE=ON
}

# zl_configure_tsan DIR: the native tests under ThreadSanitizer (it cannot share a tree with ASan),
# optimised a little so the threaded tests run in seconds.
zl_configure_tsan() {
  local dir="$1"
  _zl_reset_foreign_tree "$dir"
  cmake -S "$ZL_REPO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_SANITIZE=OFF -DZL_TSAN=ON
}

# zl_configure_mingw [DIR]: the cross build of zephLoom.exe and the Wine-side tools, Release.
zl_configure_mingw() {
  local dir="${1:-$ZL_MINGW_DIR}"
  _zl_reset_foreign_tree "$dir"
  cmake -S "$ZL_REPO_ROOT" -B "$dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ZL_REPO_ROOT/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
}

# zl_ninja DIR [TARGET…]: an incremental build that goes on past a failing target, so that one
# broken piece does not hide the state of the others.
zl_ninja() {
  local dir="$1"
  shift
  ninja -C "$dir" -j "$ZL_JOBS" -k 0 "$@"
}

# zl_has_target DIR TARGET: whether the configured tree defines TARGET.
zl_has_target() {
  local targets
  targets=$(ninja -C "$1" -t targets all 2>/dev/null) || return 1
  # (Not "ninja … | grep -q": under pipefail, grep's early exit would fail the pipe.)
  grep -q "^$2[.:]" <<<"$targets"
}

# zl_release_version: the program's four-part version (major.minor.release.build) from the one place
# CMakeLists.txt sets it.
zl_release_version() {
  local v
  v=$(sed -n 's/^set(ZL_VERSION_\(MAJOR\|MINOR\|RELEASE\|BUILD\) \([0-9]*\))$/\2/p' "$ZL_REPO_ROOT/CMakeLists.txt" | paste -sd.)
  [[ "$v" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || return 1
  echo "$v"
}

# zl_guide_html LANG: the user guide docs/guide/user-guide.LANG.md as one self-contained HTML page
# (its styles inline, no script, nothing fetched): cmark-gfm (CommonMark with tables) makes the
# body, raw HTML in the Markdown is not passed through, and the headings get anchors.
zl_guide_html() {
  local lang="$1" md="$ZL_REPO_ROOT/docs/guide/user-guide.$1.md" title body
  [[ -f "$md" ]] || { zl_warn "no user guide $md"; return 1; }
  title=$(sed -n 's/^# //p' "$md" | head -n 1)
  body=$(cmark-gfm --to html -e table "$md") || return 1
  python3 -c '
import html, re, sys
template, lang, title, body = sys.argv[1:5]
# Headings get the anchors that the guide links to: the text in lower case, punctuation dropped,
# blanks turned into hyphens ("Sets, with an example" -> "sets-with-an-example").
def anchor(m):
    text = html.unescape(re.sub(r"<[^>]*>", "", m.group(2))).strip().lower()
    slug = re.sub(r"\s+", "-", re.sub(r"[^\w\s-]", "", text))
    return "<h%s id=\"%s\">%s</h%s>" % (m.group(1), html.escape(slug), m.group(2), m.group(1))
body = re.sub(r"<h([1-6])>(.*?)</h\1>", anchor, body)
page = open(template, encoding="utf-8").read()
page = page.replace("@LANG@", lang).replace("@TITLE@", html.escape(title))
sys.stdout.write(page.replace("@BODY@", body))
' "$ZL_REPO_ROOT/packaging/guide.html.in" "$lang" "$title" "$body"
}

# zl_build_msi FOLDER VERSION OUT: the installer (packaging/zephLoom.wxs) of the files in FOLDER, as
# version VERSION, into OUT. Windows Installer compares only the first three parts of a version, and
# wixl's major upgrade leaves out the version being installed: a package of the same three parts
# (a new build number, or a rebuilt one) would then install beside the old one, a second entry in
# Apps and Features. Its upgrade row is made to include that version (VersionMaxInclusive).
zl_build_msi() {
  local dir="$1" version="$2" out="$3" idt
  (cd "$dir" && wixl -a x64 -D Version="$version" -o "$out" "$ZL_REPO_ROOT/packaging/zephLoom.wxs") || return 1
  idt=$(mktemp -d) || return 1
  msiinfo export "$out" Upgrade | tr -d '\r' |
    awk -F'\t' 'BEGIN { OFS = "\t" } NR > 3 && $7 == "WIX_UPGRADE_DETECTED" { if (int($5 / 512) % 2 == 0) $5 += 512 } { print }' \
      >"$idt/Upgrade.idt" &&
    grep -q "	513		WIX_UPGRADE_DETECTED$" "$idt/Upgrade.idt" &&
    msibuild "$out" -i "$idt/Upgrade.idt"
  local rc=$?
  rm -rf "$idt"
  return $rc
}
