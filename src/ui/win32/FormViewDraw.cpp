// The controls the view draws itself: picture buttons, lamps and colour boxes.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>

namespace ui::win32::detail {

using platform::win32::Narrow;
using platform::win32::Widen;

// Captioned buttons get the system push-button frame; captionless ones are flat. The picture used
// is the hot image when the pointer is over the button and HotImageIndex is 0 or more, otherwise
// ImageIndex. Without an image source or with an empty bitmap, only the caption is drawn, starting
// at r.left + 2.
void Win32FormView::DrawButton(Slot& s, DRAWITEMSTRUCT& di) {
    Control& c = *s.ctl;
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    const bool pressed = (di.itemState & ODS_SELECTED) != 0;
    const bool disabled = (di.itemState & ODS_DISABLED) != 0;
    const bool captioned = !c.Caption().empty();
    if (captioned) {
        ::DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    } else {
        // A picture button is flat; it shows an edge while the pointer is on it.
        ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
        if (pressed) {
            ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        } else if (s.hot && !disabled) {
            ::DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        }
    }
    // While pressed, picture and caption move one pixel right and down, so the face looks pushed
    // in.
    const int shift = pressed ? 1 : 0;
    int textLeft = r.left + 2;
    if (const ImageSource* source = form_.App().Images) {
        int index = (s.hot && c.HotImageIndex() >= 0) ? c.HotImageIndex() : c.ImageIndex();
        Bitmap pic = source->Image(c.Images, index, ImagePixelSize(c.Images));
        if (!pic.Empty()) {
            // A captionless button centres its picture: in a 24-pixel-wide rect, a 16-pixel
            // picture lands at x = left + 4.
            int x = captioned ? r.left + 4 : r.left + (r.right - r.left - pic.width) / 2;
            int y = r.top + (r.bottom - r.top - pic.height) / 2;
            DrawBitmap(dc, pic, x + shift, y + shift, disabled ? 110 : 255);
            textLeft = x + pic.width + 2;
        }
    }
    if (captioned) {
        std::wstring text = Widen(c.Caption());
        // The slot's own font is used if it has one, otherwise the core's shared font.
        Selected font(dc, s.font ? s.font.get() : core_.Font());
        RECT tr{textLeft + shift, r.top + shift, r.right - 2 + shift, r.bottom + shift};
        const UINT prefix = CaptionPrefix(s.hwnd, c);
        // Centred beside the picture; a caption wider than that room starts right after the picture
        // and ends in an ellipsis rather than losing both its ends.
        RECT need{0, 0, 0, 0};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_SINGLELINE | prefix);
        // For example, a caption measuring 80 pixels in 60 pixels of room is drawn from the left
        // with an ellipsis; one measuring 50 pixels is centred.
        const UINT align = need.right - need.left <= tr.right - tr.left ? DT_CENTER : DT_LEFT | DT_END_ELLIPSIS;
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &tr, align | DT_VCENTER | DT_SINGLELINE | prefix);
    }
}

void Win32FormView::DrawLamp(Slot& s, DRAWITEMSTRUCT& di) {
    auto& lamp = static_cast<Lamp&>(*s.ctl);
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    // The skin paints the parent's surface first, because the ellipse leaves the rect's corners
    // untouched.
    skin_.FillBehind(dc, s.hwnd, r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // The diameter is the shorter side less 2, but never under 2: a 20×14 rect gives d = 12 at x =
    // left + 4, y = top + 1.
    const int d = std::max(std::min(w, h) - 2, 2);
    const int x = r.left + (w - d) / 2, y = r.top + (h - d) / 2;
    COLORREF color = lamp.Green() ? lamp.OnColor : lamp.OffColor;
    if (!lamp.On()) color = Darker(color, 3);  // an unlit lamp keeps a hint of its colour
    UniqueBrush fill(::CreateSolidBrush(color));
    Selected brush(dc, fill.get());
    Selected pen(dc, ::GetStockObject(DC_PEN));
    ::SetDCPenColor(dc, Darker(color, 2));
    ::Ellipse(dc, x, y, x + d, y + d);
    if (lamp.On() && d >= 6) {  // a small reflection
        UniqueBrush shine(::CreateSolidBrush(RGB(255, 255, 255)));
        Selected b2(dc, shine.get());
        ::SetDCPenColor(dc, RGB(255, 255, 255));
        // With d = 12 the highlight is a 3-pixel circle 3 pixels in from the lamp's top-left
        // corner.
        int sd = std::max(d / 4, 1);
        ::Ellipse(dc, x + d / 4, y + d / 4, x + d / 4 + sd, y + d / 4 + sd);
    }
}

void Win32FormView::DrawColor(Slot& s, DRAWITEMSTRUCT& di) {
    auto& cs = static_cast<ColorSelect&>(*s.ctl);
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    const bool pressed = (di.itemState & ODS_SELECTED) != 0;
    const bool disabled = (di.itemState & ODS_DISABLED) != 0;
    ::DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    RECT swatch = r;
    ::InflateRect(&swatch, -4, -4);
    if (pressed) ::OffsetRect(&swatch, 1, 1);
    // A button 8 pixels or less wide or high leaves no swatch, so only the frame is drawn.
    if (swatch.right <= swatch.left || swatch.bottom <= swatch.top) return;
    UniqueBrush fill(::CreateSolidBrush(cs.ColorValue()));
    ::FillRect(dc, &swatch, fill.get());
    ::FrameRect(dc, &swatch, ::GetSysColorBrush(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    if (disabled) {  // hatch over the colour: it cannot be chosen now
        UniqueBrush hatch(::CreateHatchBrush(HS_BDIAGONAL, ::GetSysColor(COLOR_BTNFACE)));
        ::SetBkMode(dc, TRANSPARENT);
        RECT inner = swatch;
        ::InflateRect(&inner, -1, -1);
        ::FillRect(dc, &inner, hatch.get());
    }
}

}  // namespace ui::win32::detail
