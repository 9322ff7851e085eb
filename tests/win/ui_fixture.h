// The fixture of the Win32 view tests: a real host and application on the test thread, a bounded
// loop that runs the application's own message processing (hook included), and lookups of the child
// windows as automation sees them (class and text).
#pragma once

#include "WinTestSupport.h"

#include "ui/win32/WinApi.h"

#include <functional>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/Win32Host.h"

namespace uitest {

using wintest::HwndOf;
using wintest::IdOf;
using wintest::Narrow;
using wintest::Widen;

class UiTest : public ::testing::Test {
protected:
    UiTest() { host.Attach(app); }

    // Runs the application's message processing until `done` holds, for at most timeoutMs.
    bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000) {
        const DWORD start = ::GetTickCount();
        for (;;) {
            app.ProcessMessages();
            if (done()) return true;
            if (::GetTickCount() - start >= timeoutMs) return false;
            app.WaitMessage(20);
        }
    }
    void Pump() { app.ProcessMessages(); }

    ui::win32::Win32Host host;
    ui::Application app{host};
};

inline std::wstring TextOf(HWND h) {
    wchar_t buf[512] = {};
    ::GetWindowTextW(h, buf, 512);
    return buf;
}

inline std::wstring ClassOf(HWND h) {
    wchar_t buf[256] = {};
    ::GetClassNameW(h, buf, 256);
    return buf;
}

// The visible popup menu window of a thread.
inline HWND FindMenuWindow(DWORD thread) {
    HWND found = nullptr;
    ::EnumThreadWindows(
        thread,
        [](HWND h, LPARAM lp) -> BOOL {
            if (ClassOf(h) == L"#32768" && ::IsWindowVisible(h)) {
                *reinterpret_cast<HWND*>(lp) = h;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

struct ChildInfo {
    HWND hwnd;
    std::wstring cls;
    std::wstring text;
};

// Every window below root, in the order EnumChildWindows gives.
inline std::vector<ChildInfo> Descendants(HWND root) {
    std::vector<ChildInfo> out;
    ::EnumChildWindows(
        root,
        [](HWND h, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<ChildInfo>*>(lp)->push_back({h, ClassOf(h), TextOf(h)});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

// The window below root of a class (compared without case, as Windows does) with exactly this text.
inline HWND FindChild(HWND root, const std::wstring& cls, const std::wstring& text) {
    for (const auto& c : Descendants(root))
        if (::lstrcmpiW(c.cls.c_str(), cls.c_str()) == 0 && c.text == text) return c.hwnd;
    return nullptr;
}

inline HWND FormHwnd(const ui::Form& f) { return HwndOf(f.Handle()); }

}  // namespace uitest
