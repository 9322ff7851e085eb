#include "platform/win32/Win32HotKeys.h"

#include "platform/win32/Text.h"
#include "platform/win32/WinApi.h"

#include <cstdint>

namespace platform::win32 {

namespace {
HWND ToHwnd(WindowId w) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w)); }
}  // namespace

HotKeyRegistration Win32HotKeys::RegisterHotKey(WindowId window, int id, unsigned modifiers, unsigned virtualKey) {
    if (::RegisterHotKey(ToHwnd(window), id, modifiers, virtualKey)) return {true, 0};
    const DWORD error = ::GetLastError();
    // A refusal always carries a reason; keep it non-zero so that the caller can tell it from success.
    return {false, error != 0 ? static_cast<std::uint32_t>(error) : kErrorHotkeyAlreadyRegistered};
}

bool Win32HotKeys::UnregisterHotKey(WindowId window, int id) {
    return ::UnregisterHotKey(ToHwnd(window), id) != FALSE;
}

std::string Win32HotKeys::KeyName(unsigned virtualKey) {
    UINT scan = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    if (scan == 0) return {};
    LONG lParam = static_cast<LONG>(scan << 16);
    // Keys of the extended set (arrows, Insert, Delete, ... of the separate block, the divide key)
    // have names of their own.
    switch (virtualKey) {
        case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT:
        case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_DIVIDE: case VK_NUMLOCK:
            lParam |= 1L << 24;
            break;
        default:
            break;
    }
    wchar_t name[64] = {};
    const int n = ::GetKeyNameTextW(lParam, name, 64);
    return n > 0 ? Narrow(name) : std::string();
}

}  // namespace platform::win32
