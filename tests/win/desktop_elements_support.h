// Shared pieces of the desktop element tests under Wine: the real platform, the fixture shell's
// windows, and guards that put the system's settings back as they were (registry values, work area,
// wallpaper, desktop colour, the fixture's taskbar).
#pragma once

#include "WinTestSupport.h"

#include <string>

#include "platform/win32/Win32Platform.h"

namespace desktoptest {

using namespace wintest;

inline bool UnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The fixture shell's windows, found the way a test can check independently of the code under test.
struct FixtureShell {
    HWND progman = nullptr, defView = nullptr, listView = nullptr;
    HWND taskbar = nullptr, start = nullptr, secondary = nullptr;

    static FixtureShell Find() {
        FixtureShell s;
        s.progman = FindFixtureProgman();
        if (s.progman) s.defView = ::FindWindowExW(s.progman, nullptr, L"SHELLDLL_DefView", nullptr);
        if (s.defView) s.listView = ::FindWindowExW(s.defView, nullptr, L"SysListView32", nullptr);
        for (HWND h = ::FindWindowExW(nullptr, nullptr, L"Shell_TrayWnd", nullptr); h;
             h = ::FindWindowExW(nullptr, h, L"Shell_TrayWnd", nullptr))
            if (::FindWindowExW(h, nullptr, L"TrayNotifyWnd", nullptr)) s.taskbar = h;
        s.start = ::FindWindowExW(nullptr, nullptr, L"Button", L"Start");
        s.secondary = ::FindWindowExW(nullptr, nullptr, L"Shell_SecondaryTrayWnd", nullptr);
        return s;
    }
};

// A value of an HKCU key as it was, written back (or removed) at the end with reg.exe.
class SavedRegValue {
public:
    SavedRegValue(const std::string& key, const std::string& name)
        : key_(key), name_(name), before_(ReadRaw(HKEY_CURRENT_USER, key, name)) {}
    ~SavedRegValue() {
        const std::wstring path = L"\"HKCU\\" + Widen(key_) + L"\" /v \"" + Widen(name_) + L"\"";
        if (!before_) {
            Reg(L"delete " + path + L" /f");
        } else if (before_->type == REG_DWORD) {
            Reg(L"add " + path + L" /t REG_DWORD /d " + std::to_wstring(before_->dword) + L" /f");
        } else {
            Reg(L"add " + path + L" /t REG_SZ /d \"" + before_->text + L"\" /f");
        }
    }
    SavedRegValue(const SavedRegValue&) = delete;
    SavedRegValue& operator=(const SavedRegValue&) = delete;

    bool SetDword(DWORD v) const {
        return Reg(L"add \"HKCU\\" + Widen(key_) + L"\" /v \"" + Widen(name_) + L"\" /t REG_DWORD /d " +
                   std::to_wstring(v) + L" /f");
    }
    bool SetString(const std::string& v) const {
        return Reg(L"add \"HKCU\\" + Widen(key_) + L"\" /v \"" + Widen(name_) + L"\" /t REG_SZ /d \"" + Widen(v) +
                   L"\" /f");
    }
    bool Remove() const { return Reg(L"delete \"HKCU\\" + Widen(key_) + L"\" /v \"" + Widen(name_) + L"\" /f"); }

private:
    std::string key_, name_;
    std::optional<RawRegValue> before_;
};

// The work area, the wallpaper and the desktop colour as they were, put back at the end.
class SavedDesktop {
public:
    SavedDesktop() {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea_, 0);
        wallpaper_.assign(MAX_PATH + 1, L'\0');
        ::SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, wallpaper_.data(), 0);
        wallpaper_.resize(wcslen(wallpaper_.c_str()));
        color_ = ::GetSysColor(COLOR_DESKTOP);
    }
    ~SavedDesktop() {
        ::SystemParametersInfoW(SPI_SETWORKAREA, 0, &workArea_, 0);
        ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wallpaper_.data(), 0);
        const INT element = COLOR_DESKTOP;
        ::SetSysColors(1, &element, &color_);
    }
    SavedDesktop(const SavedDesktop&) = delete;
    SavedDesktop& operator=(const SavedDesktop&) = delete;
    RECT WorkArea() const { return workArea_; }

private:
    RECT workArea_{};
    std::wstring wallpaper_;
    COLORREF color_ = 0;
};

// The fixture's taskbar, Start button and list view shown and enabled again at the end.
class ShellShownAtEnd {
public:
    explicit ShellShownAtEnd(const FixtureShell& s) : s_(s) {}
    ~ShellShownAtEnd() {
        for (HWND h : {s_.taskbar, s_.secondary}) {
            if (!h) continue;
            ::EnableWindow(h, TRUE);
            ::ShowWindow(h, SW_SHOWNOACTIVATE);
        }
        if (s_.start) ::ShowWindow(s_.start, SW_SHOWNOACTIVATE);
        if (s_.listView) ::ShowWindow(s_.listView, SW_SHOWNOACTIVATE);
    }
    ShellShownAtEnd(const ShellShownAtEnd&) = delete;
    ShellShownAtEnd& operator=(const ShellShownAtEnd&) = delete;

private:
    FixtureShell s_;
};

}  // namespace desktoptest
