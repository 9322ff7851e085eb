// What the control windows tell the view: commands, notifications, mouse and keyboard, turned into the
// controls' User* calls (never while the view itself is applying the model).
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <tuple>

namespace ui::win32::detail {

using platform::win32::Narrow;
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
            if (!applying_) OnCommand(*s, HIWORD(wp));
            return true;
        case WM_NOTIFY:
            result = OnNotify(*s, *reinterpret_cast<NMHDR*>(lp));
            return true;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (s->kind == Kind::Track && !applying_) {
                auto& tb = static_cast<TrackBar&>(*s->ctl);
                int pos = static_cast<int>(::SendMessageW(s->hwnd, TBM_GETPOS, 0, 0));
                core_.Guard([&] { tb.SetPosition(pos); });
                SyncControl(tb);
            }
            return true;
        case WM_DRAWITEM:
            Draw(*s, *reinterpret_cast<DRAWITEMSTRUCT*>(lp));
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

void Win32FormView::OnCommand(Slot& s, UINT code) {
    Control& c = *s.ctl;
    switch (s.kind) {
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::Radio:
        case Kind::ColorSel:
            // An owner-drawn button reports a quick second click as a double click.
            if (code == BN_CLICKED || (code == BN_DOUBLECLICKED && s.ownerDrawn)) OnButtonClicked(s);
            break;
        case Kind::Label:
        case Kind::Panel:
        case Kind::Lamp:
            if (code == STN_CLICKED) core_.Guard([&] { c.UserClick(); });
            break;
        case Kind::Combo:
            if (code == CBN_SELCHANGE) {
                int index = static_cast<int>(::SendMessageW(s.hwnd, CB_GETCURSEL, 0, 0));
                core_.Guard([&] { static_cast<ComboBox&>(c).UserSelect(index); });
                SyncControl(c);
            } else if (code == CBN_CLOSEUP) {
                core_.Guard([&] { static_cast<ComboBox&>(c).UserCloseUp(); });
            }
            break;
        case Kind::List:
            if (code == LBN_SELCHANGE) {
                int index = static_cast<int>(::SendMessageW(s.hwnd, LB_GETCURSEL, 0, 0));
                core_.Guard([&] { static_cast<ListBox&>(c).UserSelect(index); });
                SyncControl(c);
            }
            break;
        case Kind::Edit:
            if (code == EN_CHANGE) {
                std::string text = Narrow(WindowText(s.hwnd));
                core_.Guard([&] { static_cast<Edit&>(c).SetText(text); });
            }
            break;
        case Kind::Spin:
            if (code == EN_CHANGE) {
                std::string text = Narrow(WindowText(s.hwnd));
                core_.Guard([&] { static_cast<SpinEdit&>(c).SetText(text); });
            }
            break;
        case Kind::HotKey:
            if (code == EN_CHANGE) {
                int word = HotKeyFieldToShortcut(static_cast<WORD>(::SendMessageW(s.hwnd, HKM_GETHOTKEY, 0, 0)));
                core_.Guard([&] { static_cast<HotKeyEdit&>(c).SetHotKey(word); });
            }
            break;
        default:
            break;
    }
}

void Win32FormView::OnButtonClicked(Slot& s) {
    Control& c = *s.ctl;
    core_.Guard([&] { c.UserClick(); });
    if (s.kind == Kind::ColorSel && c.Enabled()) ChooseColor(static_cast<ColorSelect&>(c));
    // The box checked itself already; the model may have decided otherwise (a handler, a disabled
    // control). The radio buttons beside it follow the model too.
    if (s.kind == Kind::CheckBox) SyncControl(c);
    if (s.kind == Kind::Radio) {
        for (Control* sib : form_.ChildrenOf(c.Parent()))
            if (dynamic_cast<RadioButton*>(sib)) SyncControl(*sib);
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
    Control& c = *s.ctl;
    if (applying_) return 0;
    switch (s.kind) {
        case Kind::Tree: {
            auto& tv = static_cast<TreeView&>(c);
            if (hdr.code == TVN_SELCHANGEDW) {
                auto& nm = reinterpret_cast<NMTREEVIEWW&>(hdr);
                int index = nm.itemNew.hItem ? static_cast<int>(nm.itemNew.lParam) : -1;
                core_.Guard([&] { tv.SetSelected(index); });
                SyncControl(tv);
            } else if (hdr.code == TVN_ITEMEXPANDEDW) {
                auto& nm = reinterpret_cast<NMTREEVIEWW&>(hdr);
                auto index = static_cast<std::size_t>(nm.itemNew.lParam);
                if (index < tv.Nodes().size())
                    tv.Nodes()[index].Expanded =
                        (TreeView_GetItemState(s.hwnd, nm.itemNew.hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            } else if (hdr.code == NM_CLICK) {
                core_.Guard([&] { tv.UserClick(); });
            } else if (hdr.code == NM_DBLCLK) {
                // A program that handles the double click decides what opens and closes; the tree
                // then does not toggle the node itself as well.
                if (tv.Enabled() && tv.OnDblClick) {
                    Fire(tv.OnDblClick);
                    return TRUE;
                }
            }
            return 0;
        }
        case Kind::Pages:
            if (hdr.code == TCN_SELCHANGE) {
                auto& pc = static_cast<PageControl&>(c);
                int tab = TabCtrl_GetCurSel(s.hwnd);
                if (tab >= 0 && tab < static_cast<int>(s.tabPages.size()))
                    core_.Guard([&] { pc.UserSelectTab(s.tabPages[static_cast<std::size_t>(tab)]); });
                SyncControl(pc);
            }
            return 0;
        case Kind::Tabs:
            if (hdr.code == TCN_SELCHANGE) {
                auto& tc = static_cast<TabControl&>(c);
                int tab = TabCtrl_GetCurSel(s.hwnd);
                core_.Guard([&] { tc.UserSelectTab(tab); });
                SyncControl(tc);
            }
            return 0;
        default:
            return 0;
    }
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
    if (IsContainer(s->kind) && h == s->hwnd && ForeignChild(msg, wp, lp, result)) return true;
    if (skin_.ControlMessage(*s, h, msg, wp, lp, result)) return true;
    // The hints' tooltip is made when the pointer first comes onto a control.
    if (msg == WM_MOUSEMOVE && !tooltip_) MakeTooltip();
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
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            // A scroll box's own bar.
            if (msg == WM_VSCROLL && s->kind == Kind::ScrollBox && h == s->hwnd && lp == 0) {
                OnScrollBar(*s, wp);
                result = 0;
                return true;
            }
            // Children of a panel, page or group report to it; the view handles them all alike.
            if (IsContainer(s->kind) && h == s->hwnd) return Reflect(msg, wp, lp, result);
            return false;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // Labels, boxes and buttons inside a container take the dialog colour, as on the form,
            // unless they have a colour of their own; inside a scroll box of its own colour, that one.
            if (IsContainer(s->kind) && h == s->hwnd) {
                auto dc = reinterpret_cast<HDC>(wp);
                if (ChildColors(reinterpret_cast<HWND>(lp), dc, result)) return true;
                if (s->kind == Kind::ScrollBox && ChildColors(h, dc, result)) return true;
                ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
                ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
                result = reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
                return true;
            }
            return false;
        case WM_ERASEBKGND:
            if (s->kind == Kind::ScrollBox && s->ctl->BackColor() != Control::kDefaultColor) {
                RECT rc{};
                ::GetClientRect(h, &rc);
                UniqueBrush fill(::CreateSolidBrush(s->ctl->BackColor()));
                ::FillRect(reinterpret_cast<HDC>(wp), &rc, fill.get());
                result = TRUE;
                return true;
            }
            // A group box paints its frame only; the form does not paint under it (it clips children).
            if (s->kind == Kind::GroupBox) {
                RECT rc{};
                ::GetClientRect(h, &rc);
                ::FillRect(reinterpret_cast<HDC>(wp), &rc, ::GetSysColorBrush(COLOR_BTNFACE));
                result = TRUE;
                return true;
            }
            return false;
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
            if (msg == WM_LBUTTONDBLCLK && s->kind == Kind::Edit)
                core_.Guard([&] { static_cast<Edit&>(*s->ctl).UserDblClick(); });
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
            if (s->kind == Kind::Pages && h == s->hwnd) {
                const int page = PageOfTabAt(*s, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
                if (page != s->hotTab) {
                    s->hotTab = page;
                    if (page >= 0) core_.Guard([&] { static_cast<PageControl&>(*s->ctl).UserTabEnter(page); });
                }
            }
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
        case WM_CHAR:
            if (s->kind == Kind::Edit || s->kind == Kind::CheckBox) {
                auto& onKeyPress = s->kind == Kind::Edit ? static_cast<Edit&>(*s->ctl).OnKeyPress
                                                         : static_cast<CheckBox&>(*s->ctl).OnKeyPress;
                if (!onKeyPress) return false;
                int key = static_cast<int>(wp);
                form_.App().Dispatch([&] { onKeyPress(key); });
                if (key == 0) {
                    result = 0;
                    return true;
                }
                result = cc::DefSubclassProc(h, msg, static_cast<WPARAM>(key), lp);
                return true;
            }
            return false;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (s->kind == Kind::HotKey) {
                auto& hk = static_cast<HotKeyEdit&>(*s->ctl);
                const bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
                auto& handler = down ? hk.OnKeyDown : hk.OnKeyUp;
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
            return false;
        case WM_SIZE:
            if (s->kind == Kind::Pages) {
                result = cc::DefSubclassProc(h, msg, wp, lp);
                LayoutPages(*s);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void Win32FormView::OnMouse(Slot& s, UINT msg, WPARAM wp, LPARAM lp) {
    MouseArgs a;
    a.shift = (wp & MK_SHIFT) != 0;
    a.leftDown = (wp & MK_LBUTTON) != 0;
    a.x = GET_X_LPARAM(lp);
    a.y = GET_Y_LPARAM(lp);
    Control& c = *s.ctl;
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

}  // namespace ui::win32::detail
