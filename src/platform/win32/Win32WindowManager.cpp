/*
 * Implements IWindowManager over user32. Each WindowId is turned into an HWND through uintptr_t
 * and back, with no table of windows. Enumeration walks GW_HWNDNEXT chains. Most queries map a
 * failed call to an empty Rect, an empty string or nullopt.
 */
#include "platform/win32/Win32WindowManager.h"

#include "platform/win32/Text.h"
#include "platform/win32/WindowText.h"
#include "platform/win32/WinApi.h"

#include <iterator>

namespace platform::win32 {

namespace {

// The integer is the handle's value, so the same window always maps to the same id and back.
HWND H(WindowId w) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w)); }
WindowId Id(HWND h) { return static_cast<WindowId>(reinterpret_cast<std::uintptr_t>(h)); }
Rect FromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// Walks a GW_HWNDNEXT chain. Windows come and go meanwhile; the bound keeps a chain that a
// reordering turned into a loop from running for ever.
std::vector<WindowId> Chain(HWND first) {
    constexpr std::size_t kMaxWindows = 65536;
    std::vector<WindowId> out;
    // A null first handle gives an empty list. The walk stops at the end of the chain or after
    // kMaxWindows entries.
    for (HWND h = first; h && out.size() < kMaxWindows; h = ::GetWindow(h, GW_HWNDNEXT)) out.push_back(Id(h));
    return out;
}

}  // namespace

// The walk starts at the top of the z-order of top-level windows, so the list runs from topmost to
// bottommost.
std::vector<WindowId> Win32WindowManager::TopLevelWindows() { return Chain(::GetTopWindow(nullptr)); }

WindowId Win32WindowManager::FindWindowEx(WindowId parent, WindowId after, const std::string& className,
                                          const std::optional<std::string>& title) {
    std::wstring cls = Widen(className);
    std::wstring text = title ? Widen(*title) : std::wstring();
    // An empty class name is passed as null and matches any class. A nullopt title matches any
    // title, while an empty title is passed as an empty string.
    return Id(::FindWindowExW(H(parent), H(after), className.empty() ? nullptr : cls.c_str(),
                              title ? text.c_str() : nullptr));
}

std::vector<WindowId> Win32WindowManager::Children(WindowId parent) {
    if (parent == kNoWindow) return {};
    return Chain(::GetWindow(H(parent), GW_CHILD));
}

bool Win32WindowManager::IsWindow(WindowId w) { return w != kNoWindow && ::IsWindow(H(w)) != FALSE; }

std::string Win32WindowManager::ClassName(WindowId w) {
    wchar_t buf[257] = {};  // class names have at most 256 characters
    int n = ::GetClassNameW(H(w), buf, static_cast<int>(std::size(buf)));
    // n excludes the terminator, so the name is copied without it. A result of 0 means failure and
    // gives an empty string.
    return n > 0 ? Narrow(std::wstring(buf, static_cast<std::size_t>(n))) : std::string();
}

std::string Win32WindowManager::WindowText(WindowId w, int maxChars) { return WindowTextUtf8(H(w), maxChars); }

bool Win32WindowManager::IsVisible(WindowId w) { return ::IsWindowVisible(H(w)) != FALSE; }
bool Win32WindowManager::IsIconic(WindowId w) { return ::IsIconic(H(w)) != FALSE; }
bool Win32WindowManager::IsEnabled(WindowId w) { return ::IsWindowEnabled(H(w)) != FALSE; }

std::uint32_t Win32WindowManager::ExStyle(WindowId w) {
    // The LONG_PTR is cut to 32 bits, which hold the extended style flags.
    return static_cast<std::uint32_t>(::GetWindowLongPtrW(H(w), GWL_EXSTYLE));
}

bool Win32WindowManager::ShowWindow(WindowId w, ShowCmd cmd) {
    // ShowWindow returns whether the window was visible before the call, not whether the call
    // succeeded.
    return ::ShowWindow(H(w), static_cast<int>(cmd)) != FALSE;
}

bool Win32WindowManager::EnableWindow(WindowId w, bool enable) {
    // EnableWindow returns nonzero when the window was disabled before the call.
    return ::EnableWindow(H(w), enable ? TRUE : FALSE) != FALSE;
}

Rect Win32WindowManager::WindowRect(WindowId w) {
    RECT r{};
    return ::GetWindowRect(H(w), &r) ? FromRECT(r) : Rect{};
}

Rect Win32WindowManager::ClientRectOnScreen(WindowId w) {
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    return ::GetWindowInfo(H(w), &info) ? FromRECT(info.rcClient) : Rect{};
}

bool Win32WindowManager::MoveWindow(WindowId w, const Rect& r) {
    return ::MoveWindow(H(w), r.left, r.top, r.Width(), r.Height(), TRUE) != FALSE;
}

Point Win32WindowManager::CursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return Point{p.x, p.y};
}

void Win32WindowManager::SetCursorPos(Point p) { ::SetCursorPos(p.x, p.y); }

void Win32WindowManager::MouseClick() {
    // Both events go into one SendInput call, so no other input lands between the press and the
    // release. The click happens wherever the cursor is.
    INPUT in[2] = {};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, in, sizeof(INPUT));
}

// The high bit of GetKeyState marks the key as down in the calling thread's input state.
bool Win32WindowManager::IsKeyDown(int virtualKey) { return (::GetKeyState(virtualKey) & 0x8000) != 0; }

void Win32WindowManager::SystemMove(WindowId w) {
    // The pressed control holds the capture; the move loop takes it over.
    ::ReleaseCapture();
    ::SendMessageW(H(w), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

void Win32WindowManager::SetWindowRegion(WindowId w, int width, int height, int ellipseW, int ellipseH) {
    // The region's right and bottom edges are exclusive, as the window's size is.
    HRGN region = ellipseW > 0 || ellipseH > 0 ? ::CreateRoundRectRgn(0, 0, width + 1, height + 1, ellipseW, ellipseH)
                                               : ::CreateRectRgn(0, 0, width, height);
    if (!region) return;
    // A window that takes the region owns it from then on; one that refuses leaves it to us.
    if (!::SetWindowRgn(H(w), region, TRUE)) ::DeleteObject(region);
}

std::optional<WindowPlacement> Win32WindowManager::Placement(WindowId w) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof(wp);
    if (!::GetWindowPlacement(H(w), &wp)) return std::nullopt;
    // The restored-position rectangle of WINDOWPLACEMENT is not carried over.
    return WindowPlacement{static_cast<std::uint32_t>(wp.flags), Point{wp.ptMinPosition.x, wp.ptMinPosition.y},
                           Point{wp.ptMaxPosition.x, wp.ptMaxPosition.y}};
}

}  // namespace platform::win32
