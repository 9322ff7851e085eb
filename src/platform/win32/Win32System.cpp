/*
 * Reports the OS version, screen geometry, display density, tick count, ANSI code page and user
 * language from ntdll, user32, gdi32 and kernel32. Version throws OsError when both of its version
 * calls fail. The other methods pass on the system call's result or a fixed fallback.
 */
#include "platform/win32/Win32System.h"

#include "platform/win32/Text.h"
#include "platform/win32/Undocumented.h"
#include "platform/win32/WinApi.h"

namespace platform::win32 {

namespace {

OsVersion FromInfo(const OSVERSIONINFOEXW& v) {
    OsVersion out;
    out.major = static_cast<int>(v.dwMajorVersion);
    out.minor = static_cast<int>(v.dwMinorVersion);
    out.build = static_cast<int>(v.dwBuildNumber);
    out.servicePackMajor = v.wServicePackMajor;
    out.servicePack = Narrow(v.szCSDVersion);
    return out;
}

// A screen DC, released on every path.
class ScreenDC {
public:
    ScreenDC() : dc_(::GetDC(nullptr)) {}
    ~ScreenDC() {
        if (dc_) ::ReleaseDC(nullptr, dc_);
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

}  // namespace

OsVersion Win32System::Version() {
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof(v);
    auto rtl = undocumented::RtlGetVersion();
    // A zero status is success. Otherwise the struct is reset before GetVersionExW, so no fields
    // written by the first call remain.
    if (rtl && rtl(&v) == 0) return FromInfo(v);
    v = OSVERSIONINFOEXW{};
    v.dwOSVersionInfoSize = sizeof(v);
    if (::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&v))) return FromInfo(v);
    DWORD code = ::GetLastError();
    throw OsError(code, SystemErrorText(code));
}

int Win32System::ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }
int Win32System::ScreenHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }

Rect Win32System::VirtualScreen() {
    int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return Rect{x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool Win32System::PointOnMonitor(Point p) {
    return ::MonitorFromPoint(POINT{p.x, p.y}, MONITOR_DEFAULTTONULL) != nullptr;
}

int Win32System::PixelsPerInch() {
    ScreenDC dc;
    // 96 is used when no screen DC can be had.
    return dc.Get() ? ::GetDeviceCaps(dc.Get(), LOGPIXELSY) : 96;
}

std::uint32_t Win32System::TickCount() { return ::GetTickCount(); }
std::uint32_t Win32System::AnsiCodePage() { return ::GetACP(); }

std::string Win32System::UserLanguage() {
    const auto part = [](LCTYPE type) {
        wchar_t buf[16] = {};
        const int n = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 16);
        // n counts the terminator, so n > 1 means at least one character. Example: en gives n = 3,
        // and the first two units are kept.
        return n > 1 ? Narrow(std::wstring(buf, static_cast<std::size_t>(n - 1))) : std::string();
    };
    const std::string language = part(LOCALE_SISO639LANGNAME);
    if (language.empty()) return language;
    const std::string country = part(LOCALE_SISO3166CTRYNAME);
    // Example: en and US give en_US. A missing country leaves just en, and a missing language
    // gives an empty string.
    return country.empty() ? language : language + "_" + country;
}

}  // namespace platform::win32
