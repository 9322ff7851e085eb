/*
 * Skins an up-down control by taking over its painting. SkinSpinMessage answers erase and paint
 * messages itself and has PaintArrows draw two half-height buttons. Messages that change the
 * pointer, the button or the enabled state only invalidate the control and still reach it.
 * PaintArrows reads the cursor, capture and button state fresh on each paint, so nothing is kept
 * between messages.
 */
#include "ui/win32/SkinSpin.h"

#include <algorithm>

#include "ui/win32/Gdi.h"
#include "ui/win32/SkinPaint.h"

namespace ui::win32::detail {

namespace {

void PaintArrows(HWND h, HDC dc, const Theme& t) {
    RECT rc{};
    ::GetClientRect(h, &rc);
    // An empty client area draws nothing.
    if (rc.right <= rc.left || rc.bottom <= rc.top) return;
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(h, &at);
    const bool enabled = ::IsWindowEnabled(h) != FALSE;
    // Held means this control has the mouse capture and the left button is down now. Only the half
    // under the pointer looks pressed.
    const bool held = ::GetCapture() == h && (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    const LONG middle = (rc.top + rc.bottom) / 2;
    const RECT halves[2] = {{rc.left, rc.top, rc.right, middle}, {rc.left, middle, rc.right, rc.bottom}};
    const Arrow ways[2] = {Arrow::Up, Arrow::Down};
    for (int i = 0; i < 2; ++i) {
        const RECT& half = halves[i];
        const bool over = ::PtInRect(&half, at) != FALSE;
        const ThemeState state = !enabled     ? ThemeState::Disabled
                                 : over && held ? ThemeState::Pressed
                                 : over         ? ThemeState::Hot
                                                : ThemeState::Normal;
        const ThemeLook look = t.Look(ThemePart::Button, state);
        // The corner radius is held to at most 2, since each half is small.
        PaintFace(dc, half, look, t.Surface(), std::min(t.Radius(ThemePart::Button), 2));
        DrawArrow(dc, half, look.text, ways[i]);
    }
}

}  // namespace

bool SkinSpinMessage(HWND h, UINT msg, WPARAM wp, LPARAM, const Theme& t, LRESULT& result) {
    switch (msg) {
        // Erasing is claimed without drawing anything, because WM_PAINT covers the whole client
        // area.
        case WM_ERASEBKGND:
            result = TRUE;
            return true;
        case WM_PAINT:
            // A DC in wParam is painted directly, as for WM_PRINTCLIENT; otherwise the usual
            // BeginPaint/EndPaint pair is used.
            if (wp) {
                PaintArrows(h, reinterpret_cast<HDC>(wp), t);
            } else {
                PAINTSTRUCT ps;
                HDC dc = ::BeginPaint(h, &ps);
                if (dc) PaintArrows(h, dc, t);
                ::EndPaint(h, &ps);
            }
            result = 0;
            return true;
        case WM_PRINTCLIENT:
            PaintArrows(h, reinterpret_cast<HDC>(wp), t);
            result = 0;
            return true;
        case WM_MOUSEMOVE: {
            // Hot tracking: the arrow under the pointer lights up, and goes dark when the pointer leaves.
            TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, h, 0};
            ::TrackMouseEvent(&leave);
            ::InvalidateRect(h, nullptr, FALSE);
            // False, so the control still handles the move itself.
            return false;
        }
        // Each of these can change held, hot or enabled. A repaint is asked for, and the control
        // still gets the message.
        case WM_MOUSELEAVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
        case WM_ENABLE:
            ::InvalidateRect(h, nullptr, FALSE);
            return false;
        default:
            return false;
    }
}

}  // namespace ui::win32::detail
