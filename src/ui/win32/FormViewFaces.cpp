// Picture buttons painted by their parents' windows until their own windows are made. A form that
// asks for it shows without its buttons' windows: its first paint draws the buttons' faces into the
// windows they sit in, and a timer, whose message comes only after every pending paint, makes the
// windows right after. Under Wine a child window costs about 2 ms to make, and the toolbar's picture
// buttons would otherwise hold its first appearance back by some 25 ms.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <utility>

namespace ui::win32::detail {

namespace {

bool IsPress(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

}  // namespace

bool Win32FormView::PaintsFace(const Control& c) const {
    const Control* p = c.Parent();
    if (p && p != &form_ && p->Owner() != &form_) return false;  // a guest: its own form decides
    return KindFor(c).PaintedAsFace(c);
}

HWND Win32FormView::HostOf(const Control& c) const {
    const Control* p = c.Parent();
    if (!p || p == &form_) return hwnd_;
    const Slot* ps = SlotOf(p);
    return ps ? ps->hwnd : nullptr;
}

bool Win32FormView::Hosts(HWND h, const Control& face) const {
    // Its parent's window, and every window below it there: the windows of the siblings made before
    // it, with theirs (a window paints nothing under its children and later siblings).
    HWND parent = HostOf(face);
    if (!parent || h == parent) return h && h == parent;
    for (HWND a = h; a; a = ::GetParent(a)) {
        if (::GetParent(a) != parent) continue;
        const Slot* s = SlotOf(a);
        if (!s) return false;
        for (const Control* sibling : form_.ChildrenOf(face.Parent() == &form_ ? nullptr : face.Parent())) {
            if (sibling == &face) return false;
            if (sibling == s->ctl) return true;
        }
        return false;
    }
    return false;
}

bool Win32FormView::HostsFace(HWND h) const {
    return std::any_of(faces_.controls.begin(), faces_.controls.end(), [&](const Control* c) { return Hosts(h, *c); });
}

RECT Win32FormView::FaceIn(HWND host, const Control& face) const {
    RECT r = BoundsOf(face);
    ::MapWindowPoints(HostOf(face), host, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Win32FormView::FaceAt(HWND host, POINT p) const {
    return std::any_of(faces_.controls.begin(), faces_.controls.end(), [&](const Control* c) {
        if (WholeFaces()) {
            RECT r{}, clip{};
            FaceRect(*c, r, clip);
            return ::PtInRect(&clip, p) != FALSE;
        }
        if (!Hosts(host, *c)) return false;
        const RECT r = FaceIn(host, *c);
        return ::PtInRect(&r, p) != FALSE;
    });
}

LRESULT Win32FormView::HostMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, const std::function<LRESULT()>& handle) {
    if (msg == WM_PAINT && !wp) {
        // The window paints itself as always; the faces go over that, in what this paint was for.
        UniqueRegion dirty(::CreateRectRgn(0, 0, 0, 0));
        if (dirty && ::GetUpdateRgn(h, dirty.get(), FALSE) == ERROR) dirty.reset();
        const LRESULT result = handle();
        if (dirty) PaintFaces(h, dirty.get());
        return result;
    }
    // Over a form that paints everything, the form answers for the control under the pointer, as its
    // window would, while the windows go in a few at a time: a click does not wait for them.
    if (h == hwnd_) {
        if (LRESULT result = 0; FaceMouse(msg, wp, lp, result, handle)) return result;
    }
    if (IsPress(msg)) {
        // A press on a button that is only painted so far (or, over a form that paints everything, on a
        // control the form cannot answer for): the windows come now, and the press goes to the one it
        // was meant for, which then takes the pointer as a press would.
        POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        const bool onFace = FaceAt(h, at);
        MakeFaceWindows(false);
        ::ClientToScreen(h, &at);
        HWND button = onFace ? ::WindowFromPoint(at) : nullptr;
        if (button && button != h && SlotOf(button)) {
            ::ScreenToClient(button, &at);
            return ::SendMessageW(button, msg, wp, MAKELPARAM(at.x, at.y));
        }
    }
    return handle();
}

void Win32FormView::PaintFaces(HWND host, HRGN dirty) {
    if (WholeFaces()) {
        PaintWholeFaces(host, dirty);
        return;
    }
    WindowDc dc(host, WindowDc::Client);
    if (!dc.Get()) return;
    ::SelectClipRgn(dc.Get(), dirty);
    // In the order the controls were made, so that a later one lies above an earlier one.
    for (auto c = faces_.controls.rbegin(); c != faces_.controls.rend(); ++c) {
        if (!Hosts(host, **c)) continue;
        const RECT r = FaceIn(host, **c);
        if (::RectInRegion(dirty, &r)) PaintFace(**c, host, dc.Get(), r);
    }
}

void Win32FormView::PaintFace(Control& c, HWND host, HDC dc, const RECT& r) {
    // What the painters read of a control's window, without the window (never hot, never pressed).
    Slot face;
    face.ctl = &c;
    face.kind = &KindFor(c);
    face.font = OwnFont(c);
    HFONT font = face.font ? face.font.get() : core_.Font();
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    ::OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
    ::SetBrushOrgEx(dc, r.left, r.top, nullptr);  // patterns line up with the window's, as it will paint them
    const RECT rc{0, 0, r.right - r.left, r.bottom - r.top};
    // Over a window below it, a face shows its parent's surface behind it, as its window will.
    HWND parent = HostOf(c);
    const POINT origin{c.Left(), c.Top()};
    const bool overSibling = !WholeFaces() && host != parent;  // (a form painting everything has painted it)
    if (!skin_.PaintButtonFace(face, dc, rc, font, parent, overSibling ? &origin : nullptr)) {
        DRAWITEMSTRUCT di{};
        di.CtlType = ODT_BUTTON;
        di.itemAction = ODA_DRAWENTIRE;
        di.itemState = c.Enabled() ? 0 : ODS_DISABLED;
        di.hDC = dc;
        di.rcItem = rc;
        Selected selected(dc, font);
        face.kind->Draw(*this, face, di);
    }
    ::RestoreDC(dc, saved);
}

void Win32FormView::MakeFaceWindows(bool painted) {
    if (faces_.timer) {
        core_.StopTimer(faces_.timer);
        faces_.timer = 0;
    }
    std::vector<Control*> pending;
    pending.swap(faces_.controls);
    std::vector<HWND> held;
    held.swap(faces_.held);
    faces_.paintedAt.clear();
    const bool whole = std::exchange(faces_.mode, FirstPaintFaces::Mode::None) == FirstPaintFaces::Mode::Whole;
    if (!hwnd_ || destroying_) return;
    if (whole) {
        MakeWholeFaceWindows(pending, std::move(held), painted);
        return;
    }
    // Made already, or hidden meanwhile (it comes into view anew, as any control): not here.
    pending.erase(std::remove_if(pending.begin(), pending.end(), [&](Control* c) { return SlotOf(c) || !InView(*c); }),
                  pending.end());
    Applying applying(*this);
    // After the first paint the faces on the screen are what the windows would paint: the hosts do not
    // redraw while the windows go in (a window made in a visible parent costs twice as much), and the
    // new windows need not paint (a button's paint costs some 6 ms under Wine). Whatever a host still
    // had to paint is painted as usual, its new windows included.
    struct Host {
        HWND hwnd;
        UniqueRegion due;
    };
    std::vector<Host> hosts;
    for (Control* c : pending) {
        // (Child windows only: a form's own window keeps its visible state for everyone who asks.)
        HWND host = painted ? HostOf(*c) : nullptr;
        if (!host || host == hwnd_ || !(::GetWindowLongPtrW(host, GWL_STYLE) & WS_VISIBLE)) continue;
        if (std::any_of(hosts.begin(), hosts.end(), [&](const Host& x) { return x.hwnd == host; })) continue;
        UniqueRegion due(::CreateRectRgn(0, 0, 0, 0));
        if (due && ::GetUpdateRgn(host, due.get(), FALSE) <= NULLREGION) due.reset();
        ::SendMessageW(host, WM_SETREDRAW, FALSE, 0);
        hosts.push_back({host, std::move(due)});
    }
    // Last made first, as the first showing makes windows: each new one starts below those there.
    for (Control* c : pending) MakeWindow(*c);
    for (const Host& host : hosts) {
        ::SendMessageW(host.hwnd, WM_SETREDRAW, TRUE, 0);
        if (host.due) ::RedrawWindow(host.hwnd, nullptr, host.due.get(), RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

}  // namespace ui::win32::detail
