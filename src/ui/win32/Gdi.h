// RAII owners of the window, GDI and menu handles the Win32 view keeps, and the small drawing
// helpers the views share (pictures of the image source, hot-key words).
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "ui/Images.h"
#include "ui/win32/CommonControls.h"
#include "ui/win32/WinApi.h"

namespace ui::win32 {

struct WindowDeleter {
    void operator()(HWND h) const {
        if (h && ::IsWindow(h)) ::DestroyWindow(h);
    }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

struct GdiDeleter {
    void operator()(void* h) const {
        if (h) ::DeleteObject(static_cast<HGDIOBJ>(h));
    }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiDeleter>;
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiDeleter>;
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiDeleter>;
using UniqueRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, GdiDeleter>;

struct MenuDeleter {
    void operator()(HMENU m) const {
        if (m) ::DestroyMenu(m);
    }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

struct ImageListDeleter {
    void operator()(HIMAGELIST l) const {
        if (l) cc::ImageList_Destroy(l);
    }
};
using UniqueImageList = std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, ImageListDeleter>;

struct IconDeleter {
    void operator()(HICON i) const {
        if (i) ::DestroyIcon(i);
    }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// A memory DC, deleted with DeleteDC.
struct DcDeleter {
    void operator()(HDC dc) const {
        if (dc) ::DeleteDC(dc);
    }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// The screen's DC for one measurement.
class ScreenDc {
public:
    ScreenDc() : dc_(::GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ::ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a DC and puts the old one back.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(obj ? ::SelectObject(dc, obj) : nullptr) {}
    ~Selected() {
        if (old_) ::SelectObject(dc_, old_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's DC outside WM_PAINT: covering its frame as well (for painting its non-client parts), or
// its client area only.
class WindowDc {
public:
    enum Area { Frame, Client };
    explicit WindowDc(HWND h, Area area = Frame) : h_(h), dc_(area == Frame ? ::GetWindowDC(h) : ::GetDC(h)) {}
    ~WindowDc() {
        if (dc_) ::ReleaseDC(h_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND h_;
    HDC dc_;
};

// A window's outer rectangle and its client area, both from the window's top-left corner (where a
// window DC draws); false when the window is gone.
inline bool FrameRects(HWND h, RECT& window, RECT& client) {
    if (!::GetWindowRect(h, &window)) return false;
    ::GetClientRect(h, &client);
    ::MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&client), 2);
    ::OffsetRect(&client, -window.left, -window.top);
    ::OffsetRect(&window, -window.left, -window.top);
    return true;
}

inline HWND ToHwnd(std::uint64_t id) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id)); }
inline std::uint64_t ToId(HWND h) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(h)); }

// The screen's pixels per inch (96 at 100 %).
int ScreenDpi();
// The pixel size of a list's pictures on this screen (10 or 16 at 96 dpi).
int ImagePixelSize(ImageListKind list);

// A 32-bit top-down DIB section with premultiplied alpha, as AlphaBlend, menus and image lists take it.
UniqueBitmap MakeDib(const Bitmap& b);
// A monochrome mask of a picture (set where it is transparent), for image lists that predate alpha.
UniqueBitmap MakeMask(const Bitmap& b);
// Draws a picture with its alpha at (x, y); `opacity` 0..255 dims it (disabled state).
void DrawBitmap(HDC dc, const Bitmap& b, int x, int y, int opacity = 255);

// The model's shortcut word (key in bits 0-7, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt) and the hot-key
// field's word (key in the low byte, HOTKEYF_* in the high byte).
WORD ShortcutToHotKeyField(int shortcut);
int HotKeyFieldToShortcut(WORD field);

}  // namespace ui::win32
