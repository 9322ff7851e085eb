// Making the control windows (when their form first shows) and applying the model's properties to them.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace ui::win32::detail {

using platform::win32::Narrow;
using platform::win32::Widen;

HWND Win32FormView::ParentWindowFor(Control& c) {
    Control* p = c.Parent();
    if (!p || p == &form_) return hwnd_;
    // A parent of this form gets its window now if it has none yet.
    if (p->Owner() == &form_) {
        Slot* ps = Ensure(*p);
        return ps ? ps->hwnd : hwnd_;
    }
    // A control of another form: its view makes the window when it has none yet.
    Form* other = p->Owner();
    FormView* view = other ? other->View() : nullptr;
    return view ? ToHwnd(view->ControlHandle(*p)) : nullptr;
}

Slot* Win32FormView::Create(Control& c, bool held) {
    cc::Load();  // its classes, before the first control window
    HWND parent = ParentWindowFor(c);
    auto slot = std::make_unique<Slot>();
    Slot& s = *slot;
    s.ctl = &c;
    s.parent = c.Parent();
    if (!parent) {
        // Another form's control without a window yet: that form puts this one in when it has one.
        parent = hwnd_;
        s.parent = &form_;
    }
    s.kind = &KindFor(c);
    s.id = kFirstControlId + static_cast<int>(slots_.size());
    byId_[s.id] = &s;  // before the window exists: a combo box measures its items while it is created

    const WindowMaking making = s.kind->Making(c);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | making.style;
    DWORD ex = making.exStyle;
    s.ownerDrawn = making.ownerDrawn;
    // Text and visibility go in with the window, and it is subclassed only then: under Wine every
    // message to a subclassed window costs server requests for the subclass's window property.
    if (s.kind->TextRole() != WindowTextRole::Own) s.text = Widen(s.kind->TextOf(c));
    if (c.Visible() && !s.kind->Is(Kind::Sheet) && !held) style |= WS_VISIBLE;  // a page shows by its own rule
    s.held = held;
    ex |= WS_EX_NOPARENTNOTIFY;
    RECT at = BoundsOf(c);
    // A page fills its page control's display area (LayoutPages): made there, it need not be moved.
    if (const Slot* ps = s.kind->Is(Kind::Sheet) ? SlotOf(c.Parent()) : nullptr; ps && ps->kind->Is(Kind::Pages))
        at = PageArea(*ps);
    s.hwnd = ::CreateWindowExW(ex, making.windowClass, s.text.c_str(), style, at.left, at.top, at.right - at.left, at.bottom - at.top,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(s.id)), core_.Instance(), nullptr);
    if (!s.hwnd) {
        byId_.erase(s.id);
        return nullptr;
    }
    byControl_[&c] = &s;
    byWindow_[s.hwnd] = &s;
    if (s.kind->Is(Kind::Spin)) {
        s.buddy = ::CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                    WS_CHILD | WS_CLIPSIBLINGS | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS |
                                        UDS_HOTTRACK,
                                    0, 0, 0, 0, parent, nullptr, core_.Instance(), nullptr);
        if (s.buddy) {
            ::SendMessageW(s.buddy, UDM_SETBUDDY, reinterpret_cast<WPARAM>(s.hwnd), 0);
            byWindow_[s.buddy] = &s;
        }
    }
    for (HWND w : {s.hwnd, s.buddy}) {
        if (!w) continue;
        ::SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
        cc::SetWindowSubclass(w, &ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
        ::SetPropW(w, kViewProp, this);
        AddTool(w);
    }
    slots_.push_back(std::move(slot));
    Stack(s);
    return &s;
}

void Win32FormView::Stack(Slot& s) {
    // A control made later lies above the ones made before it, as the designer stacks them. A new
    // child window starts below its siblings, which is right as long as no sibling made before it
    // has a window yet (Realize makes them last to first for that reason).
    HWND above = nullptr;  // the window of the nearest sibling made after this control
    bool earlierHasWindow = false;
    bool after = false;
    for (Control* sibling : form_.ChildrenOf(s.parent == &form_ ? nullptr : s.parent)) {
        if (sibling == s.ctl) {
            after = true;
            continue;
        }
        const Slot* other = SlotOf(sibling);
        if (!other || (other->parent ? other->parent : &form_) != (s.parent ? s.parent : &form_)) continue;
        if (!after) {
            earlierHasWindow = true;
        } else if (!above) {
            above = other->hwnd;
        }
    }
    if (!earlierHasWindow && !::GetWindow(s.hwnd, GW_HWNDNEXT)) return;
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (HWND w : {s.hwnd, s.buddy})
        if (w) ::SetWindowPos(w, above ? above : HWND_TOP, 0, 0, 0, 0, flags);
}

void Win32FormView::AddTool(HWND h) {
    if (!tooltip_) return;
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = hwnd_;
    ti.uId = reinterpret_cast<UINT_PTR>(h);
    ti.lpszText = LPSTR_TEXTCALLBACKW;  // asked for when it shows, so hint and ShowHint are current
    ::SendMessageW(tooltip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void Win32FormView::Realize() {
    realized_ = true;
    RealizeSeen(form_.ButtonWindowsAfterFirstPaint);
    // A timer's message comes only when no paint is pending: the faces are on the screen by then.
    if (faces_.mode != FirstPaintFaces::Mode::None && !faces_.timer) {
        faces_.timer = core_.StartTimer(1, [this] {
            if (WholeFaces()) {
                MakeWholeFaceWindowsStep();
            } else {
                MakeFaceWindows(true);
            }
        });
    }
}

bool Win32FormView::InView(const Control& c) const {
    // A page fills its page control, whatever its own bounds say.
    const auto areaOf = [](const Control& x) -> const Control& {
        return dynamic_cast<const TabSheet*>(&x) && x.Parent() ? *x.Parent() : x;
    };
    // The control's rectangle, clipped by each parent's area on the way up to the form's.
    const Control& own = areaOf(c);
    int left = &own == &c ? c.Left() : 0, top = &own == &c ? c.Top() : 0;
    int right = left + own.Width(), bottom = top + own.Height();
    for (const Control* x = &c;; x = x->Parent()) {
        if (!x->Visible()) return false;
        const Control* p = x->Parent();
        const bool toForm = !p || p == &form_;
        // A guest lies in another form's control: that form decides.
        if (!toForm && p->Owner() != &form_) return true;
        const int w = toForm ? form_.Width() : areaOf(*p).Width();
        const int h = toForm ? form_.Height() : areaOf(*p).Height();
        if (!toForm && dynamic_cast<const ScrollBox*>(p)) {
            // Scrolling brings any child of a scroll box into view.
            left = 0, top = 0, right = w, bottom = h;
        } else {
            if (left >= w || top >= h || right < 0 || bottom < 0) return false;
            left = std::max(left, 0), top = std::max(top, 0), right = std::min(right, w), bottom = std::min(bottom, h);
        }
        if (toForm) return true;
        // Into the parent's parent's coordinates (a page lies at its page control's origin).
        if (!dynamic_cast<const TabSheet*>(p)) {
            left += p->Left(), right += p->Left();
            top += p->Top(), bottom += p->Top();
        }
    }
}

void Win32FormView::RealizeSeen(bool deferFaces) {
    if (!realized_ || realizing_ || destroying_ || !hwnd_) return;
    struct Realizing {
        explicit Realizing(bool& flag) : flag_(flag) { flag_ = true; }
        ~Realizing() { flag_ = false; }
        bool& flag_;
    } realizing(realizing_);
    Applying applying(*this);
    // More coming into view while the form paints everything itself: all get their windows now.
    if (WholeFaces()) MakeFaceWindows(false);
    seenSize_ = {form_.Width(), form_.Height()};
    // The form paints all it shows at first (its windows come in the order the walk below would make
    // them), or only its picture buttons (deferFaces), or none.
    const bool whole = deferFaces && slots_.empty() && faces_.mode == FirstPaintFaces::Mode::None && PaintsWhole();
    std::map<const Control*, std::vector<Control*>> children;
    std::vector<Control*> guests;
    for (const auto& component : form_.Components()) {
        auto* c = dynamic_cast<Control*>(component.get());
        if (!c) continue;
        const Control* p = c->Parent() ? c->Parent() : &form_;
        if (p == &form_ || p->Owner() == &form_) {
            children[p].push_back(c);
        } else {
            guests.push_back(c);
        }
    }
    // Last to first within each parent, a parent before its children: each new window then starts
    // below the ones already there, where it belongs, without being moved.
    auto walk = [&](auto& self, const Control* parent) -> void {
        auto it = children.find(parent);
        if (it == children.end()) return;
        for (auto c = it->second.rbegin(); c != it->second.rend(); ++c) {
            if (!InView(**c)) continue;
            if (whole) {
                faces_.Add(**c, FirstPaintFaces::Mode::Whole);
            } else if (!SlotOf(*c)) {
                if (deferFaces && PaintsFace(**c)) {
                    if (!faces_.Has(**c)) faces_.Add(**c, FirstPaintFaces::Mode::Buttons);
                    continue;
                }
                if (!MakeWindow(**c)) continue;
            }
            self(self, *c);
        }
    };
    walk(walk, &form_);
    // Controls shown by another form have their windows already; ones waiting for it get theirs (a
    // form with such controls never paints everything itself).
    for (Control* c : guests)
        if (!SlotOf(c) && c->Visible()) MakeWindow(*c);
}

void Win32FormView::SyncControl(Control& c) {
    if (destroying_ || !hwnd_ || &c == &form_) return;
    // A change while the form paints everything itself: the form paints it, or, where what is in view
    // changed, the windows come now and take it as usual.
    if (WholeFaces()) {
        if (RepaintWholeFace(c)) return;
        MakeFaceWindows(false);
    }
    Slot* s = SlotOf(&c);
    // A button painted by its parent until its window is made: its parent paints it anew (out of
    // view, it waits to come into view again).
    if (!s && faces_.Has(c)) {
        if (!InView(c)) faces_.Drop(c);
        if (HWND host = HostOf(c)) {
            const RECT r = FaceIn(host, c);
            ::RedrawWindow(host, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        return;
    }
    // The windows of this form's controls are made once the form has shown, each when it can be seen.
    if (!s && c.ParentForm() == &form_ && !(realized_ && InView(c))) return;
    Applying applying(*this);
    if (!s) s = Create(c);
    if (!s) return;
    // Children that came into view get their windows before their parent shows them.
    if (s->kind->IsContainer()) RealizeSeen();
    ApplyAll(*s);
}

void Win32FormView::ApplyAll(Slot& s) {
    Control& c = *s.ctl;
    Apply(s);
    // A scroll box's bar follows its children's bounds.
    if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind->Is(Kind::ScrollBox)) ApplyScrollBar(*ps);
    // A page's caption and tab visibility make its page control's tabs.
    if (s.kind->Is(Kind::Sheet)) {
        if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind->Is(Kind::Pages))
            ApplyPages(*ps, static_cast<PageControl&>(*ps->ctl));
    }
}

bool Win32FormView::ShowsPicture(const Control& button) {
    return button.ImageIndex() >= 0 && button.Images != ImageListKind::None;
}

bool Win32FormView::OwnerDrawsButton(const Control& button) {
    // The system's button takes every "&" for a mnemonic's mark: a caption that shows "&" as it is (a
    // name the user gave) is drawn by the view.
    return ShowsPicture(button) || !button.ShowAccelChar;
}

void Win32FormView::Apply(Slot& s) {
    Control& c = *s.ctl;
    // A control moved into another parent (of this form or another) takes its window along.
    if (c.Parent() != s.parent) {
        if (HWND to = ParentWindowFor(c)) {
            s.parent = c.Parent();
            for (HWND w : {s.hwnd, s.buddy})
                if (w && ::GetParent(w) != to) ::SetParent(w, to);
        }
    }
    ApplyBounds(s);
    if (s.kind->TextRole() == WindowTextRole::Typed) {
        // The user types into these: compare with what the window holds.
        SetWindowTextIfDifferent(s.hwnd, Widen(s.kind->TextOf(c)));
    } else if (s.kind->TextRole() == WindowTextRole::Shown) {
        // Only the view writes the others' text: compare with what it wrote, without asking the window.
        std::wstring text = Widen(s.kind->TextOf(c));
        if (text != s.text) {
            ::SetWindowTextW(s.hwnd, text.c_str());
            s.text = std::move(text);
        }
    }
    s.kind->Apply(*this, s);
    ApplyFont(s);
    for (HWND w : {s.hwnd, s.buddy}) {
        if (!w) continue;
        if ((::IsWindowEnabled(w) != FALSE) != c.Enabled()) ::EnableWindow(w, c.Enabled());
        const bool flagged = (::GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
        if (flagged != c.Visible() && !s.held) {
            if (s.kind->Is(Kind::Sheet) && c.Visible()) {
                // (A page of a page control that cannot be seen yet shows without animation.)
                skin_.ShowPage(w, ::IsWindowVisible(::GetParent(w)) != FALSE);
            } else {
                ::ShowWindow(w, c.Visible() ? SW_SHOWNA : SW_HIDE);
            }
        }
    }
    if (s.ownerDrawn) ::InvalidateRect(s.hwnd, nullptr, TRUE);
}

void Win32FormView::ApplyBounds(Slot& s) {
    Control& c = *s.ctl;
    int x = c.Left(), y = c.Top(), w = std::max(c.Width(), 0), h = std::max(c.Height(), 0);
    if (s.kind->Is(Kind::Sheet)) {
        // A page fills its page control's display area, whatever its own bounds say.
        if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind->Is(Kind::Pages)) {
            LayoutPages(*ps);
            return;
        }
    }
    if (s.kind->Is(Kind::Combo)) h += kComboDropRows * std::max(TextHeight(), 8);  // room for the list
    if (s.buddy) {
        int arrows = std::min(::GetSystemMetrics(SM_CXVSCROLL), w / 2);
        ::SetWindowPos(s.buddy, nullptr, x + w - arrows, y, arrows, h, SWP_NOZORDER | SWP_NOACTIVATE);
        w -= arrows;
    }
    RECT r{};
    ::GetWindowRect(s.hwnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(s.hwnd), reinterpret_cast<POINT*>(&r), 2);
    if (r.left != x || r.top != y || r.right - r.left != w || r.bottom - r.top != h) {
        ::SetWindowPos(s.hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        if (s.kind->Is(Kind::Pages)) LayoutPages(s);
    }
}

UniqueFont Win32FormView::OwnFont(const Control& c) const {
    UniqueFont font;
    if (c.FontHeight() > 0 || c.FontBold() || c.FontUnderline()) {
        LOGFONTW lf{};
        ::GetObjectW(core_.Font(), sizeof(lf), &lf);
        if (c.FontHeight() > 0) lf.lfHeight = -c.FontHeight();
        if (c.FontBold()) lf.lfWeight = FW_BOLD;
        lf.lfUnderline = c.FontUnderline() ? TRUE : FALSE;
        font.reset(::CreateFontIndirectW(&lf));
    }
    return font;
}

void Win32FormView::ApplyFont(Slot& s) {
    const Control& c = *s.ctl;
    if (c.FontHeight() == s.fontHeight && c.FontBold() == s.fontBold && c.FontUnderline() == s.fontUnderline) return;
    s.fontHeight = c.FontHeight();
    s.fontBold = c.FontBold();
    s.fontUnderline = c.FontUnderline();
    UniqueFont next = OwnFont(c);
    // The window lets go of the old font before it is deleted.
    ::SendMessageW(s.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(next ? next.get() : core_.Font()), TRUE);
    s.font = std::move(next);
}

bool Win32FormView::ChildColors(HWND child, HDC dc, LRESULT& result) {
    Slot* s = SlotOf(child);
    if (!s || s->ctl->BackColor() == Control::kDefaultColor) return false;
    if (!s->back || s->backColor != s->ctl->BackColor()) {
        s->back.reset(::CreateSolidBrush(s->ctl->BackColor()));
        s->backColor = s->ctl->BackColor();
    }
    ::SetBkColor(dc, s->backColor);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    result = reinterpret_cast<LRESULT>(s->back.get());
    return true;
}

platform::WindowId Win32FormView::ControlHandle(Control& c) {
    if (!realized_) Realize();
    // Asked for by name, a control gets its window whether or not it can be seen yet.
    Slot* s = Ensure(c);
    return s ? ToId(s->hwnd) : platform::kNoWindow;
}

Slot* Win32FormView::Ensure(Control& c) {
    if (Slot* s = SlotOf(&c)) return s;
    if (!hwnd_ || destroying_) return nullptr;
    if (WholeFaces()) {
        MakeFaceWindows(false);
        if (Slot* s = SlotOf(&c)) return s;
    }
    Applying applying(*this);
    return MakeWindow(c);
}

Slot* Win32FormView::MakeWindow(Control& c, bool held) {
    faces_.Drop(c);
    Slot* s = Create(c, held);
    if (s) ApplyAll(*s);
    return s;
}

void Win32FormView::FocusControl(Control& c) {
    if (WholeFaces()) MakeFaceWindows(false);
    if (Slot* s = SlotOf(&c); s && s->hwnd && ::IsWindowVisible(s->hwnd)) ::SetFocus(s->hwnd);
}

}  // namespace ui::win32::detail
