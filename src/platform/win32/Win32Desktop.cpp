#include "platform/win32/Win32Desktop.h"

#include "platform/win32/Text.h"
#include "platform/win32/Undocumented.h"
#include "platform/win32/WinApi.h"

// <wininet.h> before <shlobj.h>: the Active Desktop declarations need its types.
#include <wininet.h>
#include <shlobj.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace platform::win32 {

namespace {

HWND H(WindowId w) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w)); }
Rect FromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

}  // namespace

std::uint32_t Win32Desktop::ShellStateWord() {
    SHELLSTATEW state{};
    ::SHGetSetSettings(&state, SSF_HIDEICONS, FALSE);
    return undocumented::ShellStateWord(state);
}

void Win32Desktop::SetShellStateWord(std::uint32_t word) {
    SHELLSTATEW state{};
    ::SHGetSetSettings(&state, SSF_HIDEICONS, FALSE);
    undocumented::SetShellStateWord(state, word);
    ::SHGetSetSettings(&state, SSF_HIDEICONS, TRUE);
    // Windows' shell keeps this flag as Explorer's "HideIcons" value. A shell that takes the set
    // without keeping it (Wine's) would report the icons shown while they are hidden, and the next
    // "show" would do nothing: keep the value ourselves then, but only where the shell already has
    // it. Explorer's key and value are the shell's; we never create them.
    SHELLSTATEW kept{};
    ::SHGetSetSettings(&kept, SSF_HIDEICONS, FALSE);
    if ((kept.fHideIcons != 0) == (state.fHideIcons != 0)) return;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    const std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&::RegCloseKey)> owned(key, &::RegCloseKey);
    if (::RegQueryValueExW(key, L"HideIcons", nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) return;
    const DWORD hide = state.fHideIcons ? 1 : 0;
    ::RegSetValueExW(key, L"HideIcons", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&hide), sizeof(hide));
}

std::uint32_t Win32Desktop::AppBarState() {
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    return static_cast<std::uint32_t>(::SHAppBarMessage(ABM_GETSTATE, &data));
}

std::optional<AppBarPos> Win32Desktop::AppBarTaskbarPos() {
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    if (!::SHAppBarMessage(ABM_GETTASKBARPOS, &data)) return std::nullopt;
    return AppBarPos{data.uEdge, FromRECT(data.rc)};
}

Rect Win32Desktop::WorkArea() {
    RECT r{};
    return ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0) ? FromRECT(r) : Rect{};
}

bool Win32Desktop::SetWorkArea(const Rect& r, unsigned spifFlags) {
    RECT rc{r.left, r.top, r.right, r.bottom};
    return ::SystemParametersInfoW(SPI_SETWORKAREA, 0, &rc, spifFlags) != FALSE;
}

std::string Win32Desktop::DeskWallpaper() {
    // MAX_PATH is the documented size; a longer buffer costs nothing and spares a cut path.
    std::vector<wchar_t> buf(32768, L'\0');
    if (!::SystemParametersInfoW(SPI_GETDESKWALLPAPER, static_cast<UINT>(buf.size()), buf.data(), 0)) return {};
    buf.back() = L'\0';
    return Narrow(buf.data());
}

bool Win32Desktop::SetDeskWallpaper(const std::string& path, unsigned spifFlags) {
    std::wstring w = Widen(path);
    return ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, w.data(), spifFlags) != FALSE;
}

Color Win32Desktop::SysColor(int index) { return static_cast<Color>(::GetSysColor(index)); }

bool Win32Desktop::SetSysColor(int index, Color color) {
    const INT elements[1] = {index};
    const COLORREF values[1] = {static_cast<COLORREF>(color)};
    return ::SetSysColors(1, elements, values) != FALSE;
}

int Win32Desktop::MonitorCount() { return ::GetSystemMetrics(SM_CMONITORS); }

PixelSize Win32Desktop::SmallIconSize() {
    return PixelSize{::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)};
}

std::int64_t Win32Desktop::SendWindowMessage(WindowId w, unsigned msg, std::uint64_t wParam, std::int64_t lParam) {
    return static_cast<std::int64_t>(
        ::SendMessageW(H(w), msg, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

bool Win32Desktop::PutWindowAtBottom(WindowId w) {
    return ::SetWindowPos(H(w), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

}  // namespace platform::win32
