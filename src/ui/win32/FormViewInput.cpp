// What the control windows tell the view: commands, notifications, mouse and keyboard, turned into the
// controls' User* calls (never while the view itself is applying the model).
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace ui::win32::detail {

using platform::win32::Widen;

bool Win32FormView::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    Slot* s = nullptr;
    switch (msg) {
        case WM_COMMAND:
            if (lp) s = SlotOf(reinterpret_cast<HWND>(lp));
            break;
        case WM_NOTIFY: {
            auto* hdr = reinterpret_cast<NMHDR*>(lp);
            if (tooltip_ && hdr->hwndFrom == tooltip_.get()) {
                if (hdr->code == TTN_GETDISPINFOW) {
                    OnTipText(*reinterpret_cast<NMTTDISPINFOW*>(lp));
                    result = 0;
                    return true;
                }
                return false;
            }
            s = SlotOf(hdr->hwndFrom);
            break;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lp) s = SlotOf(reinterpret_cast<HWND>(lp));
            break;
        case WM_DRAWITEM:
            s = SlotOf(reinterpret_cast<DRAWITEMSTRUCT*>(lp)->hwndItem);
            break;
        case WM_MEASUREITEM:
            s = SlotById(static_cast<int>(reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->CtlID));
            break;
        default:
            break;
    }
    if (!s) return false;
    result = 0;
    switch (msg) {
        case WM_COMMAND:
            if (!applying_) s->kind->OnCommand(*this, *s, HIWORD(wp));
            return true;
        case WM_NOTIFY:
            result = OnNotify(*s, *reinterpret_cast<NMHDR*>(lp));
            return true;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (!applying_) s->kind->OnScroll(*this, *s);
            return true;
        case WM_DRAWITEM:
            s->kind->Draw(*this, *s, *reinterpret_cast<DRAWITEMSTRUCT*>(lp));
            result = TRUE;
            return true;
        case WM_MEASUREITEM: {
            auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            int pic = s->ctl->Images != ImageListKind::None ? ImagePixelSize(s->ctl->Images) : 0;
            mi->itemHeight = static_cast<UINT>(std::max(TextHeight(), pic) + 2);
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

void Win32FormView::ChooseColor(ColorSelect& cs) {
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = hwnd_;
    cc.rgbResult = cs.ColorValue();
    cc.lpCustColors = customColors_;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    auto* chooseColor = core_.Dialogs().Proc<decltype(::ChooseColorW)>("ChooseColorW");
    if (chooseColor && chooseColor(&cc)) core_.Guard([&] { cs.SetColorValue(cc.rgbResult); });
}

LRESULT Win32FormView::OnNotify(Slot& s, NMHDR& hdr) {
    if (LRESULT drawn = 0; skin_.CustomDraw(s, hdr, drawn)) return drawn;
    if (applying_) return 0;
    return s.kind->OnNotify(*this, s, hdr);
}

void Win32FormView::OnTipText(NMTTDISPINFOW& di) {
    tipText_.clear();
    if (di.uFlags & TTF_IDISHWND) {
        if (Slot* s = SlotOf(reinterpret_cast<HWND>(di.hdr.idFrom)); s && form_.ShowHint)
            tipText_ = Widen(s->ctl->Hint());
    }
    di.hinst = nullptr;
    di.szText[0] = L'\0';
    di.lpszText = tipText_.data();  // empty: no hint shows
}

namespace {

// Asks the system to post WM_MOUSELEAVE to h when the pointer leaves it.
bool TrackLeave(HWND h) {
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = h;
    return ::TrackMouseEvent(&tme) != FALSE;
}

// Whether the thread's tracking still waits for the pointer to leave h.
bool TracksLeave(HWND h) {
    TRACKMOUSEEVENT q{};
    q.cbSize = sizeof(q);
    q.dwFlags = TME_QUERY;
    return ::TrackMouseEvent(&q) && (q.dwFlags & TME_LEAVE) && q.hwndTrack == h;
}

}  // namespace

bool Win32FormView::ControlMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (destroying_) return false;
    Slot* s = SlotOf(h);
    if (!s) return false;
    if (s->kind->IsContainer() && h == s->hwnd && ForeignChild(msg, wp, lp, result)) return true;
    if (skin_.ControlMessage(*s, h, msg, wp, lp, result)) return true;
    // The hints' tooltip is made when the pointer first comes onto a control.
    if (msg == WM_MOUSEMOVE && !tooltip_) MakeTooltip();
    if (s->kind->Message(*this, *s, h, msg, wp, lp, result)) return true;
    switch (msg) {
        case WM_SYSCHAR: {
            // Alt with a mnemonic while a control has the focus: the form it shows in decides.
            bool pressed = false;
            if (Form* f = s->ctl->ParentForm(); f && wp < 0x80)
                core_.Guard([&] { pressed = f->UserMnemonic(static_cast<char>(wp)); });
            if (!pressed) return false;
            result = 0;
            return true;
        }
        case WM_SETCURSOR: {
            HCURSOR cur = core_.CursorHandle();
            // Over its own client area a control may show a pointer of its own (the hand over a link).
            if (!cur && reinterpret_cast<HWND>(wp) == h && LOWORD(lp) == HTCLIENT) cur = CursorFor(s->ctl->PointerCursor);
            if (cur) {
                ::SetCursor(cur);
                result = TRUE;
                return true;
            }
            return false;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // As the toolkit does: the control takes the press (focus, capture), then the event runs.
            result = cc::DefSubclassProc(h, msg, wp, lp);
            OnMouse(*s, msg, wp, lp);
            s->kind->AfterMouse(*this, *s, h, msg, lp);
            return true;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // The model's order is down, up, click: the up event runs before the button reports its click.
            OnMouse(*s, msg, wp, lp);
            result = cc::DefSubclassProc(h, msg, wp, lp);
            return true;
        case WM_MOUSEMOVE:
            if (!s->tracking) {
                s->tracking = TrackLeave(h);
                s->hot = true;
                if (s->ownerDrawn) ::InvalidateRect(s->hwnd, nullptr, FALSE);
                core_.Guard([&] { s->ctl->UserMouseEnter(); });
            } else if (!TracksLeave(h)) {
                // The system's tracking is one per thread: a control of the common controls that asks
                // for its own (a button's hot look, around a click) can end ours. Ask again, or the
                // control would never hear that the pointer left.
                s->tracking = TrackLeave(h);
            }
            OnMouse(*s, msg, wp, lp);
            s->kind->AfterMouse(*this, *s, h, msg, lp);
            return false;
        case WM_MOUSELEAVE:
            s->tracking = false;
            s->hot = false;
            s->hotTab = -1;
            if (s->ownerDrawn) ::InvalidateRect(s->hwnd, nullptr, FALSE);
            core_.Guard([&] { s->ctl->UserMouseLeave(); });
            return false;
        case WM_KILLFOCUS:
            core_.Guard([&] { s->ctl->UserExit(); });
            return false;
        default:
            return false;
    }
}

bool Win32FormView::KeyPress(const std::function<void(int& key)>& handler, HWND h, UINT msg, WPARAM wp, LPARAM lp,
                             LRESULT& result) {
    if (!handler) return false;
    int key = static_cast<int>(wp);
    form_.App().Dispatch([&] { handler(key); });
    if (key == 0) {  // the handler ate the key
        result = 0;
        return true;
    }
    result = cc::DefSubclassProc(h, msg, static_cast<WPARAM>(key), lp);
    return true;
}

void Win32FormView::OnMouse(Slot& s, UINT msg, WPARAM wp, LPARAM lp) {
    OnMouse(*s.ctl, msg, wp, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
}

void Win32FormView::OnMouse(Control& c, UINT msg, WPARAM wp, int x, int y) {
    MouseArgs a;
    a.shift = (wp & MK_SHIFT) != 0;
    a.leftDown = (wp & MK_LBUTTON) != 0;
    a.x = x;
    a.y = y;
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            a.button = MouseButton::Left;
            core_.Guard([&] { c.UserMouseDown(a); });
            break;
        case WM_RBUTTONDOWN:
            a.button = MouseButton::Right;
            core_.Guard([&] { c.UserMouseDown(a); });
            break;
        case WM_MBUTTONDOWN:
            a.button = MouseButton::Middle;
            core_.Guard([&] { c.UserMouseDown(a); });
            break;
        case WM_LBUTTONUP:
            a.button = MouseButton::Left;
            core_.Guard([&] { c.UserMouseUp(a); });
            break;
        case WM_RBUTTONUP:
            a.button = MouseButton::Right;
            core_.Guard([&] { c.UserMouseUp(a); });
            break;
        case WM_MBUTTONUP:
            a.button = MouseButton::Middle;
            core_.Guard([&] { c.UserMouseUp(a); });
            break;
        case WM_MOUSEMOVE:
            a.button = (wp & MK_RBUTTON) ? MouseButton::Right : (wp & MK_MBUTTON) ? MouseButton::Middle : MouseButton::Left;
            core_.Guard([&] { c.UserMouseMove(a); });
            break;
        default:
            break;
    }
}

// ---- the pointer over a form painted whole, before its windows came ----

namespace {

// The release that ends a press.
UINT ReleaseOf(UINT press) {
    switch (press) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            return WM_RBUTTONUP;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            return WM_MBUTTONUP;
        default:
            return WM_LBUTTONUP;
    }
}

// The kinds whose windows do nothing with the pointer but tell the control (and click): the form can
// answer for them. A page control (its tabs) and a colour box (its chooser) need their windows.
bool AnsweredWithoutWindow(const Control& c) {
    switch (KindFor(c).Id()) {
        case Kind::Button:
        case Kind::Label:
        case Kind::Panel:
        case Kind::Container:
        case Kind::Sheet:
            return true;
        default:
            return false;
    }
}

}  // namespace

Control* Win32FormView::FaceUnder(POINT p) const {
    // As the system finds the window under the pointer: the topmost child that holds the point, and
    // within it, its topmost; a disabled control has no pointer (its parent has it), nor have its own.
    Control* found = nullptr;
    auto walk = [&](auto& self, const Control* parent) -> void {
        for (Control* c : form_.ChildrenOf(parent)) {
            if (!faces_.Has(*c) || !c->Enabled()) continue;
            RECT r{}, clip{};
            FaceRect(*c, r, clip);
            if (!::PtInRect(&clip, p)) continue;
            found = c;
            self(self, c);
        }
    };
    walk(walk, nullptr);
    return found;
}

RECT Win32FormView::TellFace(Control& c, UINT msg, WPARAM wp, POINT p) {
    RECT r{}, clip{};
    FaceRect(c, r, clip);
    OnMouse(c, msg, wp, p.x - r.left, p.y - r.top);
    return clip;
}

bool Win32FormView::FaceMove(WPARAM wp, POINT p) {
    FaceInput& in = faceInput_;
    if (in.pressed) {  // the pressed one has the pointer wherever it goes
        TellFace(*in.pressed, WM_MOUSEMOVE, wp, p);
        return true;
    }
    if (!WholeFaces()) return false;
    Control* under = FaceUnder(p);
    if (under != in.hot) {
        if (Control* was = std::exchange(in.hot, nullptr)) core_.Guard([&] { was->UserMouseLeave(); });
        if (under) {
            TrackLeave(hwnd_);
            in.hot = under;
            core_.Guard([&] { under->UserMouseEnter(); });
        }
    }
    if (!under) return false;
    TellFace(*under, WM_MOUSEMOVE, wp, p);
    return true;
}

bool Win32FormView::FacePress(UINT msg, WPARAM wp, POINT p) {
    FaceInput& in = faceInput_;
    if (in.pressed) {  // another button while one is held
        TellFace(*in.pressed, msg, wp, p);
        return true;
    }
    if (!WholeFaces()) return false;
    Control* under = FaceUnder(p);
    if (!under || !AnsweredWithoutWindow(*under)) return false;
    in.pressed = under;
    in.release = ReleaseOf(msg);
    ::SetCapture(hwnd_);
    // A static control's window reports its click with the press, before the press's event.
    const Kind kind = KindFor(*under).Id();
    if (msg == WM_LBUTTONDOWN && (kind == Kind::Label || kind == Kind::Panel)) core_.Guard([&] { under->UserClick(); });
    TellFace(*under, msg, wp, p);
    return true;
}

bool Win32FormView::FaceRelease(UINT msg, WPARAM wp, POINT p) {
    FaceInput& in = faceInput_;
    if (!in.pressed) return false;
    Control& c = *in.pressed;
    // The model's order is down, up, click, as a button's window has it.
    const RECT clip = TellFace(c, msg, wp, p);
    if (msg != in.release || in.pressed != &c) return true;
    in.pressed = nullptr;
    ::ReleaseCapture();
    if (msg == WM_LBUTTONUP && KindFor(c).Is(Kind::Button) && ::PtInRect(&clip, p)) core_.Guard([&] { c.UserClick(); });
    return true;
}

bool Win32FormView::FaceMouse(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result, const std::function<LRESULT()>& handle) {
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    bool answered = false;
    switch (msg) {
        case WM_MOUSEMOVE:
            answered = FaceMove(wp, p);
            break;
        case WM_MOUSELEAVE:
            if (Control* was = std::exchange(faceInput_.hot, nullptr)) core_.Guard([&] { was->UserMouseLeave(); });
            return false;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lp) != hwnd_) faceInput_.pressed = nullptr;
            return false;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            answered = FacePress(msg, wp, p);
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            answered = FaceRelease(msg, wp, p);
            // The form hears a right button's release as from any window of it (its context menu).
            if (answered) {
                result = msg == WM_RBUTTONUP ? handle() : 0;
                return true;
            }
            break;
        default:
            break;
    }
    if (answered) result = 0;
    return answered;
}

void Win32FormView::HandOverHotFace() {
    Control* hot = std::exchange(faceInput_.hot, nullptr);
    if (!hot) return;
    Slot* s = SlotOf(hot);
    POINT at{};
    // (Wine's tracking says nothing of a pointer that is not over the window when it is asked for.)
    if (!s || !::GetCursorPos(&at) || ::WindowFromPoint(at) != s->hwnd) {
        core_.Guard([&] { hot->UserMouseLeave(); });
        return;
    }
    // It heard the pointer enter already; its window takes over, and the system says when the pointer
    // leaves it.
    s->hot = true;
    s->tracking = TrackLeave(s->hwnd);
}

}  // namespace ui::win32::detail
