/*
 * Paints a form and its controls in the active skin and answers the window messages that need it.
 * FormMessage and ControlMessage are the entry points: they hand out field colours, claim erasing,
 * paint owner-painted kinds through PaintControl into an off-screen buffer, draw field borders
 * after the system's non-client painting, and ask for repaints after changes the control handles
 * itself. Faces are drawn in layers: PaintBackdrop first repaints the ancestor surface behind a
 * control, then the kind's painter draws on top. Entry points check Active() first and fall back
 * to the system look without a skin, and the animations compare paintedSerial_ with the skin's
 * serial.
 */
#include "ui/win32/SkinView.h"

#include <algorithm>

#include "platform/win32/Text.h"
#include "ui/Application.h"
#include "ui/win32/SkinPaint.h"
#include "ui/win32/SkinSpin.h"

namespace ui::win32::detail {

using platform::win32::Widen;

namespace {

// The midpoint of a look's gradient. It stands in wherever one plain colour is needed: field
// grounds, brushes and tips.
COLORREF Mid(const ThemeLook& l) { return MixColor(l.top, l.bottom, 0.5); }

int TextHeightOf(HDC dc) {
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    // Falls back to 13 pixels when the metrics report no height.
    return tm.tmHeight > 0 ? tm.tmHeight : 13;
}

// A control's caption in one colour on a transparent ground, its "&" as `prefix` says.
void DrawCaption(HDC dc, const std::wstring& text, RECT r, COLORREF colour, UINT format, UINT prefix) {
    if (text.empty()) return;
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF old = ::SetTextColor(dc, colour);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | prefix);
    ::SetTextColor(dc, old);
    ::SetBkMode(dc, oldMode);
}

// Paints into a memory bitmap and copies it to the window in one go, so that layers do not flicker.
class Buffered {
public:
    // The bitmap covers 0,0 to rc.right, rc.bottom, at least 1x1, so rc is meant to start at the
    // origin as a client rect does.
    Buffered(HDC target, const RECT& rc) : target_(target), rc_(rc) {
        mem_.reset(::CreateCompatibleDC(target));
        bitmap_.reset(::CreateCompatibleBitmap(target, std::max<LONG>(rc.right, 1), std::max<LONG>(rc.bottom, 1)));
        // If the DC or the bitmap could not be made, old_ stays null and Dc() hands out the
        // target, so painting goes straight to the window.
        if (mem_ && bitmap_) old_ = ::SelectObject(mem_.get(), bitmap_.get());
    }
    // The copy to the window happens here, when the buffer leaves scope, and the DC's first bitmap
    // is selected back before both are freed.
    ~Buffered() {
        if (old_) {
            ::BitBlt(target_, 0, 0, rc_.right, rc_.bottom, mem_.get(), 0, 0, SRCCOPY);
            ::SelectObject(mem_.get(), old_);
        }
    }
    Buffered(const Buffered&) = delete;
    Buffered& operator=(const Buffered&) = delete;
    HDC Dc() const { return old_ ? mem_.get() : target_; }

private:
    HDC target_;
    RECT rc_;
    UniqueDc mem_;
    UniqueBitmap bitmap_;
    HGDIOBJ old_ = nullptr;
};

// A control's look after a message that changes its state, which the control answers itself: the
// skin's painting follows what the system drew (or a frame or a hot state the skin keeps).
void RepaintAfter(const Slot& s, const SkinRole& role, HWND h, UINT msg) {
    switch (msg) {
        // A field shows focus in its border, so its non-client frame is redrawn; an owner-painted
        // kind repaints its client area.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (role.field) ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            if (role.painted) ::InvalidateRect(h, nullptr, FALSE);
            break;
        case BM_SETSTATE:
        case BM_SETCHECK:
        case WM_ENABLE:
        case WM_SETTEXT:
        case WM_UPDATEUISTATE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
        case CB_SETCURSEL:
            // The system draws some of these at once in its own look; ours follows straight after.
            if (role.stateDrawn) ::InvalidateRect(h, nullptr, FALSE);
            break;
        case WM_MOUSEMOVE:
            // While the control is already marked hot, a move matters only to kinds that track hot
            // parts within themselves; other moves repaint every kind.
            if (!s.hot || role.hotTracks) {
                if (role.stateDrawn) ::InvalidateRect(h, nullptr, FALSE);
                if (role.field) ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            }
            break;
        case WM_MOUSELEAVE:
            if (role.stateDrawn) ::InvalidateRect(h, nullptr, FALSE);
            if (role.field) ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            break;
        default:
            break;
    }
}

}  // namespace

// Disabled wins over pressed, and pressed over hot.
ThemeState StateOf(const Control& c, bool hot, bool pressed) {
    if (!c.Enabled()) return ThemeState::Disabled;
    if (pressed) return ThemeState::Pressed;
    return hot ? ThemeState::Hot : ThemeState::Normal;
}

SkinView::SkinView(Form& form, HFONT font, std::function<Slot*(HWND)> slotOf,
                   std::function<SkinView*(HWND)> skinOf)
    : form_(form), font_(font), slotOf_(std::move(slotOf)), skinOf_(std::move(skinOf)) {}

UINT CaptionPrefix(HWND h, const Control& c) {
    // A control that shows no accelerators prints "&" literally. Otherwise the window's UI state
    // decides: hidden cues give DT_HIDEPREFIX, and 0 lets DrawTextW underline.
    if (!c.ShowAccelChar) return DT_NOPREFIX;
    const auto cues = ::SendMessageW(h, WM_QUERYUISTATE, 0, 0);
    return (cues & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0;
}

const Theme* SkinView::Active() const {
    const Theme* t = form_.App().Skin;
    // Null when the application has no skin or its skin is not active. Every caller uses this to
    // choose between skinned and system painting.
    return t && t->Active() ? t : nullptr;
}

HFONT SkinView::FontOf(HWND h) const {
    auto f = reinterpret_cast<HFONT>(::SendMessageW(h, WM_GETFONT, 0, 0));
    // The font the control was given, or the view's default when it has none.
    return f ? f : font_;
}

HBRUSH SkinView::Brush(COLORREF c) {
    // Brushes are kept in brushes_ per colour, not made per call, so a brush handed back for a
    // WM_CTLCOLOR message outlives the message. operator[] adds an empty entry on first use, and
    // the brush is created then.
    auto& b = brushes_[c];
    if (!b) b.reset(::CreateSolidBrush(c));
    return b.get();
}

// ---- surfaces ----

bool SkinView::PaintOwnSurface(HDC dc, HWND h, const Theme& t) {
    RECT rc{};
    ::GetClientRect(h, &rc);
    // The form's own window gets the plain window face. A control paints only if its kind has a
    // surface, and false tells PaintBackdropFrom to look further up.
    if (h == reinterpret_cast<HWND>(static_cast<std::uintptr_t>(form_.Handle())))
        return SurfaceOf(dc, nullptr, rc, nullptr, {}, t);
    Slot* s = slotOf_(h);
    if (!s) return false;
    TabsLook tabs;
    // Only Pages and Tabs need the page rectangle; whole = false skips reading each tab.
    if (s->kind->Is(Kind::Pages) || s->kind->Is(Kind::Tabs)) tabs = TabsOf(*s, false);
    return SurfaceOf(dc, s->ctl, rc, &tabs, [&] { PaintBackdrop(dc, h, t); }, t);
}

bool SkinView::SurfaceOf(HDC dc, const Control* c, const RECT& rc, const TabsLook* tabs,
                         const std::function<void()>& behind, const Theme& t) {
    // No control stands for the form: a window face with the streak origin at 0.
    if (!c) {
        FillFace(dc, rc, t.Look(ThemePart::Window, ThemeState::Normal), t.Surface(), 0, 0);
        return true;
    }
    return KindFor(*c).PaintSurface(*this, dc, *c, rc, tabs, behind, t);
}

void SkinView::ScrollBoxSurface(HDC dc, const Control& c, const RECT& rc, const Theme& t) {
    // Its own colour where it has one (the white of the licence), else a panel's face.
    if (c.BackColor() != Control::kDefaultColor) {
        ::FillRect(dc, &rc, Brush(c.BackColor()));
    } else {
        FillFace(dc, rc, t.Look(ThemePart::Panel, ThemeState::Normal), t.Surface(), 0, 0);
    }
}

void SkinView::PanelSurface(HDC dc, const Control& c, const RECT& rc, const Theme& t) {
    // A panel with its own back colour counts as a heading and takes the Header look for its whole
    // face.
    const bool heading = c.BackColor() != Control::kDefaultColor;
    FillFace(dc, rc, t.Look(heading ? ThemePart::Header : ThemePart::Panel, ThemeState::Normal), t.Surface(), 0, 0);
    const int strip = static_cast<const Panel&>(c).HeaderHeight;
    // Otherwise the top HeaderHeight pixels, clipped to the panel, get the header face with a
    // one-pixel border line at their foot. Strip 20 on a 15-pixel panel fills all 15, with the
    // line on row 14.
    if (!heading && strip > 0) {
        RECT head{rc.left, rc.top, rc.right, std::min<LONG>(rc.top + strip, rc.bottom)};
        const ThemeLook look = t.Look(ThemePart::Header, ThemeState::Normal);
        FillFace(dc, head, look, t.Surface(), 0, 0);
        RECT line{head.left, head.bottom - 1, head.right, head.bottom};
        ::FillRect(dc, &line, Brush(look.border));
    }
}

void SkinView::TabsSurface(HDC dc, const RECT& rc, const TabsLook& tabs, const std::function<void()>& behind,
                           const Theme& t) {
    // The parent goes down first, since the gaps around the tabs show it. The page area, grown by
    // 2 on each side and clipped to the client, then gets a window face and a square outline.
    behind();
    RECT display = tabs.display;
    ::InflateRect(&display, 2, 2);
    ::IntersectRect(&display, &display, &rc);
    const ThemeLook look = t.Look(ThemePart::Window, ThemeState::Normal);
    FillFace(dc, display, look, t.Surface(), 0, display.top);
    FrameFace(dc, display, look.border, 0);
}

TabsLook SkinView::TabsOf(const Slot& s, bool whole) const {
    TabsLook look;
    HWND h = s.hwnd;
    // display starts as the client rect and shrinks to the page area when there are tabs.
    look.count = TabCtrl_GetItemCount(h);
    ::GetClientRect(h, &look.display);
    if (look.count > 0) TabCtrl_AdjustRect(h, FALSE, &look.display);
    if (!whole) return look;
    look.selected = TabCtrl_GetCurSel(h);
    // Hit-testing is done only while the control is marked hot; otherwise hot keeps TabsLook's
    // default.
    if (s.hot) {
        TCHITTESTINFO hit{};
        ::GetCursorPos(&hit.pt);
        ::ScreenToClient(h, &hit.pt);
        look.hot = static_cast<int>(::SendMessageW(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    }
    look.vertical = (::GetWindowLongPtrW(h, GWL_STYLE) & TCS_VERTICAL) != 0;
    for (int i = 0; i < look.count; ++i) {
        RECT r{};
        // A tab whose rectangle cannot be read keeps an empty one and is skipped when painted.
        if (!TabCtrl_GetItemRect(h, i, &r)) r = RECT{};
        wchar_t buffer[128] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        // Tab texts longer than 127 characters are cut to fit the buffer.
        item.cchTextMax = 127;
        ::SendMessageW(h, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        look.rects.push_back(r);
        look.texts.emplace_back(buffer);
    }
    return look;
}

void SkinView::PaintBackdrop(HDC dc, HWND child, const Theme& t) {
    // The child's top-left corner in its parent's coordinates, which is how far the parent's
    // surface must be shifted.
    POINT origin{0, 0};
    HWND parent = ::GetParent(child);
    ::MapWindowPoints(child, parent, &origin, 1);
    PaintBackdropFrom(dc, parent, origin, t);
}

void SkinView::PaintBackdropFrom(HDC dc, HWND parent, POINT origin, const Theme& t) {
    const HWND form = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(form_.Handle()));
    // Walks up from parent. Each ancestor paints its own surface with the viewport shifted by the
    // child's offset in it, so its pixels land where the child shows them. SaveDC/RestoreDC undoes
    // each shift.
    for (HWND a = parent; a; a = ::GetParent(a)) {
        POINT at = origin;
        ::MapWindowPoints(parent, a, &at, 1);
        const int saved = ::SaveDC(dc);
        ::OffsetViewportOrgEx(dc, -at.x, -at.y, nullptr);
        // A window of another form's view (this control was moved into it) is painted by that view.
        SkinView* owner = skinOf_ ? skinOf_(a) : nullptr;
        const bool painted = (owner ? owner : this)->PaintOwnSurface(dc, a, t);
        ::RestoreDC(dc, saved);
        // Stops at the first ancestor that painted, at the form, or at a window that is not a
        // child.
        if (painted || a == form || !(::GetWindowLongPtrW(a, GWL_STYLE) & WS_CHILD)) return;
    }
}

void SkinView::FillBehind(HDC dc, HWND child, const RECT& r) {
    // Without a skin, r is filled with the system button-face colour.
    if (const Theme* t = Active()) {
        PaintBackdrop(dc, child, *t);
    } else {
        ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    }
}

// ---- controls ----

void SkinView::PaintControl(Slot& s, HDC dc, const Theme& t) {
    // Drawing goes to the buffer, which copies to dc when this function returns. The font guard is
    // declared after the buffer, so it is destroyed first.
    RECT rc{};
    ::GetClientRect(s.hwnd, &rc);
    Buffered buffer(dc, rc);
    HDC d = buffer.Dc();
    Selected font(d, FontOf(s.hwnd));
    s.kind->PaintSkinned(*this, s, d, rc, t);
}

bool SkinView::PaintButtonFace(Slot& s, HDC dc, const RECT& rc, HFONT font, HWND parent, const POINT* origin) {
    // Paints a button face on a DC other than the button's own. origin places the parent's
    // backdrop; without it none is drawn here. False without a skin or for a kind that is not a
    // button.
    const Theme* t = Active();
    if (!t || !s.kind->Is(Kind::Button)) return false;
    if (origin) PaintBackdropFrom(dc, parent, *origin, *t);
    Selected selected(dc, font);
    PaintButton(s, dc, rc, *t);  // (without a window, PaintButton finds no backdrop of its own)
    return true;
}

void SkinView::PaintPanel(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    PanelOf(dc, *s.ctl, rc, CaptionPrefix(s.hwnd, *s.ctl), t);
}

void SkinView::PanelOf(HDC dc, const Control& c, const RECT& rc, UINT prefix, const Theme& t) {
    PanelSurface(dc, c, rc, t);
    // A heading's text takes the Header look, anything else the Panel look, dimmed when disabled.
    // The caption is one centred line.
    const bool heading = c.BackColor() != Control::kDefaultColor;
    const ThemeLook look = t.Look(heading ? ThemePart::Header : ThemePart::Panel,
                                  c.Enabled() ? ThemeState::Normal : ThemeState::Disabled);
    DrawCaption(dc, Widen(c.Caption()), rc, look.text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, prefix);
}

void SkinView::PaintLabel(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    const LONG_PTR style = ::GetWindowLongPtrW(s.hwnd, GWL_STYLE);
    // The static control's alignment style picks DT_CENTER or DT_RIGHT; any other type aligns
    // left.
    const LONG_PTR type = style & SS_TYPEMASK;
    const UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    LabelOf(dc, *s.ctl, rc, align, CaptionPrefix(s.hwnd, *s.ctl), [&] { PaintBackdrop(dc, s.hwnd, t); }, t);
}

void SkinView::LabelOf(HDC dc, const Control& c, const RECT& rc, UINT align, UINT prefix,
                       const std::function<void()>& behind, const Theme& t) {
    // A label with its own back colour fills with it; otherwise whatever is behind it shows
    // through. The text wraps at word breaks.
    if (c.BackColor() != Control::kDefaultColor) {
        ::FillRect(dc, &rc, Brush(c.BackColor()));
    } else {
        behind();
    }
    const ThemeLook look = t.Look(ThemePart::Window, c.Enabled() ? ThemeState::Normal : ThemeState::Disabled);
    DrawCaption(dc, Widen(c.Caption()), rc, look.text, align | DT_WORDBREAK, prefix);
}

void SkinView::PaintGroup(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    PaintBackdrop(dc, s.hwnd, t);
    const Control& c = *s.ctl;
    const std::wstring text = Widen(c.Caption());
    const int th = TextHeightOf(dc);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The frame starts half a text line down, so the caption sits across its top edge.
    RECT frame{rc.left, rc.top + th / 2, rc.right, rc.bottom};
    // The caption gap runs from 8 pixels in to 12 past the text width, clipped at the right: text
    // 40 wide in a box at 0 gives 8..52.
    RECT label{rc.left + 8, rc.top, std::min<LONG>(rc.left + 12 + size.cx, rc.right), rc.top + th};
    const ThemeLook panel = t.Look(ThemePart::Panel, ThemeState::Normal);
    const int saved = ::SaveDC(dc);
    // Clipping the gap out keeps the frame line from crossing the caption, and RestoreDC drops
    // that clip before the text is drawn. Without a caption there is no gap.
    if (!text.empty()) ::ExcludeClipRect(dc, label.left, label.top, label.right, label.bottom);
    FrameFace(dc, frame, panel.border, t.Radius(ThemePart::Panel));
    ::RestoreDC(dc, saved);
    const ThemeLook look = t.Look(ThemePart::Window, c.Enabled() ? ThemeState::Normal : ThemeState::Disabled);
    RECT tr{label.left + 2, label.top, label.right, label.bottom};
    DrawCaption(dc, text, tr, look.text, DT_LEFT | DT_TOP | DT_SINGLELINE, CaptionPrefix(s.hwnd, c));
}

void SkinView::PaintButton(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    PaintBackdrop(dc, s.hwnd, t);
    const Control& c = *s.ctl;
    // Pressed is read from the control's own state, so it follows presses the button handles
    // itself.
    const bool pressed = (::SendMessageW(s.hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    const ThemeState state = StateOf(c, s.hot, pressed);
    const ThemeLook look = t.Look(ThemePart::Button, state);
    const bool captioned = !c.Caption().empty();
    // A picture button is flat until the pointer is on it.
    if (captioned || ((s.hot || pressed) && c.Enabled()))
        PaintFace(dc, rc, look, t.Surface(), t.Radius(ThemePart::Button));
    // Pressed content shifts one pixel right and down.
    const int shift = pressed ? 1 : 0;
    int textLeft = rc.left + 2;
    if (const ImageSource* source = form_.App().Images; source && c.Images != ImageListKind::None) {
        // The hot picture is used only when one is set (index 0 or above).
        const int index = (s.hot && c.HotImageIndex() >= 0) ? c.HotImageIndex() : c.ImageIndex();
        Bitmap pic = source->Image(c.Images, index, ImagePixelSize(c.Images));
        if (!pic.Empty()) {
            // With a caption, the picture sits 4 pixels in and the text starts just after it;
            // without one, the picture is centred.
            const int x = captioned ? rc.left + 4 : rc.left + (rc.right - rc.left - pic.width) / 2;
            const int y = rc.top + (rc.bottom - rc.top - pic.height) / 2;
            DrawBitmap(dc, pic, x + shift, y + shift, c.Enabled() ? 255 : 110);
            textLeft = x + pic.width + 2;
        }
    }
    if (captioned) {
        const std::wstring text = Widen(c.Caption());
        RECT tr{textLeft + shift, rc.top + shift, rc.right - 2 + shift, rc.bottom + shift};
        RECT need{0, 0, 0, 0};
        const UINT prefix = CaptionPrefix(s.hwnd, c);
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_SINGLELINE | prefix);
        const UINT align = need.right - need.left <= tr.right - tr.left ? DT_CENTER : DT_LEFT | DT_END_ELLIPSIS;
        DrawCaption(dc, text, tr, look.text, align | DT_VCENTER | DT_SINGLELINE, prefix);
    }
}

void SkinView::PaintCheck(Slot& s, HDC dc, const RECT& rc, const Theme& t, bool radio) {
    PaintBackdrop(dc, s.hwnd, t);
    const Control& c = *s.ctl;
    const LRESULT st = ::SendMessageW(s.hwnd, BM_GETSTATE, 0, 0);
    const bool checked = (::SendMessageW(s.hwnd, BM_GETCHECK, 0, 0) & BST_CHECKED) != 0;
    const ThemeState state = StateOf(c, s.hot, (st & BST_PUSHED) != 0);
    const ThemeLook look = t.Look(ThemePart::Check, state);
    // The box is one text line high, or the control's height if that is smaller, centred
    // vertically and one pixel in.
    const int size = std::min<int>(TextHeightOf(dc), rc.bottom - rc.top);
    const int top = rc.top + (rc.bottom - rc.top - size) / 2;
    RECT box{rc.left + 1, top, rc.left + 1 + size, top + size};
    // A radio box is a circle. A check box rounds its corners by at most a third of its size.
    const int radius = radio ? size / 2 : std::min(t.Radius(ThemePart::Check), size / 3);
    FillFace(dc, box, look, Finish::Gradient, radius, box.top);
    FrameFace(dc, box, look.border, radius);
    if (checked) {
        if (radio) {
            DrawDot(dc, box, look.text);
        } else {
            DrawCheckMark(dc, box, look.text);
        }
    }
    const ThemeLook text = t.Look(ThemePart::Window, c.Enabled() ? ThemeState::Normal : ThemeState::Disabled);
    RECT tr{box.right + 5, rc.top, rc.right, rc.bottom};
    // A multiline check wraps its caption from the top; otherwise the caption is one vertically
    // centred line.
    const bool multi = (::GetWindowLongPtrW(s.hwnd, GWL_STYLE) & BS_MULTILINE) != 0;
    DrawCaption(dc, Widen(c.Caption()), tr, text.text, multi ? DT_LEFT | DT_WORDBREAK : DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                CaptionPrefix(s.hwnd, c));
}

void SkinView::PaintCombo(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    PaintBackdrop(dc, s.hwnd, t);
    const auto& cb = static_cast<const ComboBox&>(*s.ctl);
    const bool open = ::SendMessageW(s.hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const bool focused = ::GetFocus() == s.hwnd;
    // The field looks pressed while the list is open or the box has focus; the arrow button looks
    // pressed only while the list is open.
    const ThemeLook field = t.Look(ThemePart::Field, StateOf(cb, s.hot, open || focused));
    const int radius = t.Radius(ThemePart::Field);
    FillFace(dc, rc, field, Finish::Flat, radius, rc.top);
    FrameFace(dc, rc, field.border, radius);
    // The arrow area is a scroll bar wide, but never more than half the control.
    const int arrowWidth = std::min<int>(::GetSystemMetrics(SM_CXVSCROLL), (rc.right - rc.left) / 2);
    RECT arrow{rc.right - arrowWidth, rc.top + 1, rc.right - 1, rc.bottom - 1};
    const ThemeLook button = t.Look(ThemePart::Button, StateOf(cb, s.hot, open));
    PaintFace(dc, arrow, button, t.Surface(), std::min(radius, 2));
    DrawArrowDown(dc, arrow, button.text);

    // With an image list, room for an image is kept even when the item has none, so texts line up.
    int x = rc.left + 4;
    const int index = cb.ItemIndex();
    if (const ImageSource* source = form_.App().Images; source && cb.Images != ImageListKind::None) {
        const int size = ImagePixelSize(cb.Images);
        if (index >= 0 && index < static_cast<int>(cb.ItemImages.size()) && cb.ItemImages[index] >= 0) {
            Bitmap pic = source->Image(cb.Images, cb.ItemImages[index], size);
            if (!pic.Empty()) DrawBitmap(dc, pic, x, rc.top + (rc.bottom - rc.top - pic.height) / 2);
        }
        x += size + 4;
    }
    RECT tr{x, rc.top, arrow.left - 2, rc.bottom};
    // Nothing selected shows the control's empty text.
    const std::string shown = index >= 0 ? cb.Text() : cb.EmptyText();
    DrawTextIn(dc, Widen(shown), tr, field.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void SkinView::PaintProgress(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    PaintBackdrop(dc, s.hwnd, t);
    const Control& c = *s.ctl;
    const ThemeState state = c.Enabled() ? ThemeState::Normal : ThemeState::Disabled;
    const ThemeLook ground = t.Look(ThemePart::Track, state);
    const int radius = t.Radius(ThemePart::Progress);
    FillFace(dc, rc, ground, Finish::Gradient, radius, rc.top);
    const int low = static_cast<int>(::SendMessageW(s.hwnd, PBM_GETRANGE, TRUE, 0));
    const int high = static_cast<int>(::SendMessageW(s.hwnd, PBM_GETRANGE, FALSE, 0));
    const int pos = static_cast<int>(::SendMessageW(s.hwnd, PBM_GETPOS, 0, 0));
    // The filled fraction. Range 0..200 at position 50 gives 0.25; an empty or inverted range
    // gives 0.
    const double part = high > low ? std::clamp(static_cast<double>(pos - low) / (high - low), 0.0, 1.0) : 0.0;
    RECT bar = rc;
    ::InflateRect(&bar, -1, -1);
    // A vertical bar grows from the bottom.
    if (::GetWindowLongPtrW(s.hwnd, GWL_STYLE) & PBS_VERTICAL) {
        bar.top = bar.bottom - static_cast<LONG>((bar.bottom - bar.top) * part);
    } else {
        bar.right = bar.left + static_cast<LONG>((bar.right - bar.left) * part);
    }
    // A zero fraction draws no bar. The outline goes on last, over the bar's edge.
    if (bar.right > bar.left && bar.bottom > bar.top)
        FillFace(dc, bar, t.Look(ThemePart::Progress, state), t.Surface(), std::max(radius - 1, 0), bar.top);
    FrameFace(dc, rc, ground.border, radius);
}

void SkinView::PaintTabs(Slot& s, HDC dc, const RECT& rc, const Theme& t) {
    const TabsLook tabs = TabsOf(s, true);
    TabsOfLook(dc, *s.ctl, rc, tabs, FontOf(s.hwnd), [&] { PaintBackdrop(dc, s.hwnd, t); }, t);
}

void SkinView::TabsOfLook(HDC dc, const Control& c, const RECT& rc, const TabsLook& tabs, HFONT font,
                          const std::function<void()>& behind, const Theme& t) {
    // The kind's surface comes first; if the kind has none, the parent's backdrop stands in.
    if (!SurfaceOf(dc, &c, rc, &tabs, behind, t)) behind();
    UniqueFont turned;
    // Vertical tabs use a copy of the font turned 90 degrees (lfEscapement is in tenths of a
    // degree).
    if (tabs.vertical) {
        LOGFONTW lf{};
        ::GetObjectW(font, sizeof(lf), &lf);
        lf.lfEscapement = lf.lfOrientation = 900;
        turned.reset(::CreateFontIndirectW(&lf));
    }
    for (std::size_t i = 0; i < tabs.rects.size() && i < tabs.texts.size(); ++i) {
        const RECT& r = tabs.rects[i];
        if (::IsRectEmpty(&r)) continue;
        const int n = static_cast<int>(i);
        // The selected tab takes the pressed look.
        const ThemeState state = !c.Enabled()          ? ThemeState::Disabled
                                 : n == tabs.selected ? ThemeState::Pressed
                                 : n == tabs.hot      ? ThemeState::Hot
                                                      : ThemeState::Normal;
        const ThemeLook look = t.Look(ThemePart::Tab, state);
        PaintFace(dc, r, look, t.Surface(), std::min(t.Radius(ThemePart::Tab), 4));
        const std::wstring& text = tabs.texts[i];
        // If the turned font could not be made, the text is drawn unturned.
        if (tabs.vertical && turned) {
            Selected f(dc, turned.get());
            SIZE size{};
            ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            // Turned text runs upward from its start point, so it starts near the bottom. size.cx
            // is its length along the tab and size.cy its thickness across it.
            const int x = r.left + (r.right - r.left - size.cy) / 2;
            const int y = r.bottom - (r.bottom - r.top - size.cx) / 2;
            const int oldMode = ::SetBkMode(dc, TRANSPARENT);
            const COLORREF old = ::SetTextColor(dc, look.text);
            ::TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
            ::SetTextColor(dc, old);
            ::SetBkMode(dc, oldMode);
        } else {
            DrawTextIn(dc, text, r, look.text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
    }
}

bool SkinView::PaintFaceOf(HDC dc, const Control& c, const RECT& rc, HFONT font, const TabsLook* tabs, HWND cues,
                           const std::function<void()>& behind) {
    // Paints a control's face on any DC through its kind. False when no skin is active.
    const Theme* t = Active();
    if (!t) return false;
    Selected selected(dc, font);
    return KindFor(c).PaintFace(*this, dc, c, rc, font, tabs, cues, behind, *t);
}

void SkinView::PaintTrack(Slot& s, HDC dc, const Theme& t) {
    RECT rc{};
    ::GetClientRect(s.hwnd, &rc);
    PaintBackdrop(dc, s.hwnd, t);
    const Control& c = *s.ctl;
    const ThemeState ground = c.Enabled() ? ThemeState::Normal : ThemeState::Disabled;
    // Channel and thumb come from the trackbar itself, so the skin follows its layout.
    RECT channel{}, thumb{};
    ::SendMessageW(s.hwnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    ::SendMessageW(s.hwnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const bool vertical = (::GetWindowLongPtrW(s.hwnd, GWL_STYLE) & TBS_VERT) != 0;
    // For a vertical trackbar, the channel's x and y coordinates are swapped before use.
    if (vertical) std::swap(channel.left, channel.top), std::swap(channel.right, channel.bottom);
    const ThemeLook groove = t.Look(ThemePart::Track, ground);
    PaintFace(dc, channel, groove, Finish::Gradient, 2);
    // The part up to the thumb shows the value.
    RECT value = channel;
    ::InflateRect(&value, -1, -1);
    if (vertical) {
        // The value part ends at the thumb's centre.
        value.bottom = std::min(value.bottom, (thumb.top + thumb.bottom) / 2);
    } else {
        value.right = std::min(value.right, (thumb.left + thumb.right) / 2);
    }
    if (value.right > value.left && value.bottom > value.top)
        FillFace(dc, value, t.Look(ThemePart::Progress, ground), Finish::Gradient, 1, value.top);

    // Ticks are drawn only for horizontal trackbars: one pixel wide and up to 3 tall, just under
    // the thumb.
    if (!(::GetWindowLongPtrW(s.hwnd, GWL_STYLE) & TBS_NOTICKS) && !vertical) {
        const int half = (thumb.right - thumb.left) / 2;
        // The two end ticks sit half a thumb in from each end of the channel. TBM_GETNUMTICS
        // counts them too, hence the 2 taken off for the interior ticks.
        std::vector<int> xs{channel.left + half, channel.right - half};
        const int interior = static_cast<int>(::SendMessageW(s.hwnd, TBM_GETNUMTICS, 0, 0)) - 2;
        for (int i = 0; i < interior; ++i) xs.push_back(static_cast<int>(::SendMessageW(s.hwnd, TBM_GETTICPOS, i, 0)));
        const ThemeLook text = t.Look(ThemePart::Window, ground);
        for (int x : xs) {
            // Negative tick positions are skipped.
            if (x < 0) continue;
            RECT tick{x, thumb.bottom + 1, x + 1, std::min<LONG>(thumb.bottom + 4, rc.bottom)};
            ::FillRect(dc, &tick, Brush(text.text));
        }
    }
    // Pressed while the trackbar holds the mouse capture.
    const bool pressed = ::GetCapture() == s.hwnd;
    PaintFace(dc, thumb, t.Look(ThemePart::Button, StateOf(c, s.hot, pressed)), t.Surface(),
              std::min(t.Radius(ThemePart::Button), 3));
}

void SkinView::PaintFieldBorder(Slot& s, HWND h, const Theme& t) {
    // Only a field with a client edge has a border to paint.
    if (!(::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) return;
    WindowDc dc(h);
    if (!dc.Get()) return;
    RECT r{};
    ::GetWindowRect(h, &r);
    ::OffsetRect(&r, -r.left, -r.top);
    const ThemeLook look = t.Look(ThemePart::Field, StateOf(*s.ctl, s.hot, ::GetFocus() == h));
    ::FrameRect(dc.Get(), &r, Brush(look.border));
    ::InflateRect(&r, -1, -1);
    ::FrameRect(dc.Get(), &r, Brush(Mid(look)));
}

bool SkinView::FieldColors(HWND child, HDC dc, LRESULT& result, const Theme& t) {
    Slot* s = slotOf_(child);
    // Only kinds whose skin role is a field are coloured; for the rest the system answers.
    if (!s || !s->kind->Skin().field) return false;
    const ThemeLook look = t.Look(ThemePart::Field, s->ctl->Enabled() ? ThemeState::Normal : ThemeState::Disabled);
    // The control's own back colour is used only when its kind allows it; otherwise the field's
    // midpoint. The returned brush matches the background colour set on the DC.
    const COLORREF back = s->ctl->BackColor() != Control::kDefaultColor && s->kind->Skin().ownGround ? s->ctl->BackColor()
                                                                                                 : Mid(look);
    ::SetBkColor(dc, back);
    ::SetTextColor(dc, look.text);
    result = reinterpret_cast<LRESULT>(Brush(back));
    return true;
}

// ---- messages ----

bool SkinView::FormMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    const Theme* t = Active();
    // The frame sees every message first, with or without a skin.
    if (frame_.Message(h, msg, wp, lp, t, result)) return true;
    if (!t) return false;
    switch (msg) {
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT:
            // Erasing and printing the client both paint the form's surface. TRUE tells the system
            // the background is done.
            PaintOwnSurface(reinterpret_cast<HDC>(wp), h, *t);
            result = TRUE;
            return true;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            return FieldColors(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result, *t);
        default:
            return false;
    }
}

bool SkinView::ControlMessage(Slot& s, HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    const Theme* t = Active();
    // Messages for the slot's buddy window go to the spin skin.
    if (t && h == s.buddy && h) return SkinSpinMessage(h, msg, wp, lp, *t, result);
    if (!t || h != s.hwnd) return false;
    const SkinRole& role = s.kind->Skin();
    switch (msg) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            // Only containers answer colour messages, for the fields inside them.
            return s.kind->IsContainer() && FieldColors(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result, *t);
        case WM_ERASEBKGND:
            // A painted kind draws everything in WM_PAINT, so erasing is claimed and skipped. A
            // backdrop kind shows what is behind it, and an own-surface kind paints its surface.
            if (role.painted) {
                result = TRUE;
                return true;
            }
            if (role.backdrop) {
                PaintBackdrop(reinterpret_cast<HDC>(wp), h, *t);
                result = TRUE;
                return true;
            }
            if (role.ownSurface) {
                PaintOwnSurface(reinterpret_cast<HDC>(wp), h, *t);
                result = TRUE;
                return true;
            }
            return false;
        case WM_PAINT:
            if (!role.painted) return false;
            if (wp) {
                PaintControl(s, reinterpret_cast<HDC>(wp), *t);
            } else {
                PAINTSTRUCT ps;
                HDC dc = ::BeginPaint(h, &ps);
                if (dc) PaintControl(s, dc, *t);
                ::EndPaint(h, &ps);
            }
            result = 0;
            return true;
        case WM_PRINTCLIENT:
            if (role.painted) {
                PaintControl(s, reinterpret_cast<HDC>(wp), *t);
            } else if (role.backdrop) {
                PaintBackdrop(reinterpret_cast<HDC>(wp), h, *t);
            } else {
                return false;
            }
            result = 0;
            return true;
        case WM_NCPAINT:
            if (!role.field) return false;
            // The system draws its non-client area first, and the skin's border goes over it.
            result = cc::DefSubclassProc(h, msg, wp, lp);
            PaintFieldBorder(s, h, *t);
            return true;
        default:
            // Answered by the control itself; the skin's look may have to follow.
            RepaintAfter(s, role, h, msg);
            return false;
    }
}

bool SkinView::CustomDraw(Slot& s, NMHDR& hdr, LRESULT& result) {
    const Theme* t = Active();
    if (!t || hdr.code != static_cast<UINT>(NM_CUSTOMDRAW)) return false;
    auto& cd = reinterpret_cast<NMCUSTOMDRAW&>(hdr);
    if (s.kind->Is(Kind::Track)) {
        // The whole trackbar is drawn at prepaint, and CDRF_SKIPDEFAULT keeps the control from
        // drawing anything itself.
        if (cd.dwDrawStage == CDDS_PREPAINT) {
            PaintTrack(s, cd.hdc, *t);
            result = CDRF_SKIPDEFAULT;
            return true;
        }
        return false;
    }
    if (s.kind->Is(Kind::Tree)) {
        auto& tv = reinterpret_cast<NMTVCUSTOMDRAW&>(hdr);
        if (cd.dwDrawStage == CDDS_PREPAINT) {
            // A tree asks for a notification per item so that each item can be recoloured.
            result = CDRF_NOTIFYITEMDRAW;
            return true;
        }
        if (cd.dwDrawStage == CDDS_ITEMPREPAINT) {
            if (cd.uItemState & CDIS_SELECTED) {
                const bool focused = ::GetFocus() == s.hwnd;
                // Selected items dim while the tree lacks focus.
                const ThemeLook sel = t->Look(ThemePart::Selection, focused ? ThemeState::Normal : ThemeState::Disabled);
                tv.clrText = sel.text;
                tv.clrTextBk = Mid(sel);
            } else {
                const ThemeLook field = t->Look(ThemePart::Field, s.ctl->Enabled() ? ThemeState::Normal : ThemeState::Disabled);
                tv.clrText = field.text;
                tv.clrTextBk = Mid(field);
            }
            // CDRF_NEWFONT makes the control use the changed colours.
            result = CDRF_NEWFONT;
            return true;
        }
    }
    return false;
}

void SkinView::DrawItem(Slot& s, DRAWITEMSTRUCT& di, const std::vector<std::string>& items,
                        const std::vector<int>& images, ImageListKind list, const std::string& emptyText) {
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    const bool selected = (di.itemState & ODS_SELECTED) != 0;
    const bool disabled = (di.itemState & ODS_DISABLED) != 0;
    // System colours are used when no skin is active.
    COLORREF text = ::GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (const Theme* t = Active()) {
        if (selected) {
            // An item drawn in a combo's field looks focused only while the combo has focus; items
            // in the list always do.
            const bool focused = ::GetFocus() == s.hwnd || (di.itemState & ODS_COMBOBOXEDIT) == 0;
            const ThemeLook sel = t->Look(ThemePart::Selection, focused ? ThemeState::Normal : ThemeState::Disabled);
            FillFace(dc, r, sel, Finish::Gradient, 0, r.top);
            text = sel.text;
        } else {
            const ThemeLook field = t->Look(ThemePart::Field, disabled ? ThemeState::Disabled : ThemeState::Normal);
            const COLORREF back = s.ctl->BackColor() != Control::kDefaultColor && s.kind->Skin().ownGround ? s.ctl->BackColor()
                                                                                                       : Mid(field);
            ::FillRect(dc, &r, Brush(back));
            text = field.text;
        }
    } else {
        ::FillRect(dc, &r, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    }
    if (di.itemID == static_cast<UINT>(-1)) {
        // The field of a combo box with nothing selected (also drawn while it is disabled): a list
        // with nothing to offer says so here, since Wine's cue banner does not show on such a box.
        if ((di.itemState & ODS_COMBOBOXEDIT) && !emptyText.empty()) {
            RECT tr{r.left + 2, r.top, r.right - 2, r.bottom};
            DrawTextIn(dc, Widen(emptyText), tr, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
        return;
    }
    const auto index = static_cast<std::size_t>(di.itemID);
    // An item id past the list draws only the ground.
    if (index >= items.size()) return;
    int x = r.left + 2;
    const ImageSource* source = form_.App().Images;
    if (source && list != ImageListKind::None) {
        const int size = ImagePixelSize(list);
        if (index < images.size() && images[index] >= 0) {
            Bitmap pic = source->Image(list, images[index], size);
            if (!pic.Empty()) DrawBitmap(dc, pic, x, r.top + (r.bottom - r.top - pic.height) / 2);
        }
        x += size + 4;
    }
    RECT tr{x, r.top, r.right - 2, r.bottom};
    DrawTextIn(dc, Widen(items[index]), tr, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The focus rectangle is drawn unless the keyboard cues hide it.
    if ((di.itemState & ODS_FOCUS) && !(di.itemState & ODS_NOFOCUSRECT)) ::DrawFocusRect(dc, &r);
}

void SkinView::ApplyColors(Slot& s) {
    // Only trees. Without a skin, CLR_NONE and CLR_DEFAULT put back the control's own colours.
    // Colours are sent only when they differ from what the tree holds.
    if (!s.kind->Is(Kind::Tree) || !s.hwnd) return;
    const Theme* t = Active();
    const ThemeLook field = t ? t->Look(ThemePart::Field, ThemeState::Normal) : ThemeLook{};
    const COLORREF back = t ? Mid(field) : CLR_NONE;
    if (static_cast<COLORREF>(TreeView_GetBkColor(s.hwnd)) != back) TreeView_SetBkColor(s.hwnd, back);
    const COLORREF text = t ? field.text : CLR_NONE;
    if (static_cast<COLORREF>(TreeView_GetTextColor(s.hwnd)) != text) TreeView_SetTextColor(s.hwnd, text);
    TreeView_SetLineColor(s.hwnd, t ? field.border : CLR_DEFAULT);
}

void SkinView::ApplyTipColors(HWND tooltip) {
    if (!tooltip) return;
    const Theme* t = Active();
    // Without a skin, the tip takes the system info colours.
    const ThemeLook hint = t ? t->Look(ThemePart::Hint, ThemeState::Normal) : ThemeLook{};
    ::SendMessageW(tooltip, TTM_SETTIPBKCOLOR, t ? Mid(hint) : ::GetSysColor(COLOR_INFOBK), 0);
    ::SendMessageW(tooltip, TTM_SETTIPTEXTCOLOR, t ? hint.text : ::GetSysColor(COLOR_INFOTEXT), 0);
}

// ---- animations ----

void SkinView::ShowForm(HWND h, bool show) {
    const Theme* t = Active();
    int ms = 0;
    if (t) {
        const ThemeAnimations a = t->Animations();
        // A framed window and one shown modally come and go as dialogs; the borderless toolbar and the
        // wizard as forms.
        const bool dialog = form_.Border == BorderStyle::Dialog || form_.Border == BorderStyle::ToolWindow ||
                            form_.Modal();
        // One of four durations, for showing or hiding as a dialog or as a form. A zero duration,
        // or an AnimateWindow call that fails, falls back to a plain ShowWindow.
        ms = show ? (dialog ? a.dialogShow : a.formShow) : (dialog ? a.dialogHide : a.formHide);
        // It appears in the skin of the moment: no skin change is left to fade in.
        if (show) paintedSerial_ = t->SkinSerial();
    }
    if (ms > 0 && ::AnimateWindow(h, static_cast<DWORD>(ms), AW_BLEND | (show ? AW_ACTIVATE : AW_HIDE))) {
        // The fade uses the window's alpha itself: the form's own value is put back afterwards.
        if (show && form_.AlphaBlend) {
            ::SetWindowLongPtrW(h, GWL_EXSTYLE, ::GetWindowLongPtrW(h, GWL_EXSTYLE) | WS_EX_LAYERED);
            ::SetLayeredWindowAttributes(h, 0, static_cast<BYTE>(form_.AlphaBlendValue()), LWA_ALPHA);
        }
        return;
    }
    ::ShowWindow(h, show ? SW_SHOW : SW_HIDE);
}

void SkinView::Repaint(HWND h, const std::function<void()>& paint) {
    const Theme* t = Active();
    // Without a skin the serial stays as painted, so no fade happens.
    const unsigned serial = t ? t->SkinSerial() : paintedSerial_;
    const bool newSkin = serial != paintedSerial_;
    paintedSerial_ = serial;
    // Fades only when the skin really changed and the window is visible and not minimised.
    const int ms = t && newSkin && ::IsWindowVisible(h) && !::IsIconic(h) ? t->Animations().skinChange : 0;
    if (ms <= 0) {
        paint();
        return;
    }
    // The window's present picture, on a cover of its own over it; the window repaints in the new
    // skin underneath, and the cover fades away.
    RECT r{};
    ::GetWindowRect(h, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    UniqueBitmap picture;
    {
        ScreenDc screen;
        UniqueDc mem(::CreateCompatibleDC(screen.Get()));
        picture.reset(::CreateCompatibleBitmap(screen.Get(), width, height));
        if (!mem || !picture) {
            paint();
            return;
        }
        Selected into(mem.get(), picture.get());
        ::BitBlt(mem.get(), 0, 0, width, height, screen.Get(), r.left, r.top, SRCCOPY | CAPTUREBLT);
    }
    // A topmost, click-through, non-activating static window shows the copy. If it cannot be made,
    // paint() runs with no fade.
    UniqueWindow cover(::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TRANSPARENT,
                                         L"STATIC", nullptr, WS_POPUP | SS_BITMAP, r.left, r.top, width, height,
                                         nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    if (!cover) {
        paint();
        return;
    }
    ::SendMessageW(cover.get(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
    ::SetWindowPos(cover.get(), HWND_TOPMOST, r.left, r.top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The window repaints underneath while the cover still shows the old picture.
    paint();
    // If the fade cannot run, the cover is just hidden.
    if (!::AnimateWindow(cover.get(), static_cast<DWORD>(ms), AW_BLEND | AW_HIDE)) ::ShowWindow(cover.get(), SW_HIDE);
    cover.reset();  // before the picture it shows
}

void SkinView::ShowPage(HWND page, bool formShowing) {
    const Theme* t = Active();
    // A page fades in only while the form itself is showing and the skin gives a page-change time.
    // Otherwise, and if the fade fails, it is shown without activation.
    const int ms = t && formShowing ? t->Animations().pageChange : 0;
    if (ms > 0 && ::AnimateWindow(page, static_cast<DWORD>(ms), AW_BLEND)) return;
    ::ShowWindow(page, SW_SHOWNA);
}

}  // namespace ui::win32::detail
