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
    s.kind = KindOf(c);
    s.id = kFirstControlId + static_cast<int>(slots_.size());
    byId_[s.id] = &s;  // before the window exists: a combo box measures its items while it is created

    const wchar_t* cls = kPageClass;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ex = 0;
    switch (s.kind) {
        case Kind::Container:
        case Kind::Sheet:
            style |= WS_CLIPCHILDREN;
            break;
        case Kind::Panel:
            cls = WC_STATICW;
            style |= WS_CLIPCHILDREN | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | (c.ShowAccelChar ? 0 : SS_NOPREFIX);
            break;
        case Kind::ScrollBox:
            style |= WS_CLIPCHILDREN | WS_VSCROLL;
            break;
        case Kind::Label:
            cls = WC_STATICW;
            style |= SS_LEFT | SS_NOTIFY | (c.ShowAccelChar ? 0 : SS_NOPREFIX);
            break;
        case Kind::GroupBox:
            cls = WC_BUTTONW;
            style |= WS_CLIPCHILDREN | BS_GROUPBOX;
            break;
        case Kind::Button:
            cls = WC_BUTTONW;
            s.ownerDrawn = OwnerDrawsButton(c);
            style |= (static_cast<Button&>(c).TabStop ? WS_TABSTOP : 0) | (s.ownerDrawn ? BS_OWNERDRAW : BS_PUSHBUTTON);
            break;
        case Kind::CheckBox:
            cls = WC_BUTTONW;
            style |= WS_TABSTOP | BS_AUTOCHECKBOX | (static_cast<CheckBox&>(c).WordWrap ? BS_MULTILINE : 0);
            break;
        case Kind::Radio:
            cls = WC_BUTTONW;
            style |= WS_TABSTOP | BS_AUTORADIOBUTTON;
            break;
        case Kind::Combo:
            // Drawn by the view, so that item pictures can come and go without a new window.
            cls = WC_COMBOBOXW;
            style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
            break;
        case Kind::List:
            // Drawn by the view, in the skin's colours.
            cls = WC_LISTBOXW;
            style |= WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
            ex |= WS_EX_CLIENTEDGE;
            break;
        case Kind::Edit:
        case Kind::Spin:
            cls = WC_EDITW;
            style |= WS_TABSTOP | ES_AUTOHSCROLL;
            if (s.kind == Kind::Edit && static_cast<Edit&>(c).RightAligned) style |= ES_RIGHT;
            ex |= WS_EX_CLIENTEDGE;
            break;
        case Kind::HotKey:
            cls = HOTKEY_CLASSW;
            style |= WS_TABSTOP;
            ex |= WS_EX_CLIENTEDGE;
            break;
        case Kind::Track:
            cls = TRACKBAR_CLASSW;
            style |= WS_TABSTOP;
            break;
        case Kind::Progress:
            cls = PROGRESS_CLASSW;
            break;
        case Kind::Lamp:
            cls = WC_STATICW;
            style |= SS_OWNERDRAW | SS_NOTIFY;
            s.ownerDrawn = true;
            break;
        case Kind::ColorSel:
            cls = WC_BUTTONW;
            style |= WS_TABSTOP | BS_OWNERDRAW;
            s.ownerDrawn = true;
            break;
        case Kind::Tree:
            cls = WC_TREEVIEWW;
            style |= WS_TABSTOP | TVS_SHOWSELALWAYS;
            ex |= WS_EX_CLIENTEDGE;
            break;
        case Kind::Pages:
            cls = WC_TABCONTROLW;
            style |= WS_CLIPCHILDREN | TCS_FOCUSNEVER | PageTabStyle(static_cast<PageControl&>(c));
            break;
        case Kind::Tabs:
            cls = WC_TABCONTROLW;
            style |= WS_CLIPCHILDREN | TCS_FOCUSNEVER;
            break;
    }
    // Text and visibility go in with the window, and it is subclassed only then: under Wine every
    // message to a subclassed window costs server requests for the subclass's window property.
    if (HasWindowText(s.kind)) s.text = Widen(TextOf(s));
    if (c.Visible() && s.kind != Kind::Sheet && !held) style |= WS_VISIBLE;  // a page shows by its own rule
    s.held = held;
    ex |= WS_EX_NOPARENTNOTIFY;
    RECT at = BoundsOf(c);
    // A page fills its page control's display area (LayoutPages): made there, it need not be moved.
    if (const Slot* ps = s.kind == Kind::Sheet ? SlotOf(c.Parent()) : nullptr; ps && ps->kind == Kind::Pages)
        at = PageArea(*ps);
    s.hwnd = ::CreateWindowExW(ex, cls, s.text.c_str(), style, at.left, at.top, at.right - at.left, at.bottom - at.top,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(s.id)), core_.Instance(), nullptr);
    if (!s.hwnd) {
        byId_.erase(s.id);
        return nullptr;
    }
    byControl_[&c] = &s;
    byWindow_[s.hwnd] = &s;
    if (s.kind == Kind::Spin) {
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
    if (!faces_.empty() && !facesTimer_) facesTimer_ = core_.StartTimer(1, [this] { MakeFaceWindows(true); });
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
    if (wholeFaces_) MakeFaceWindows(false);
    seenSize_ = {form_.Width(), form_.Height()};
    // The form paints all it shows at first (its windows come in the order the walk below would make
    // them), or only its picture buttons (deferFaces), or none.
    const bool whole = deferFaces && slots_.empty() && faces_.empty() && PaintsWhole();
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
                faces_.push_back(*c);
            } else if (!SlotOf(*c)) {
                if (deferFaces && PaintsFace(**c)) {
                    if (!IsFace(**c)) faces_.push_back(*c);
                    continue;
                }
                DropFace(**c);
                Slot* s = Create(**c);
                if (!s) continue;
                ApplyAll(*s);
            }
            self(self, *c);
        }
    };
    walk(walk, &form_);
    wholeFaces_ = whole && !faces_.empty();
    // Controls shown by another form have their windows already; ones waiting for it get theirs (a
    // form with such controls never paints everything itself).
    for (Control* c : guests)
        if (!SlotOf(c) && c->Visible())
            if (Slot* s = Create(*c)) ApplyAll(*s);
}

void Win32FormView::SyncControl(Control& c) {
    if (destroying_ || !hwnd_ || &c == &form_) return;
    // A change while the form paints everything itself: the windows come now, and take it as usual.
    if (wholeFaces_) MakeFaceWindows(false);
    Slot* s = SlotOf(&c);
    // A button painted by its parent until its window is made: its parent paints it anew (out of
    // view, it waits to come into view again).
    if (!s && IsFace(c)) {
        if (!InView(c)) DropFace(c);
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
    if (IsContainer(s->kind)) RealizeSeen();
    ApplyAll(*s);
}

void Win32FormView::ApplyAll(Slot& s) {
    Control& c = *s.ctl;
    Apply(s);
    // A scroll box's bar follows its children's bounds.
    if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind == Kind::ScrollBox) ApplyScrollBar(*ps);
    // A page's caption and tab visibility make its page control's tabs.
    if (s.kind == Kind::Sheet) {
        if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind == Kind::Pages)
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

std::string Win32FormView::TextOf(const Slot& s) const {
    // The window text is the caption; a control that shows only a picture carries its hint instead,
    // for screen readers and automation (it is not painted).
    const Control& c = *s.ctl;
    switch (s.kind) {
        case Kind::Button:
        case Kind::ColorSel:
        case Kind::Lamp:
            if (c.Caption().empty() && (s.kind != Kind::Button || ShowsPicture(c))) return c.Hint();
            return c.Caption();
        case Kind::Edit:
            return static_cast<const Edit&>(c).Text();
        case Kind::Spin:
            return static_cast<const SpinEdit&>(c).Text();
        default:
            return c.Caption();
    }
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
    if (s.kind == Kind::Edit || s.kind == Kind::Spin) {
        // The user types into these: compare with what the window holds.
        SetTextIfDifferent(s.hwnd, Widen(TextOf(s)));
    } else if (HasWindowText(s.kind)) {
        // Only the view writes the others' text: compare with what it wrote, without asking the window.
        std::wstring text = Widen(TextOf(s));
        if (text != s.text) {
            ::SetWindowTextW(s.hwnd, text.c_str());
            s.text = std::move(text);
        }
    }
    ApplyKind(s);
    ApplyFont(s);
    for (HWND w : {s.hwnd, s.buddy}) {
        if (!w) continue;
        if ((::IsWindowEnabled(w) != FALSE) != c.Enabled()) ::EnableWindow(w, c.Enabled());
        const bool flagged = (::GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
        if (flagged != c.Visible() && !s.held) {
            if (s.kind == Kind::Sheet && c.Visible()) {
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
    if (s.kind == Kind::Sheet) {
        // A page fills its page control's display area, whatever its own bounds say.
        if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind == Kind::Pages) {
            LayoutPages(*ps);
            return;
        }
    }
    if (s.kind == Kind::Combo) h += kComboDropRows * std::max(TextHeight(), 8);  // room for the list
    if (s.kind == Kind::Spin && s.buddy) {
        int arrows = std::min(::GetSystemMetrics(SM_CXVSCROLL), w / 2);
        ::SetWindowPos(s.buddy, nullptr, x + w - arrows, y, arrows, h, SWP_NOZORDER | SWP_NOACTIVATE);
        w -= arrows;
    }
    RECT r{};
    ::GetWindowRect(s.hwnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(s.hwnd), reinterpret_cast<POINT*>(&r), 2);
    if (r.left != x || r.top != y || r.right - r.left != w || r.bottom - r.top != h) {
        ::SetWindowPos(s.hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        if (s.kind == Kind::Pages) LayoutPages(s);
    }
}

void Win32FormView::ApplyKind(Slot& s) {
    Control& c = *s.ctl;
    HWND h = s.hwnd;
    switch (s.kind) {
        case Kind::Button: {
            const bool drawn = OwnerDrawsButton(c);
            if (drawn != s.ownerDrawn) {
                s.ownerDrawn = drawn;
                UpdateStyle(h, GWL_STYLE, BS_TYPEMASK, drawn ? BS_OWNERDRAW : BS_PUSHBUTTON);
                ::InvalidateRect(h, nullptr, TRUE);
            }
            UpdateStyle(h, GWL_STYLE, WS_TABSTOP, static_cast<Button&>(c).TabStop ? WS_TABSTOP : 0);
            break;
        }
        case Kind::CheckBox: {
            WPARAM want = static_cast<CheckBox&>(c).Checked() ? BST_CHECKED : BST_UNCHECKED;
            if (static_cast<WPARAM>(::SendMessageW(h, BM_GETCHECK, 0, 0)) != want)
                ::SendMessageW(h, BM_SETCHECK, want, 0);
            break;
        }
        case Kind::Radio: {
            WPARAM want = static_cast<RadioButton&>(c).Checked() ? BST_CHECKED : BST_UNCHECKED;
            if (static_cast<WPARAM>(::SendMessageW(h, BM_GETCHECK, 0, 0)) != want)
                ::SendMessageW(h, BM_SETCHECK, want, 0);
            break;
        }
        case Kind::Combo: {
            auto& cb = static_cast<ComboBox&>(c);
            if (s.comboItems != cb.Items()) {
                ::SendMessageW(h, CB_RESETCONTENT, 0, 0);
                for (const auto& item : cb.Items())
                    ::SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
                s.comboItems = cb.Items();
            }
            if (static_cast<int>(::SendMessageW(h, CB_GETCURSEL, 0, 0)) != cb.ItemIndex())
                ::SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(cb.ItemIndex()), 0);
            ::InvalidateRect(h, nullptr, FALSE);  // item pictures may have changed
            break;
        }
        case Kind::List: {
            auto& lb = static_cast<ListBox&>(c);
            if (s.comboItems != lb.Items()) {
                ::SendMessageW(h, LB_RESETCONTENT, 0, 0);
                for (const auto& item : lb.Items())
                    ::SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
                s.comboItems = lb.Items();
            }
            if (static_cast<int>(::SendMessageW(h, LB_GETCURSEL, 0, 0)) != lb.ItemIndex())
                ::SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(lb.ItemIndex()), 0);
            break;
        }
        case Kind::Edit: {
            auto& e = static_cast<Edit&>(c);
            const bool ro = (::GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY) != 0;
            if (ro != e.ReadOnly) ::SendMessageW(h, EM_SETREADONLY, e.ReadOnly, 0);
            if (UpdateStyle(h, GWL_STYLE, ES_RIGHT, e.RightAligned ? ES_RIGHT : 0)) ::InvalidateRect(h, nullptr, TRUE);
            if (s.caretToEnd != e.CaretToEndRequests()) {
                s.caretToEnd = e.CaretToEndRequests();
                const int end = ::GetWindowTextLengthW(h);
                ::SendMessageW(h, EM_SETSEL, static_cast<WPARAM>(end), end);
                ::SendMessageW(h, EM_SCROLLCARET, 0, 0);
            }
            break;
        }
        case Kind::Spin: {
            auto& sp = static_cast<SpinEdit&>(c);
            if (s.buddy) {
                int lo = sp.MinValue, hi = sp.MaxValue;
                if (lo == hi) {  // no limits
                    lo = -0x7FFFFFFF;
                    hi = 0x7FFFFFFF;
                }
                ::SendMessageW(s.buddy, UDM_SETRANGE32, static_cast<WPARAM>(lo), static_cast<LPARAM>(hi));
                // The arrows read their position from the edit's text; writing the position back on
                // every change would rewrite the text (and move the caret) while the user types.
                SetTextIfDifferent(h, Widen(sp.Text()));
            }
            break;
        }
        case Kind::HotKey: {
            const auto& field = static_cast<HotKeyEdit&>(c);
            // The model's flags are the control's own values (HKCOMB_NONE, HKCOMB_S; HOTKEYF_*).
            static_assert(HotKeyEdit::hcNone == HKCOMB_NONE && HotKeyEdit::hcShift == HKCOMB_S &&
                          HotKeyEdit::hkShift == HOTKEYF_SHIFT && HotKeyEdit::hkCtrl == HOTKEYF_CONTROL &&
                          HotKeyEdit::hkAlt == HOTKEYF_ALT);
            ::SendMessageW(h, HKM_SETRULES, field.InvalidKeys, MAKELPARAM(field.Modifiers, 0));
            // Compared as shortcut words: while the user holds only a modifier the field shows it, and
            // the model (which has no shortcut yet) must not wipe it.
            const int word = static_cast<HotKeyEdit&>(c).HotKey();
            if (HotKeyFieldToShortcut(static_cast<WORD>(::SendMessageW(h, HKM_GETHOTKEY, 0, 0))) != word)
                ::SendMessageW(h, HKM_SETHOTKEY, ShortcutToHotKeyField(word), 0);
            break;
        }
        case Kind::Track: {
            auto& tb = static_cast<TrackBar&>(c);
            if (UpdateStyle(h, GWL_STYLE, TBS_VERT | TBS_NOTICKS | TBS_AUTOTICKS,
                            (tb.Vertical ? TBS_VERT : TBS_HORZ) | (tb.ShowTicks ? TBS_AUTOTICKS : TBS_NOTICKS)))
                ::InvalidateRect(h, nullptr, TRUE);
            UpdateStyle(h, GWL_STYLE, WS_TABSTOP, tb.TabStop ? WS_TABSTOP : 0);
            ::SendMessageW(h, TBM_SETTICFREQ, static_cast<WPARAM>(std::max(tb.Frequency, 1)), 0);
            ::SendMessageW(h, TBM_SETRANGEMIN, FALSE, tb.Min);
            ::SendMessageW(h, TBM_SETRANGEMAX, TRUE, std::max(tb.Min, tb.Max));
            if (static_cast<int>(::SendMessageW(h, TBM_GETPOS, 0, 0)) != tb.Position())
                ::SendMessageW(h, TBM_SETPOS, TRUE, tb.Position());
            break;
        }
        case Kind::Progress: {
            auto& pb = static_cast<ProgressBar&>(c);
            if (UpdateStyle(h, GWL_STYLE, PBS_VERTICAL | PBS_SMOOTH,
                            (pb.Vertical ? PBS_VERTICAL : 0) | (pb.Smooth ? PBS_SMOOTH : 0)))
                ::InvalidateRect(h, nullptr, TRUE);
            ::SendMessageW(h, PBM_SETRANGE32, static_cast<WPARAM>(pb.Min), static_cast<LPARAM>(std::max(pb.Min, pb.Max)));
            ::SendMessageW(h, PBM_SETPOS, static_cast<WPARAM>(pb.Position()), 0);
            break;
        }
        case Kind::Tree:
            ApplyTree(s, static_cast<TreeView&>(c));
            break;
        case Kind::Label:
        case Kind::Panel:
            if (UpdateStyle(h, GWL_STYLE, SS_NOPREFIX, c.ShowAccelChar ? 0 : SS_NOPREFIX))
                ::InvalidateRect(h, nullptr, TRUE);
            break;
        case Kind::ScrollBox:
            ApplyScrollBar(s);
            break;
        case Kind::Pages:
            ApplyPages(s, static_cast<PageControl&>(c));
            break;
        case Kind::Tabs: {
            auto& tc = static_cast<TabControl&>(c);
            std::vector<std::wstring> texts;
            for (const auto& t : tc.Tabs()) texts.push_back(Widen(t));
            if (texts != s.tabTexts) {
                SetTabTexts(h, texts);
                s.tabTexts = texts;
            }
            if (TabCtrl_GetCurSel(h) != tc.TabIndex()) TabCtrl_SetCurSel(h, tc.TabIndex());
            break;
        }
        default:
            break;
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
    if (wholeFaces_) {
        MakeFaceWindows(false);
        if (Slot* s = SlotOf(&c)) return s;
    }
    Applying applying(*this);
    DropFace(c);
    Slot* s = Create(c);
    if (s) ApplyAll(*s);
    return s;
}

void Win32FormView::FocusControl(Control& c) {
    if (wholeFaces_) MakeFaceWindows(false);
    if (Slot* s = SlotOf(&c); s && s->hwnd && ::IsWindowVisible(s->hwnd)) ::SetFocus(s->hwnd);
}

}  // namespace ui::win32::detail
