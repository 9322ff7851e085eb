# shellcheck shell=bash
# scripts/lib/wine-env.sh: a sourced library that gives a test script its own Wine environment.
#
#   source scripts/lib/wine-env.sh
#   zl_wine_start tier2          # prefix build/wine/tier2, own Xvfb, warm wineserver; one session
#                                # per prefix at a time (a second one waits for build/wine/tier2.lock)
#   trap zl_wine_stop EXIT
#   zl_wine_desktop shell        # optional: Wine's virtual desktop with the taskbar
#   zl_wine_set_version win10    # optional: xp | vista | win7 | win10 (and the rest of winecfg's list)
#   zl_wine path/to/prog.exe …   # run a program in that prefix (refuses without WINEPREFIX)
#   zl_wine_reg add 'HKCU\Software\X' /v Mode /d compact /f
#   zl_wine_stop                 # wineserver -k, kill our Xvfb by its pid
#
# Beware of pipes: a Wine program's children (and the services a first wine call starts) inherit its
# standard handles, so `$(wine …)` or `wine … | cmd` may wait until those end. zl_wine_start starts the
# services with their output on a log file, so that later calls are safe in that respect.
#
# What zl_wine_start exports: WINEPREFIX, WINEDEBUG=-all,
# WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d", DISPLAY, ALSA_CONFIG_PATH (a null PCM,
# so that Core Audio has one render and one capture endpoint; WINE-NOTES §11), ZL_XVFB_PID,
# ZL_WINE_NAME. Every wine call in here happens with WINEPREFIX set; a call without it is refused,
# since Wine would silently create ~/.wine (WINE-NOTES §General).
#
# Only this file's functions and ZL_* variables are defined; nothing runs when it is sourced.

ZL_REPO_ROOT="${ZL_REPO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
ZL_WINE_ROOT="${ZL_WINE_ROOT:-$ZL_REPO_ROOT/build/wine}"

_zl_wine_log() { printf 'wine-env: %s\n' "$*" >&2; }

# Refuses to go on unless a prefix is chosen (so wine never falls back to ~/.wine).
_zl_wine_require_prefix() {
  if [[ -z "${WINEPREFIX:-}" ]]; then
    _zl_wine_log "WINEPREFIX is not set: call zl_wine_start NAME first"
    return 1
  fi
}

# zl_wine ARGS…: `wine ARGS…` in the chosen prefix.
zl_wine() {
  _zl_wine_require_prefix || return 1
  WINEPREFIX="$WINEPREFIX" wine "$@"
}

# zl_wine_reg ARGS…: `wine reg ARGS…` in the chosen prefix, quiet on success.
# The output goes to a file, never through a pipe: a wine call may start the prefix's services, which
# inherit its standard handles and would hold a pipe (and a $(...) reading it) open for ever.
zl_wine_reg() {
  _zl_wine_require_prefix || return 1
  local out="$ZL_WINE_ROOT/${ZL_WINE_NAME:-wine}.reg.out" rc
  WINEPREFIX="$WINEPREFIX" wine reg "$@" >"$out" 2>&1 </dev/null; rc=$?
  if [[ $rc -ne 0 ]]; then
    _zl_wine_log "wine reg $* failed ($rc): $(cat "$out")"
  fi
  return $rc
}

# Picks a display number whose lock file and socket are both absent.
_zl_wine_free_display() {
  local n
  for ((n = ${1:-90}; n < 400; n++)); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

# Starts Xvfb on a free display (retrying on a race with another starter) and exports DISPLAY.
_zl_wine_start_xvfb() {
  local n=90 tries i log
  log="$ZL_WINE_ROOT/$ZL_WINE_NAME.xvfb.log"
  for ((tries = 0; tries < 20; tries++)); do
    n=$(_zl_wine_free_display "$n") || { _zl_wine_log "no free X display"; return 1; }
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$log" 2>&1 {ZL_WINE_LOCK_FD}>&- &
    ZL_XVFB_PID=$!
    for ((i = 0; i < 100; i++)); do               # up to 10 s for the socket
      if [[ -S /tmp/.X11-unix/X$n ]] && kill -0 "$ZL_XVFB_PID" 2>/dev/null; then
        export DISPLAY=":$n" ZL_XVFB_PID ZL_XVFB_DISPLAY=$n
        return 0
      fi
      kill -0 "$ZL_XVFB_PID" 2>/dev/null || break   # lost the race for :n (or failed): try another
      sleep 0.1
    done
    kill "$ZL_XVFB_PID" 2>/dev/null; wait "$ZL_XVFB_PID" 2>/dev/null
    ZL_XVFB_PID=
    n=$((n + 1))
  done
  _zl_wine_log "Xvfb did not start (see $log)"
  return 1
}

# zl_wine_start NAME: prefix build/wine/NAME, Xvfb, wineboot -i on a new prefix, wineserver -p.
zl_wine_start() {
  local name="${1:?usage: zl_wine_start NAME}"
  if [[ ! "$name" =~ ^[A-Za-z0-9._-]+$ ]]; then
    _zl_wine_log "bad prefix name '$name'"
    return 1
  fi
  command -v wine >/dev/null && command -v wineserver >/dev/null && command -v Xvfb >/dev/null || {
    _zl_wine_log "wine, wineserver and Xvfb are needed (apt-get install wine wine64 xvfb)"
    return 1
  }
  mkdir -p "$ZL_WINE_ROOT" "$ZL_WINE_ROOT/$name" || return 1
  # One session per prefix at a time: another script's zl_wine_stop would kill our processes and its
  # winecfg would change our Windows version. A second session of the same NAME waits its turn.
  exec {ZL_WINE_LOCK_FD}>>"$ZL_WINE_ROOT/$name.lock" || return 1
  if ! flock -n "$ZL_WINE_LOCK_FD"; then
    _zl_wine_log "prefix $name is in use by another session: waiting (at most 20 min)"
    if ! flock -w 1200 "$ZL_WINE_LOCK_FD"; then
      _zl_wine_log "prefix $name stayed in use"
      exec {ZL_WINE_LOCK_FD}>&-
      ZL_WINE_LOCK_FD=
      return 1
    fi
  fi
  ZL_WINE_NAME="$name"
  export ZL_WINE_NAME
  export WINEPREFIX="$ZL_WINE_ROOT/$name"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d"

  # A null PCM for ALSA (WINE-NOTES §11); it must be in the environment of every wine process.
  export ALSA_CONFIG_PATH="$ZL_WINE_ROOT/$name.asound-null.conf"
  printf '</usr/share/alsa/alsa.conf>\npcm.!default { type null }\nctl.!default { type hw card 0 }\n' \
    >"$ALSA_CONFIG_PATH"

  _zl_wine_start_xvfb || return 1

  # A persistent server first, so that it stays warm between programs (0.03 s per start instead
  # of 0.6–0.9 s). `wineserver -p` fails while a server of the prefix still runs (one left over, or
  # one that is winding down): stop that one and start ours.
  if ! WINEPREFIX="$WINEPREFIX" wineserver -p 2>/dev/null {ZL_WINE_LOCK_FD}>&-; then
    WINEPREFIX="$WINEPREFIX" timeout 30 wineserver -k >/dev/null 2>&1
    WINEPREFIX="$WINEPREFIX" timeout 30 wineserver -w >/dev/null 2>&1
    WINEPREFIX="$WINEPREFIX" wineserver -p {ZL_WINE_LOCK_FD}>&- || {
      _zl_wine_log "wineserver -p failed"
      zl_wine_stop
      return 1
    }
  fi
  # wineboot -i makes a new prefix; on an existing one plain wineboot starts the prefix's services.
  # Either way the services start here, with their standard handles on a log file: started later by
  # some wine call inside a pipe, they would keep that pipe open.
  local boot=(wineboot)
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    _zl_wine_log "creating prefix $WINEPREFIX (about 15 s)"
    boot=(wineboot -i)
  fi
  WINEPREFIX="$WINEPREFIX" timeout 300 "${boot[@]}" >"$ZL_WINE_ROOT/$name.wineboot.log" 2>&1 </dev/null \
    {ZL_WINE_LOCK_FD}>&- || {
    _zl_wine_log "${boot[*]} failed (see $ZL_WINE_ROOT/$name.wineboot.log)"
    zl_wine_stop
    return 1
  }
  # A crashing program gets winedbg's backtrace on its stderr and ends, instead of waiting on a
  # crash dialog that nobody sees (a test run would hang until its timeout).
  if [[ ! -f "$WINEPREFIX/.zl-no-crash-dialog" ]]; then
    zl_wine_reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
      touch "$WINEPREFIX/.zl-no-crash-dialog"
  fi
  return 0
}

# zl_wine_stop: stops the prefix's wineserver (and with it every Wine process of the prefix) and
# our Xvfb. Safe to call twice, and from an EXIT trap.
zl_wine_stop() {
  if [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]]; then
    WINEPREFIX="$WINEPREFIX" timeout 30 wineserver -k >/dev/null 2>&1
    WINEPREFIX="$WINEPREFIX" timeout 30 wineserver -w >/dev/null 2>&1
  fi
  if [[ -n "${ZL_XVFB_PID:-}" ]]; then
    kill "$ZL_XVFB_PID" 2>/dev/null
    wait "$ZL_XVFB_PID" 2>/dev/null
    ZL_XVFB_PID=
  fi
  if [[ -n "${ZL_WINE_LOCK_FD:-}" ]]; then
    exec {ZL_WINE_LOCK_FD}>&-
    ZL_WINE_LOCK_FD=
  fi
  return 0
}

# zl_wine_set_version xp|vista|win7|win8|win81|win10|…: the Windows version the prefix reports.
zl_wine_set_version() {
  local v="${1:?usage: zl_wine_set_version xp|vista|win7|win10}"
  case "$v" in
    xp) v=winxp64 ;;  # a 64-bit prefix knows only the 64-bit XP (5.2, Service Pack 2)
  esac
  _zl_wine_require_prefix || return 1
  # winecfg fails now and then on a busy prefix (once in a CI run here, between two test runs that
  # passed); a second try a moment later tells that from a version Wine does not know.
  local try
  for try in 1 2; do
    WINEPREFIX="$WINEPREFIX" timeout 120 wine winecfg /v "$v" >/dev/null 2>&1 && return 0
    _zl_wine_log "winecfg /v $v failed (try $try)"
    sleep 2
  done
  return 1
}

# zl_wine_desktop shell|plain: Wine's virtual desktop "shell" (1280x800, with Wine's taskbar) or
# plain mode (every top-level window its own X window). The desktop of a running session does not
# change: the setting is read when the desktop starts, i.e. by the first windowing process after
# every Wine GUI process of the prefix has gone (the desktop's explorer quits with the last one).
zl_wine_desktop() {
  local mode="${1:?usage: zl_wine_desktop shell|plain}"
  case "$mode" in
    shell)
      zl_wine_reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d 1280x800 /f &&
        zl_wine_reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f
      ;;
    plain)
      # Deleting a value that is not there fails; plain is what is asked for either way.
      zl_wine_reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
      ;;
    *)
      _zl_wine_log "usage: zl_wine_desktop shell|plain"
      return 1
      ;;
  esac
}
