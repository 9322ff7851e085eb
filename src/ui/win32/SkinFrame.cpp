/*
 * Draws the frame and caption of skinned form windows in the theme's look, while the system keeps
 * answering hit tests. Message filters out all but the non-client painting messages, checks that
 * the window qualifies, and tells desktop composition to draw the frame or to stay off it. Only
 * then, when a theme is given, does it paint. Paint builds the whole window picture in an
 * off-screen bitmap and copies it to the window DC with the client area clipped out. ComposedFrame
 * remembers the last window and setting, so repeated messages do not call into dwmapi again.
 */
#include "ui/win32/SkinFrame.h"

#include <dwmapi.h>

#include <algorithm>
#include <string>

#include "platform/win32/DynamicLibrary.h"
#include "platform/win32/Undocumented.h"
#include "platform/win32/WindowText.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/SkinPaint.h"

namespace ui::win32::detail {

namespace undocumented = platform::win32::undocumented;

namespace {

// dwmapi.dll's DwmSetWindowAttribute, looked up when it is there (not before Vista).
constexpr DWORD kNcRenderingPolicy = 2;  // DWMWA_NCRENDERING_POLICY
constexpr DWORD kPolicyByStyle = 0;      // DWMNCRP_USEWINDOWSTYLE
constexpr DWORD kPolicyDisabled = 1;     // DWMNCRP_DISABLED

}  // namespace

bool SkinnedFrame(HWND h) {
    // The window qualifies only with at least one border or caption style bit and no system menu.
    const LONG_PTR style = ::GetWindowLongPtrW(h, GWL_STYLE);
    return (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0 && (style & WS_SYSMENU) == 0;
}

void SkinFrame::ComposedFrame(HWND h, bool composed) {
    // composed_ starts at -1, which never equals 0 or 1, so the first call always goes through; a
    // different window also goes through.
    if (h == window_ && composed_ == static_cast<int>(composed)) return;
    window_ = h;
    composed_ = composed;
    // Loaded on each change; without dwmapi or its export the attribute is simply not set.
    platform::win32::DynamicLibrary dwm(L"dwmapi.dll");
    if (auto set = dwm.Proc<decltype(::DwmSetWindowAttribute)>("DwmSetWindowAttribute")) {
        // Composition is disabled while the skin paints, so that it does not draw the system's
        // frame over the skin.
        const DWORD policy = composed ? kPolicyByStyle : kPolicyDisabled;
        set(h, kNcRenderingPolicy, &policy, sizeof(policy));
    }
}

bool SkinFrame::Message(HWND h, UINT msg, WPARAM wp, LPARAM, const Theme* t, LRESULT& result) {
    if (msg != WM_NCPAINT && msg != WM_NCACTIVATE && msg != WM_SETTEXT && msg != undocumented::kWmNcUahDrawCaption &&
        msg != undocumented::kWmNcUahDrawFrame)
        return false;
    if (!SkinnedFrame(h)) return false;
    // Runs before the theme check, so that going back to the system's look (t null) turns
    // composition on again.
    ComposedFrame(h, t == nullptr);
    if (!t) return false;
    switch (msg) {
        case WM_NCPAINT:
            Paint(h, *t, ::GetActiveWindow() == h);
            result = 0;
            return true;
        case WM_NCACTIVATE:
            // -1: the system keeps the activation but leaves the frame to us.
            result = ::DefWindowProcW(h, msg, wp, -1);
            // wp tells whether the frame is to look active.
            Paint(h, *t, wp != FALSE);
            return true;
        case WM_SETTEXT:
            // The system draws the new caption at once in its look; ours follows straight after.
            ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
            // False lets the default handling still store the text.
            return false;
        default:
            // The two undocumented caption and frame messages are swallowed, so the system does
            // not draw its caption over the skin.
            result = 0;
            return true;
    }
}

void SkinFrame::Paint(HWND h, const Theme& t, bool active) {
    RECT window{}, client{};
    if (!FrameRects(h, window, client)) return;
    // No non-client area, nothing to draw.
    if (::EqualRect(&client, &window)) return;
    WindowDc target(h);
    if (!target.Get()) return;

    // Drawn whole in a bitmap first, so the caption does not flicker.
    UniqueDc mem(::CreateCompatibleDC(target.Get()));
    // FrameRects moved window to (0, 0), so right and bottom are its width and height.
    UniqueBitmap bitmap(::CreateCompatibleBitmap(target.Get(), window.right, window.bottom));
    if (!mem || !bitmap) return;
    {
        Selected picture(mem.get(), bitmap.get());
        HDC dc = mem.get();
        const ThemeLook body = t.Look(ThemePart::Window, ThemeState::Normal);
        const ThemeLook head = t.Look(ThemePart::Header, active ? ThemeState::Normal : ThemeState::Disabled);
        FillFace(dc, window, body, t.Surface(), 0, 0);
        const LONG side = client.left;
        // The caption spans the side borders' inner edges, from the bottom border's thickness down
        // to the client top. Example: window 300x200 with client (8, 30)-(292, 192) gives a
        // caption of (8, 8)-(292, 30).
        const RECT caption{side, window.bottom - client.bottom, window.right - side, client.top};
        if (caption.bottom > caption.top) {
            FillFace(dc, caption, head, t.Surface(), 0, caption.top);
            NONCLIENTMETRICSW ncm{};
            ncm.cbSize = sizeof(ncm);
            UniqueFont font;
            if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0)) {
                const bool tool = (::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
                // Tool windows take the small caption font, as the system draws them.
                font.reset(::CreateFontIndirectW(tool ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont));
            }
            Selected f(dc, font ? font.get() : ::GetStockObject(DEFAULT_GUI_FONT));
            RECT text{caption.left + 4, caption.top, caption.right - 4, caption.bottom};
            // An inactive caption's text is mixed with the header's middle colour, so that it
            // reads as dimmed.
            const COLORREF colour = active ? head.text : MixColor(head.text, MixColor(head.top, head.bottom, 0.5), 0.35);
            DrawTextIn(dc, platform::win32::WindowTextUtf16(h), text, colour, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
        // Drawn last, so the outline lies over both fills.
        FrameFace(dc, window, body.border, 0);
    }
    // The client area is clipped out so the copy covers only the frame and never the client's
    // content.
    const int saved = ::SaveDC(target.Get());
    ::ExcludeClipRect(target.Get(), client.left, client.top, client.right, client.bottom);
    {
        // The earlier selection was undone when its scope ended; the bitmap is selected again for
        // the copy.
        Selected picture(mem.get(), bitmap.get());
        ::BitBlt(target.Get(), 0, 0, window.right, window.bottom, mem.get(), 0, 0, SRCCOPY);
    }
    ::RestoreDC(target.Get(), saved);
}

}  // namespace ui::win32::detail
