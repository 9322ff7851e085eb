// A form that paints everything it shows at first by itself. Under Wine the toolbar's panel, page
// control, page and label windows cost some 13 ms to make before its first showing, and the common
// controls library they need another 15 ms to load (CommonControls.h). When the skin paints every
// control in view and the view knows how each looks without its window, the form's first paint draws
// them all, as it draws picture buttons (FormViewFaces.cpp), and the windows follow that paint, shown
// without painting again: the screen already holds what they would paint.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace ui::win32::detail {

using platform::win32::Widen;

bool Win32FormView::PaintsWhole() const {
    if (!skin_.Active()) return false;
    for (const auto& component : form_.Components()) {
        const auto* c = dynamic_cast<const Control*>(component.get());
        if (!c) continue;
        const Control* p = c->Parent();
        // A control shown in another form's window has its window made with the others; not here.
        if (p && p != &form_ && p->Owner() != &form_) return false;
        if (!InView(*c)) continue;
        if (!KindFor(*c).PaintedWithoutWindow(*this, *c)) return false;
    }
    return true;
}

bool Win32FormView::TabFaceOf(const PageControl& pc, TabsLook& look, bool whole) const {
    // One column of tabs of a fixed size down the left edge, where the common controls put them: each
    // tab two pixels in from the edges, the pages' area two pixels beyond the column and four in from
    // the other edges. Any other page control has its window (and the system's layout) at once.
    // (Should a system lay the tabs out otherwise, the window shows its own when it comes.)
    if (pc.TabPosition != TabSide::Left || pc.TabWidth <= 0 || pc.TabHeight <= 0) return false;
    const int along = pc.TabWidth, across = pc.TabHeight;
    look = TabsLook{};
    look.vertical = true;
    for (std::size_t i = 0; i < pc.Pages().size(); ++i) {
        const TabSheet& page = *pc.Pages()[i];
        if (!page.TabVisible) continue;
        if (static_cast<int>(i) == pc.ActivePageIndex()) look.selected = look.count;
        const int top = 2 + look.count * along;
        look.rects.push_back(RECT{2, top, 2 + across, top + along});
        if (whole) look.texts.push_back(Widen(page.Caption()));
        ++look.count;
    }
    if (look.count == 0 || 4 + look.count * along > pc.Height()) return false;
    look.display = RECT{across + 4, 4, pc.Width() - 4, pc.Height() - 4};
    return look.display.right > look.display.left && look.display.bottom > look.display.top;
}

RECT Win32FormView::LocalFace(const Control& c) const {
    TabsLook tabs;
    const Control* p = c.Parent();
    if (KindFor(c).Id() == Kind::Sheet && p && KindFor(*p).Id() == Kind::Pages &&
        TabFaceOf(static_cast<const PageControl&>(*p), tabs, false))
        return tabs.display;
    return BoundsOf(c);
}

void Win32FormView::FaceRect(const Control& c, RECT& r, RECT& clip) const {
    r = LocalFace(c);
    clip = r;
    for (const Control* p = c.Parent(); p && p != &form_; p = p->Parent()) {
        const RECT area = LocalFace(*p);
        const RECT inside{0, 0, area.right - area.left, area.bottom - area.top};
        ::IntersectRect(&clip, &clip, &inside);
        ::OffsetRect(&r, area.left, area.top);
        ::OffsetRect(&clip, area.left, area.top);
    }
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    ::IntersectRect(&clip, &clip, &client);
}

void Win32FormView::PaintWholeFaces(HWND host, HRGN dirty) {
    WindowDc dc(host, WindowDc::Client);
    if (!dc.Get()) return;
    ::SelectClipRgn(dc.Get(), dirty);
    // Parents first, and siblings in the order they were made: a later one lies above.
    auto walk = [&](auto& self, const Control* parent) -> void {
        for (Control* c : form_.ChildrenOf(parent)) {
            if (!faces_.Has(*c)) continue;
            PaintWholeFace(*c, dc.Get(), dirty);
            self(self, c);
        }
    };
    walk(walk, nullptr);
}

void Win32FormView::PaintWholeFace(Control& c, HDC dc, HRGN dirty) {
    RECT r{}, clip{};
    FaceRect(c, r, clip);
    faces_.paintedAt[&c] = clip;
    if (::IsRectEmpty(&clip) || !::RectInRegion(dirty, &clip)) return;
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    const Kind kind = KindFor(c).Id();
    const auto behind = [&] { FaceBackdrop(dc, c); };
    if (kind == Kind::Button || kind == Kind::ColorSel) {
        // Its window paints the surface behind it first (over any sibling below), then itself.
        const int inner = ::SaveDC(dc);
        ::OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
        behind();
        ::RestoreDC(dc, inner);
        PaintFace(c, hwnd_, dc, r);
    } else {
        ::OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
        ::SetBrushOrgEx(dc, r.left, r.top, nullptr);  // patterns line up with the window's, as it will paint them
        const RECT rc{0, 0, r.right - r.left, r.bottom - r.top};
        const UniqueFont own = OwnFont(c);
        TabsLook tabs;
        const bool hasTabs = kind == Kind::Pages && TabFaceOf(static_cast<const PageControl&>(c), tabs);
        skin_.PaintFaceOf(dc, c, rc, own ? own.get() : core_.Font(), hasTabs ? &tabs : nullptr, hwnd_, behind);
    }
    ::RestoreDC(dc, saved);
}

void Win32FormView::FaceBackdrop(HDC dc, const Control& c) {
    // The nearest parent with a surface of its own paints it, in c's coordinates; the form's at last.
    const RECT own = LocalFace(c);
    POINT at{own.left, own.top};  // c's origin in the client area of `a`, below
    for (const Control* a = c.Parent();; a = a->Parent()) {
        const bool form = !a || a == &form_;
        RECT area{};
        if (form) {
            ::GetClientRect(hwnd_, &area);
        } else {
            area = LocalFace(*a);
        }
        const RECT rc{0, 0, area.right - area.left, area.bottom - area.top};
        TabsLook tabs;
        const Kind kind = form ? Kind::Container : KindFor(*a).Id();
        const bool hasTabs = kind == Kind::Pages && TabFaceOf(static_cast<const PageControl&>(*a), tabs, false);
        const int saved = ::SaveDC(dc);
        ::OffsetViewportOrgEx(dc, -at.x, -at.y, nullptr);
        const bool painted = skin_.PaintSurfaceOf(dc, form ? nullptr : a, rc, hasTabs ? &tabs : nullptr,
                                                  [&] { FaceBackdrop(dc, *a); });
        ::RestoreDC(dc, saved);
        if (painted || form) return;
        at.x += area.left;
        at.y += area.top;
    }
}

namespace {

// Whether the user's input waits in the thread's queue (the pointer, a press, a key).
bool InputWaits() { return HIWORD(::GetQueueStatus(QS_INPUT)) != 0; }

// At most this long at a time making windows, so that what waits behind the timer (a paint, a posted
// message) comes between.
constexpr auto kWindowsSlice = std::chrono::milliseconds(15);

bool IsTop(const Control& c, const Form& form) { return !c.Parent() || c.Parent() == &form; }

}  // namespace

void Win32FormView::MakeWholeFaceWindowsStep() {
    if (!hwnd_ || destroying_ || !WholeFaces()) return;
    // Under Wine a window costs 2 to 4 ms to make, and the toolbar has some twenty: made in one go,
    // they would hold a click made meanwhile back by 75 ms. The form paints and answers for them
    // until the last is made, so a step ends whenever the user's input waits (and the timer, whose
    // message comes after any input, goes on with the rest).
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Control*> controls = faces_.controls;
    Applying applying(*this);
    for (Control* c : controls) {
        if (SlotOf(c) || !InView(*c)) continue;
        if (!MakeHeldFaceWindow(*c, faces_.held)) continue;
        if (InputWaits() || std::chrono::steady_clock::now() - start >= kWindowsSlice) return;
    }
    MakeFaceWindows(true);  // all made: they show
}

bool Win32FormView::MakeHeldFaceWindow(Control& c, std::vector<HWND>& held) {
    // The form's own children are made hidden: nothing paints while the windows go in (a window made
    // in a visible parent costs twice as much, and paints).
    // (Not MakeWindow: until the last is made the control stays among the faces the form paints.)
    const bool top = IsTop(c, form_);
    Slot* s = Create(c, top);
    if (!s) return false;
    ApplyAll(*s);
    if (top) held.push_back(s->hwnd);
    return true;
}

bool Win32FormView::RepaintWholeFace(Control& c) {
    // A control that came into view or left it changes what the form would have to paint and answer
    // for: the windows come now. Any other change the form paints (a picture, a caption), and a window
    // made already but not shown yet takes it too.
    if (faces_.Has(c) != InView(c)) return false;
    if (Slot* s = SlotOf(&c)) {
        Applying applying(*this);
        ApplyAll(*s);
    }
    if (!faces_.Has(c)) return true;  // out of view, as it was
    // Where it is now, and where it was painted last (its bounds may have changed, its children's with
    // them: they lie within it).
    RECT r{}, clip{};
    FaceRect(c, r, clip);
    if (auto was = faces_.paintedAt.find(&c); was != faces_.paintedAt.end()) ::UnionRect(&clip, &clip, &was->second);
    ::RedrawWindow(hwnd_, &clip, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return true;
}

void Win32FormView::MakeWholeFaceWindows(const std::vector<Control*>& controls, std::vector<HWND> held,
                                         bool painted) {
    Applying applying(*this);
    // What the form still had to paint is painted as usual, by whichever windows lie there now.
    UniqueRegion due(::CreateRectRgn(0, 0, 0, 0));
    if (due && ::GetUpdateRgn(hwnd_, due.get(), FALSE) <= NULLREGION) due.reset();
    for (Control* c : controls)
        if (!SlotOf(c) && InView(*c)) MakeHeldFaceWindow(*c, held);  // (else made in a step, or hidden since)
    // Shown as they are: after the form's paint the screen holds what they would paint.
    const UINT flags =
        SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (painted ? SWP_NOREDRAW : 0);
    for (HWND h : held) {
        Slot* s = SlotOf(h);
        if (!s) continue;
        s->held = false;
        if (s->ctl->Visible()) ::SetWindowPos(h, nullptr, 0, 0, 0, 0, flags);
    }
    // A page control whose window laid its tabs out otherwise than its face showed them paints anew.
    for (Control* c : controls) {
        Slot* s = SlotOf(c);
        TabsLook face;
        if (!s || !s->kind->Is(Kind::Pages) || !TabFaceOf(static_cast<const PageControl&>(*c), face, false)) continue;
        const TabsLook real = skin_.TabsOf(*s, true);
        const bool same = real.count == face.count && ::EqualRect(&real.display, &face.display) &&
                          std::equal(real.rects.begin(), real.rects.end(), face.rects.begin(),
                                     [](const RECT& a, const RECT& b) { return ::EqualRect(&a, &b) != FALSE; });
        if (!same) ::RedrawWindow(s->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (due) ::RedrawWindow(hwnd_, nullptr, due.get(), RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    HandOverHotFace();
}

}  // namespace ui::win32::detail
