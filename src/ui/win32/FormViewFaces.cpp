// Picture buttons painted by their parents' windows until their own windows are made. A form that
// asks for it shows without its buttons' windows: its first paint draws the buttons' faces into the
// windows they sit in, and a timer, whose message comes only after every pending paint, makes the
// windows right after. Under Wine a child window costs about 2 ms to make; the toolbar's sixteen
// buttons would otherwise hold its first appearance back by a third of its start-up.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>

namespace ui::win32::detail {

namespace {

bool IsPress(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

RECT BoundsOf(const Control& c) {
    return RECT{c.Left(), c.Top(), c.Left() + std::max(c.Width(), 0), c.Top() + std::max(c.Height(), 0)};
}

}  // namespace

bool Win32FormView::PaintsFace(const Control& c) const {
    const Control* p = c.Parent();
    if (p && p != &form_ && p->Owner() != &form_) return false;  // a guest: its own form decides
    const Kind k = KindOf(c);
    return k == Kind::ColorSel || (k == Kind::Button && OwnerDrawsButton(c));
}

bool Win32FormView::IsFace(const Control& c) const {
    return std::find(faces_.begin(), faces_.end(), &c) != faces_.end();
}

void Win32FormView::DropFace(const Control& c) {
    faces_.erase(std::remove(faces_.begin(), faces_.end(), &c), faces_.end());
}

HWND Win32FormView::HostOf(const Control& c) const {
    const Control* p = c.Parent();
    if (!p || p == &form_) return hwnd_;
    const Slot* ps = SlotOf(p);
    return ps ? ps->hwnd : nullptr;
}

bool Win32FormView::HostsFace(HWND h) const {
    return std::any_of(faces_.begin(), faces_.end(), [&](const Control* c) { return HostOf(*c) == h; });
}

bool Win32FormView::FaceAt(HWND host, POINT p) const {
    return std::any_of(faces_.begin(), faces_.end(), [&](const Control* c) {
        const RECT r = BoundsOf(*c);
        return HostOf(*c) == host && ::PtInRect(&r, p);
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
    if (IsPress(msg)) {
        // A press on a button that is only painted so far: the buttons get their windows now. The
        // press itself is not the parent's, and the button was not there to take it.
        const bool onFace = FaceAt(h, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        MakeFaceWindows();
        if (onFace) return 0;
    }
    return handle();
}

void Win32FormView::PaintFaces(HWND host, HRGN dirty) {
    ClientDc dc(host);
    if (!dc.Get()) return;
    ::SelectClipRgn(dc.Get(), dirty);
    // In the order the controls were made, so that a later one lies above an earlier one.
    for (auto c = faces_.rbegin(); c != faces_.rend(); ++c) {
        const RECT r = BoundsOf(**c);
        if (HostOf(**c) == host && ::RectInRegion(dirty, &r)) PaintFace(**c, dc.Get(), r);
    }
}

void Win32FormView::PaintFace(Control& c, HDC dc, const RECT& r) {
    // What the control's window would be given, without the window.
    Slot face;
    face.ctl = &c;
    face.parent = c.Parent();
    face.kind = KindOf(c);
    face.ownerDrawn = true;
    face.font = OwnFont(c);
    HFONT font = face.font ? face.font.get() : core_.Font();
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    ::OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
    const RECT rc{0, 0, r.right - r.left, r.bottom - r.top};
    if (!skin_.PaintButtonFace(face, dc, rc, font)) {
        DRAWITEMSTRUCT di{};
        di.CtlType = ODT_BUTTON;
        di.CtlID = 0;
        di.itemAction = ODA_DRAWENTIRE;
        di.itemState = c.Enabled() ? 0 : ODS_DISABLED;
        di.hDC = dc;
        di.rcItem = rc;
        Selected selected(dc, font);
        Draw(face, di);
    }
    ::RestoreDC(dc, saved);
}

void Win32FormView::MakeFaceWindows() {
    if (facesTimer_) {
        core_.StopTimer(facesTimer_);
        facesTimer_ = 0;
    }
    std::vector<Control*> pending;
    pending.swap(faces_);
    if (!hwnd_ || destroying_) return;
    Applying applying(*this);
    // The faces show what the windows will: the hosts do not redraw while the windows go in (a window
    // made in a visible parent costs twice as much), and then each new window paints itself.
    std::vector<HWND> hosts;
    for (Control* c : pending)
        if (HWND host = HostOf(*c); host && std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            hosts.push_back(host);
    for (HWND host : hosts) ::SendMessageW(host, WM_SETREDRAW, FALSE, 0);
    std::vector<HWND> made;
    // Last made first, as the first showing makes windows: each new one starts below those there.
    for (Control* c : pending) {
        if (SlotOf(c) || !InView(*c)) continue;  // made already, or hidden meanwhile: it comes into view anew
        if (Slot* s = Create(*c)) {
            ApplyAll(*s);
            made.push_back(s->hwnd);
        }
    }
    for (HWND host : hosts) ::SendMessageW(host, WM_SETREDRAW, TRUE, 0);
    for (HWND w : made) ::InvalidateRect(w, nullptr, TRUE);
}

}  // namespace ui::win32::detail
