// The fixture of the Win32 view tests: a real host and application on the test thread, a bounded
// loop that runs the application's own message processing (hook included), and lookups of the child
// windows as automation sees them (class and text).
#pragma once

#include "WinTestSupport.h"

#include "ui/win32/WinApi.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Images.h"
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

// A window's pixels as the screen shows them, frame included, in window coordinates.
struct Pixels {
    int width = 0, height = 0;
    std::vector<COLORREF> px;
    COLORREF At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
    // Whether colour c shows anywhere in the rectangle (clipped to the picture).
    bool Has(COLORREF c, RECT r) const {
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, height); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, width); ++x)
                if (At(x, y) == c) return true;
        return false;
    }
    bool Has(COLORREF c) const { return Has(c, RECT{0, 0, width, height}); }
};

inline Pixels Capture(HWND h) {
    Pixels p;
    RECT r{};
    if (!::GetWindowRect(h, &r)) return p;
    p.width = r.right - r.left;
    p.height = r.bottom - r.top;
    if (p.width <= 0 || p.height <= 0) return p;
    HDC src = ::GetWindowDC(h);
    HDC mem = ::CreateCompatibleDC(src);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = p.width;
    bi.bmiHeader.biHeight = -p.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(mem, dib);
    ::BitBlt(mem, 0, 0, p.width, p.height, src, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* quad = static_cast<const RGBQUAD*>(bits);
    p.px.resize(static_cast<std::size_t>(p.width) * p.height);
    for (std::size_t i = 0; i < p.px.size(); ++i) p.px[i] = RGB(quad[i].rgbRed, quad[i].rgbGreen, quad[i].rgbBlue);
    ::SelectObject(mem, old);
    ::DeleteObject(dib);
    ::DeleteDC(mem);
    ::ReleaseDC(h, src);
    return p;
}

// How many pixels of two pictures of one size differ; -1 when their sizes differ.
inline int DifferingPixels(const Pixels& a, const Pixels& b) {
    if (a.px.size() != b.px.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
    return n;
}

// A window painted anew, its child windows included, before this returns.
inline void PaintNow(HWND h) {
    ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Pictures that are easy to find on the screen: a 6 x 6 square, red (C0 30 20) for picture 2, green
// (20 A0 40) for any other.
class SquarePictures : public ui::ImageSource {
public:
    ui::Bitmap Image(ui::ImageListKind, int index, int) const override {
        ui::Bitmap b{6, 6, {}};
        b.argb.assign(36, index == 2 ? 0xFFC03020u : 0xFF20A040u);
        return b;
    }
};

}  // namespace uitest
