// A form as a Win32 window with one real child window per control (a picture button's may follow the
// form's first paint, FormViewFaces.cpp). The model is the truth: every change of a property arrives
// here (SyncForm / SyncControl) and is applied to the windows; what the user does to the windows comes
// back through the controls' User* methods or their setters. While the view applies the model, the
// notifications its own calls cause are ignored, so nothing loops.
#include "ui/win32/FormViewImpl.h"

#include <algorithm>
#include <utility>

namespace ui::win32::detail {

using platform::win32::Widen;

LRESULT CALLBACK ControlProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto* view = reinterpret_cast<Win32FormView*>(ref);
    LRESULT result = 0;
    if (msg == WM_NCDESTROY) {
        ::RemovePropW(h, kViewProp);
        cc::RemoveWindowSubclass(h, &ControlProc, kSubclassId);
        return cc::DefSubclassProc(h, msg, wp, lp);
    }
    const auto handle = [&] {
        return view && view->ControlMessage(h, msg, wp, lp, result) ? result : cc::DefSubclassProc(h, msg, wp, lp);
    };
    if (view && view->HostsFaces(h)) return view->HostMessage(h, msg, wp, lp, handle);
    return handle();
}

// The view a window belongs to: a control's (by its property) or a form's; nullptr for others.
Win32FormView* ViewOfWindow(HWND h) {
    if (!h) return nullptr;
    if (HANDLE view = ::GetPropW(h, kViewProp)) return static_cast<Win32FormView*>(view);
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(h, GWLP_WNDPROC)) == &FormWindowProc)
        return reinterpret_cast<Win32FormView*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    return nullptr;
}

SkinView* SkinOfWindow(HWND h) {
    Win32FormView* v = ViewOfWindow(h);
    return v ? &v->Skin() : nullptr;
}

HCURSOR CursorFor(Cursor c) {
    switch (c) {
        case Cursor::HourGlass: return ::LoadCursorW(nullptr, IDC_WAIT);
        case Cursor::Drag: return ::LoadCursorW(nullptr, IDC_SIZEALL);
        case Cursor::HandPoint: return ::LoadCursorW(nullptr, IDC_HAND);
        case Cursor::Default: break;
    }
    return nullptr;
}

// ---- the form window ----

Win32FormView::Win32FormView(HostCore& core, Form& form)
    : core_(core), form_(form), skin_(form, core.Font(), [this](HWND h) { return SlotOf(h); }, &SkinOfWindow) {
    Applying applying(*this);
    className_ = Widen(form_.ClassName());
    classAcquired_ = core_.AcquireFormClass(className_, form_.DropShadow);
    DWORD style = 0, exStyle = 0;
    StyleFor(style, exStyle);
    // Until it first shows, such a form's window is a message-only window (no owner, nothing on the
    // screen, under Wine no X window). Any other form's window gets its owner, the application's
    // window, when it first shows too: each showing and hiding of the application's window (the start
    // snapshot does both) restacks every window it owns, 1.5 ms a time under Wine.
    messageOnly_ = form_.ScreenWindowWhenFirstShown;
    ownerPending_ = true;
    HWND owner = messageOnly_ ? HWND_MESSAGE : nullptr;
    ::CreateWindowExW(exStyle, className_.c_str(), Widen(form_.Caption()).c_str(), style, form_.Left(), form_.Top(),
                      form_.Width(), form_.Height(), owner, nullptr, core_.Instance(), this);
    if (!hwnd_) return;
    ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
    // Focus frames only after the keyboard is used, so a clicked button keeps none.
    ::SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
}

Win32FormView::~Win32FormView() {
    destroying_ = true;
    if (balloonTimer_) core_.StopTimer(balloonTimer_);
    if (faces_.timer) core_.StopTimer(faces_.timer);
    balloon_.reset();
    tooltip_.reset();
    // Windows of this form's controls that another form holds go with this view, not with that form.
    for (const auto& slot : slots_)
        for (HWND w : {slot->hwnd, slot->buddy})
            if (w && hwnd_ && ::IsWindow(w) && !::IsChild(hwnd_, w)) ::DestroyWindow(w);
    if (hwnd_) {
        ::DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
    if (classAcquired_) core_.ReleaseFormClass(className_);
}

void Win32FormView::StyleFor(DWORD& style, DWORD& exStyle) const {
    style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    exStyle = 0;
    switch (form_.Border) {
        case BorderStyle::None:
            style |= WS_POPUP;
            break;
        case BorderStyle::ToolWindow:
            // A tool-window caption without system menu: no buttons, closed by the program only.
            style |= WS_POPUP | WS_CAPTION;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
        case BorderStyle::Dialog:
            style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
            exStyle |= WS_EX_DLGMODALFRAME;
            break;
        case BorderStyle::Sizeable:
            style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
            break;
    }
    if (form_.Style() == FormStyle::StayOnTop) exStyle |= WS_EX_TOPMOST;
    if (form_.AlphaBlend) exStyle |= WS_EX_LAYERED;
    const Application& app = form_.App();
    if (app.ShowMainFormOnTaskBar && app.MainForm == &form_) exStyle |= WS_EX_APPWINDOW;
}

namespace {

// The frame's style bits as the form asks; the frame is drawn again when they changed.
void ApplyFrameStyle(HWND h, DWORD style, DWORD exStyle) {
    const LONG_PTR styleMask = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const LONG_PTR exMask = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_LAYERED | WS_EX_APPWINDOW;
    bool frame = UpdateStyle(h, GWL_STYLE, styleMask, style);
    frame = UpdateStyle(h, GWL_EXSTYLE, exMask, exStyle) || frame;
    if (frame)
        ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void ApplyTransparency(HWND h, const Form& form) {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!::GetLayeredWindowAttributes(h, nullptr, &alpha, &flags) || alpha != form.AlphaBlendValue() ||
        !(flags & LWA_ALPHA))
        ::SetLayeredWindowAttributes(h, 0, static_cast<BYTE>(form.AlphaBlendValue()), LWA_ALPHA);
}

// Band, place and size in one call (one window change on the way to a first showing), when the window
// is placed now. A change that came from the window itself (fromWindow) is not pushed back to it.
void ApplyPlace(HWND h, const Form& form, bool placeNow, bool fromWindow) {
    const bool wantTop = form.Style() == FormStyle::StayOnTop;
    const bool isTop = (::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    const bool band = placeNow && wantTop != isTop;
    RECT r{};
    ::GetWindowRect(h, &r);
    const bool place = placeNow && !fromWindow && !::IsIconic(h) &&
                       (r.left != form.Left() || r.top != form.Top() || r.right - r.left != form.Width() ||
                        r.bottom - r.top != form.Height());
    if (band || place) {
        const UINT flags = SWP_NOACTIVATE | (band ? 0 : SWP_NOZORDER) | (place ? 0 : SWP_NOMOVE | SWP_NOSIZE);
        ::SetWindowPos(h, band ? (wantTop ? HWND_TOPMOST : HWND_NOTOPMOST) : nullptr, form.Left(), form.Top(),
                       form.Width(), form.Height(), flags);
    }
    if (band && !wantTop && (::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
        // Wine keeps an owned window topmost; without its owner for the moment, it lets go.
        LONG_PTR owner = ::GetWindowLongPtrW(h, GWLP_HWNDPARENT);
        ::SetWindowLongPtrW(h, GWLP_HWNDPARENT, 0);
        ::SetWindowPos(h, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::SetWindowLongPtrW(h, GWLP_HWNDPARENT, owner);
    }
}

void ApplyDropShadow(HWND h, bool shadow) {
    const ULONG_PTR classStyle = ::GetClassLongPtrW(h, GCL_STYLE);
    const ULONG_PTR wantClass = shadow ? (classStyle | CS_DROPSHADOW) : (classStyle & ~ULONG_PTR{CS_DROPSHADOW});
    if (wantClass != classStyle) ::SetClassLongPtrW(h, GCL_STYLE, static_cast<LONG_PTR>(wantClass));
}

}  // namespace

void Win32FormView::SyncForm() {
    if (destroying_ || !hwnd_) return;
    Applying applying(*this);
    if (ownerPending_ && form_.OnScreen()) {
        // Its first showing: the window becomes owned by the application's (and a message-only one
        // first becomes a top-level window, the same window).
        ownerPending_ = false;
        if (messageOnly_) ::SetParent(hwnd_, nullptr);
        ::SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(core_.AppWindow()));
        if (messageOnly_) {
            messageOnly_ = false;
            const bool top = form_.Style() == FormStyle::StayOnTop;
            ::SetWindowPos(hwnd_, top ? HWND_TOPMOST : HWND_TOP, form_.Left(), form_.Top(), form_.Width(),
                           form_.Height(), SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
    }

    DWORD style = 0, exStyle = 0;
    StyleFor(style, exStyle);
    ApplyFrameStyle(hwnd_, style, exStyle);
    // A hidden window's transparency, band, place and size wait until it is to show: under Wine each
    // change of a hidden top-level window still costs one to two milliseconds of server and X requests
    // (reading its transparency back one request), and the start changes the toolbar's several times
    // before its first showing.
    const bool shown = ::IsWindowVisible(hwnd_) != FALSE;  // nothing below shows or hides it before ShowForm
    const bool placeNow = form_.OnScreen() || shown;
    if (form_.AlphaBlend && placeNow) ApplyTransparency(hwnd_, form_);
    ApplyPlace(hwnd_, form_, placeNow, fromWindow_);
    ApplyDropShadow(hwnd_, form_.DropShadow);

    SetWindowTextIfDifferent(hwnd_, Widen(form_.Caption()));
    if ((::IsWindowEnabled(hwnd_) != FALSE) != form_.Enabled()) ::EnableWindow(hwnd_, form_.Enabled());

    if (!fromWindow_) {
        const bool want = form_.OnScreen();
        // The first showing makes the windows that can be seen; later only a new size can bring more
        // into view (controls coming into view on their own arrive through SyncControl).
        if (want && (!realized_ || seenSize_ != std::pair{form_.Width(), form_.Height()})) Realize();
        if (shown != want) {
            skin_.ShowForm(hwnd_, want);
            // A control focused while the window was still hidden takes the focus now.
            if (want && form_.ActiveControl) FocusControl(*form_.ActiveControl);
        }
    }

    ApplyTooltip();
}

void Win32FormView::MakeTooltip() {
    if (tooltip_) return;
    // Not owned by the form: Wine moves a form's owned popups along when the form becomes topmost
    // and then places the form behind them, which loses its topmost state.
    cc::Load();
    tooltip_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, core_.Instance(),
                                     nullptr));
    if (!tooltip_) return;
    ::SendMessageW(tooltip_.get(), TTM_SETMAXTIPWIDTH, 0, 200);
    ::SendMessageW(tooltip_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
    skin_.ApplyTipColors(tooltip_.get());
    ApplyTooltip();
    for (const auto& slot : slots_)
        for (HWND w : {slot->hwnd, slot->buddy})
            if (w) AddTool(w);
}

void Win32FormView::ApplyTooltip() {
    if (!tooltip_) return;
    const Application& app = form_.App();
    ::SendMessageW(tooltip_.get(), TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(std::max(app.HintPause, 0), 0));
    ::SendMessageW(tooltip_.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(std::clamp(app.HintHidePause, 0, 32767), 0));
    ::SendMessageW(tooltip_.get(), TTM_ACTIVATE, form_.ShowHint ? TRUE : FALSE, 0);
}

void Win32FormView::BringToFront() {
    if (hwnd_) ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32FormView::SetForeground() {
    if (!hwnd_) return;
    // Only what Windows grants a program that has just had the user's input (its hotkey, a click on
    // its notification icon or menu): anything else leaves the foreground where it is and flashes.
    ::SetForegroundWindow(hwnd_);
}

void Win32FormView::Repaint() {
    if (!hwnd_) return;
    // Colours that windows keep themselves follow the skin.
    for (auto& slot : slots_) skin_.ApplyColors(*slot);
    skin_.ApplyTipColors(tooltip_.get());
    // The model runs OnPaint itself after this; the paint this causes must not run it again.
    inRepaint_ = true;
    skin_.Repaint(hwnd_, [this] {
        ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
    inRepaint_ = false;
}

void Win32FormView::Snap(RECT& r) const {
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    if (!::GetMonitorInfoW(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &mi)) return;
    const platform::Rect area{mi.rcWork.left, mi.rcWork.top, mi.rcWork.right, mi.rcWork.bottom};
    const platform::Rect snapped = SnapToEdges({r.left, r.top, r.right, r.bottom}, area, form_.SnapBuffer);
    r = RECT{snapped.left, snapped.top, snapped.right, snapped.bottom};
}

int Win32FormView::PageOfTabAt(const Slot& pages, POINT client) const {
    TCHITTESTINFO hit{};
    hit.pt = client;
    const int tab = static_cast<int>(::SendMessageW(pages.hwnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (tab < 0 || tab >= static_cast<int>(pages.tabPages.size())) return -1;
    return pages.tabPages[static_cast<std::size_t>(tab)];
}

int Win32FormView::TabAt(const PageControl& pages, platform::Point screen) const {
    const Slot* s = SlotOf(&pages);
    if (!s || !s->kind->Is(Kind::Pages) || !s->hwnd) return -1;
    POINT pt{screen.x, screen.y};
    ::ScreenToClient(s->hwnd, &pt);
    return PageOfTabAt(*s, pt);
}

void Win32FormView::ShowBalloon(Control& c, const std::string& text) {
    Slot* s = SlotOf(&c);
    if (!s || !s->hwnd || !::IsWindowVisible(s->hwnd)) return;
    if (!balloon_) {
        cc::Load();
        balloon_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                         WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                         core_.Instance(), nullptr));
        if (!balloon_) return;
        ::SendMessageW(balloon_.get(), TTM_SETMAXTIPWIDTH, 0, 250);
        ::SendMessageW(balloon_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
    }
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = hwnd_;
    ti.uId = 1;
    ::SendMessageW(balloon_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    balloonText_ = Widen(text);
    ti.lpszText = balloonText_.data();
    ::SendMessageW(balloon_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    RECT r{};
    ::GetWindowRect(s->hwnd, &r);
    ::SendMessageW(balloon_.get(), TTM_TRACKPOSITION, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ::SendMessageW(balloon_.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    // It goes away by itself after the application's hint time.
    if (balloonTimer_) core_.StopTimer(balloonTimer_);
    const auto after = static_cast<std::uint32_t>(std::max(form_.App().HintHidePause, 1000));
    balloonTimer_ = core_.StartTimer(after, [this] {
        core_.StopTimer(balloonTimer_);
        balloonTimer_ = 0;
        if (!balloon_) return;
        TTTOOLINFOW off{};
        off.cbSize = TTTOOLINFOW_V2_SIZE;
        off.hwnd = hwnd_;
        off.uId = 1;
        ::SendMessageW(balloon_.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&off));
    });
}

void Win32FormView::FromWindowPos(UINT flags) {
    if (::IsIconic(hwnd_)) return;
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    const bool shown = ::IsWindowVisible(hwnd_) != FALSE;
    // Only what the change touched: a hidden window may not have the form's latest place or size yet.
    const bool moved = !(flags & SWP_NOMOVE), sized = !(flags & SWP_NOSIZE);
    fromWindow_ = true;
    core_.Guard([&] {
        form_.SetBounds(moved ? r.left : form_.Left(), moved ? r.top : form_.Top(),
                        sized ? r.right - r.left : form_.Width(), sized ? r.bottom - r.top : form_.Height());
        // A held form stays visible while its window waits to appear.
        if (shown != form_.OnScreen()) form_.SetVisible(shown);
    });
    fromWindow_ = false;
}

namespace {

// The system's close of the window, and the end of the session, which runs the main form's close path.
bool CloseMessage(Win32FormView& view, UINT msg, WPARAM wp, LRESULT& result) {
    Form& form = view.Model();
    Application& app = form.App();
    switch (msg) {
        case WM_CLOSE:
            view.Guard([&] { form.Close(); });
            result = 0;
            return true;
        case WM_QUERYENDSESSION:
            // Windows ends the session: the main form's close path (with the program's exit sequence)
            // runs now; its refusal is passed on.
            if (app.MainForm != &form) {
                result = TRUE;
                return true;
            }
            if (!app.Terminated()) view.Guard([&] { form.Close(); });
            result = app.Terminated() ? TRUE : FALSE;
            return true;
        case WM_ENDSESSION:
            // The session ends even when the query was refused (or never came): close now, since the
            // process is ended once this returns.
            if (wp && app.MainForm == &form && !app.Terminated()) view.Guard([&] { form.Close(); });
            result = 0;
            return true;
        default:
            return false;
    }
}

// Anything no control took: hot keys, posted notifications and the like.
bool FormTakesMessage(Form& form, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (!form.OnWindowMessage) return false;
    bool handled = false;
    Message m{ToId(h), msg, static_cast<std::uint64_t>(wp), static_cast<std::int64_t>(lp)};
    form.App().Dispatch([&] { handled = form.OnWindowMessage(m); });
    return handled;
}

}  // namespace

LRESULT Win32FormView::WndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (destroying_) return ::DefWindowProcW(h, msg, wp, lp);
    LRESULT result = 0;
    if (ForeignChild(msg, wp, lp, result)) return result;
    if (skin_.FormMessage(h, msg, wp, lp, result)) return result;
    if (CloseMessage(*this, msg, wp, result)) return result;
    switch (msg) {
        case WM_SYSCHAR: {
            bool pressed = false;
            if (wp < 0x80) core_.Guard([&] { pressed = form_.UserMnemonic(static_cast<char>(wp)); });
            if (pressed) return 0;
            return ::DefWindowProcW(h, msg, wp, lp);
        }
        case WM_MOUSEWHEEL:
            if (OnWheel(wp, lp)) return 0;
            return ::DefWindowProcW(h, msg, wp, lp);
        case WM_WINDOWPOSCHANGED:
            if (!applying_) FromWindowPos(reinterpret_cast<const WINDOWPOS*>(lp)->flags);
            return ::DefWindowProcW(h, msg, wp, lp);
        case WM_MOVING:
            // Only the user's moves snap; the program places its windows where it means to.
            if (form_.ScreenSnap && lp) Snap(*reinterpret_cast<RECT*>(lp));
            return TRUE;
        case WM_ENABLE:
            if (!applying_) {
                fromWindow_ = true;
                core_.Guard([&] { form_.SetEnabled(wp != FALSE); });
                fromWindow_ = false;
            }
            return 0;
        case WM_SETTEXT: {
            result = ::DefWindowProcW(h, msg, wp, lp);
            if (!applying_) {
                std::string caption = WindowTextUtf8(h);
                fromWindow_ = true;
                core_.Guard([&] { form_.SetCaption(caption); });
                fromWindow_ = false;
            }
            return result;
        }
        case WM_ACTIVATE:
            Fire(LOWORD(wp) == WA_INACTIVE ? form_.OnDeactivate : form_.OnActivate);
            return ::DefWindowProcW(h, msg, wp, lp);
        case WM_PAINT: {
            PAINTSTRUCT ps;
            ::BeginPaint(h, &ps);
            ::EndPaint(h, &ps);
            if (!inRepaint_) Fire(form_.OnPaint);
            return 0;
        }
        case WM_SETCURSOR:
            if (HCURSOR c = core_.CursorHandle()) {
                ::SetCursor(c);
                return TRUE;
            }
            return ::DefWindowProcW(h, msg, wp, lp);
        case WM_CTLCOLORSTATIC:
            if (ChildColors(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result)) return result;
            break;
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            if (Reflect(msg, wp, lp, result)) return result;
            break;
        case WM_NCCREATE:
        case WM_CREATE:
        case WM_NCDESTROY:
        case WM_DESTROY:
            return ::DefWindowProcW(h, msg, wp, lp);
        default:
            break;
    }
    if (FormTakesMessage(form_, h, msg, wp, lp)) return 0;
    return ::DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK FormWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        auto* view = static_cast<Win32FormView*>(cs->lpCreateParams);
        ::SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        if (view) view->Attach(h);
    }
    auto* view = reinterpret_cast<Win32FormView*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    if (!view) return ::DefWindowProcW(h, msg, wp, lp);
    if (view->HostsFaces(h)) return view->HostMessage(h, msg, wp, lp, [&] { return view->WndProc(h, msg, wp, lp); });
    return view->WndProc(h, msg, wp, lp);
}

std::unique_ptr<FormView> MakeFormView(HostCore& core, Form& form) {
    return std::make_unique<Win32FormView>(core, form);
}

}  // namespace ui::win32::detail
