// Every interface of Windows this program uses that the SDK does not document, in one place: what
// each is, why the program needs it, and what it does where a system lacks it. Nothing else in the
// program names an ordinal, a private message number or a private layout.
#pragma once

#include <cstdint>

#include "platform/win32/WinApi.h"

// <wininet.h> before <shlobj.h>: the Active Desktop declarations need its types.
#include <wininet.h>
#include <shlobj.h>

namespace platform::win32::undocumented {

// shell32's ordinal 60, the "Shut Down Windows" dialog of Explorer's Start menu. It has no exported
// name and no declaration; it takes the owner window (and the word Win32Power passes after it when the
// caller names the choice to open with). The program offers the same dialog as the shell does; null
// where the library does not export the ordinal, and the caller then says the dialog is missing.
FARPROC ExitWindowsDialog();

// Messages the themed frame code of user32 sends a top-level window to draw its caption and its
// frame outside WM_NCPAINT ("UAH": user-mode API hook). A window whose frame the program paints
// itself (the skins) answers them, or the system's frame would show over its own.
inline constexpr UINT kWmNcUahDrawCaption = 0x00AE;
inline constexpr UINT kWmNcUahDrawFrame = 0x00AF;

// The shell state (SHELLSTATEW) as one word: its first 32 bits, bit fields whose order is the
// structure's but whose places the SDK does not promise. The desktop code keeps and compares the
// word as the shell gives it (the hide-icons flag, kShellStateHideIcons, is the one it changes), so
// that the bits it does not know go back unchanged.
std::uint32_t ShellStateWord(const SHELLSTATEW& state);
void SetShellStateWord(SHELLSTATEW& state, std::uint32_t word);

// ntdll's RtlGetVersion (documented for drivers only): the system's true version. GetVersionEx
// reports the newest version the program's manifest declares itself compatible with instead. Null
// where ntdll does not export it.
using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
RtlGetVersionFn RtlGetVersion();

}  // namespace platform::win32::undocumented
