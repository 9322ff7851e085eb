// A form as a Win32 window with one real child window per control. The model is the truth: every
// change of a property arrives here (SyncForm / SyncControl) and is applied to the windows; what the
// user does to the windows comes back through the controls' User* methods or their setters. While the
// view applies the model, the notifications its own calls cause are ignored, so nothing loops.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/win32/Text.h"
#include "ui/Form.h"
#include "ui/win32/HostCore.h"
#include "ui/win32/SkinView.h"
#include "ui/win32/ViewSlot.h"

namespace ui::win32::detail {

using platform::win32::Narrow;
using platform::win32::Widen;

namespace {

constexpr UINT_PTR kSubclassId = 0x7A4C;  // "zL"
// The property of a control's window that names its view.
constexpr wchar_t kViewProp[] = L"zephLoomView";
constexpr int kFirstControlId = 1000;
constexpr int kComboDropRows = 12;

std::wstring WindowText(HWND h) {
    int n = ::GetWindowTextLengthW(h);
    std::wstring s(static_cast<std::size_t>(n > 0 ? n : 0) + 1, L'\0');
    n = ::GetWindowTextW(h, s.data(), static_cast<int>(s.size()));
    s.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return s;
}

void SetTextIfDifferent(HWND h, const std::wstring& text) {
    if (WindowText(h) != text) ::SetWindowTextW(h, text.c_str());
}

// Replaces the bits of `mask` in a window's style; true when something changed.
bool UpdateStyle(HWND h, int index, LONG_PTR mask, LONG_PTR bits) {
    LONG_PTR old = ::GetWindowLongPtrW(h, index);
    LONG_PTR now = (old & ~mask) | (bits & mask);
    if (now == old) return false;
    ::SetWindowLongPtrW(h, index, now);
    return true;
}

COLORREF Darker(COLORREF c, int div) {
    return RGB(GetRValue(c) / div, GetGValue(c) / div, GetBValue(c) / div);
}

class Win32FormView final : public FormView {
public:
    Win32FormView(HostCore& core, Form& form);
    ~Win32FormView() override;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    platform::WindowId Handle() const override { return ToId(hwnd_); }
    void SyncForm() override;
    void SyncControl(Control& c) override;
    void BringToFront() override;
    void Repaint() override;
    void FocusControl(Control& c) override;
    platform::WindowId ControlHandle(Control& c) override;
    int TabAt(const PageControl& pages, platform::Point screen) const override;
    void ShowBalloon(Control& c, const std::string& text) override;
    SkinView& Skin() { return skin_; }

    LRESULT WndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    bool ControlMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void Attach(HWND h) { hwnd_ = h; }

private:
    // A scope in which the view writes to its windows: their notifications are not user input.
    struct Applying {
        explicit Applying(Win32FormView& v) : v_(v) { ++v_.applying_; }
        ~Applying() { --v_.applying_; }
        Win32FormView& v_;
    };

    void StyleFor(DWORD& style, DWORD& exStyle) const;
    void Realize();
    void FromWindowPos();
    void Fire(const Handler& h) { form_.App().Dispatch(h); }

    Slot* SlotOf(const Control* c) const {
        auto it = byControl_.find(c);
        return it == byControl_.end() ? nullptr : it->second;
    }
    Slot* SlotOf(HWND h) const {
        auto it = byWindow_.find(h);
        return it == byWindow_.end() ? nullptr : it->second;
    }
    Slot* SlotById(int id) const {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }
    Slot* Create(Control& c);
    void Apply(Slot& s);
    void ApplyBounds(Slot& s);
    void ApplyKind(Slot& s);
    void ApplyFont(Slot& s);
    bool ChildColors(HWND child, HDC dc, LRESULT& result);
    void ApplyTree(Slot& s, TreeView& tv);
    void ApplyPages(Slot& s, PageControl& pc);
    void LayoutPages(Slot& pages);
    void AddTool(HWND h);
    bool ShowsPicture(const Slot& s) const;

    bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // The colours of a window of this view that sits inside another view's window (a guest).
    bool GuestColors(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // A notification of a child window that belongs to another view, handed to that view.
    bool ForeignChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // The window a control's window goes into: its parent's (another form's, for a guest); nullptr
    // while that form has no window yet.
    HWND ParentWindowFor(Control& c);
    void ApplyScrollBar(Slot& s);
    void OnScrollBar(Slot& s, WPARAM wp);
    bool OnWheel(WPARAM wp, LPARAM lp);
    void OnCommand(Slot& s, UINT code);
    LRESULT OnNotify(Slot& s, NMHDR& hdr);
    void OnButtonClicked(Slot& s);
    void OnTipText(NMTTDISPINFOW& di);
    void OnMouse(Slot& s, UINT msg, WPARAM wp, LPARAM lp);
    int PageOfTabAt(const Slot& pages, POINT client) const;
    void Snap(RECT& r) const;
    void Draw(Slot& s, DRAWITEMSTRUCT& di);
    void DrawButton(Slot& s, DRAWITEMSTRUCT& di);
    void DrawComboItem(Slot& s, DRAWITEMSTRUCT& di);
    void DrawLamp(Slot& s, DRAWITEMSTRUCT& di);
    void DrawColor(Slot& s, DRAWITEMSTRUCT& di);
    void ChooseColor(ColorSelect& cs);
    int TextHeight();

    HostCore& core_;
    Form& form_;
    SkinView skin_;
    std::wstring className_;
    HWND hwnd_ = nullptr;
    UniqueWindow tooltip_;
    UniqueWindow balloon_;  // the balloon hint pointing at one control, made when first needed
    std::wstring balloonText_;
    std::uintptr_t balloonTimer_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::map<const Control*, Slot*> byControl_;
    std::map<HWND, Slot*> byWindow_;
    std::map<int, Slot*> byId_;
    // The child windows of a form are made when it first shows (or one of them is needed): a start-up
    // makes three forms, of which usually only the toolbar shows, and the dialog alone has hundreds.
    bool realized_ = false;
    std::vector<Control*> unrealized_;
    int applying_ = 0;
    bool fromWindow_ = false;  // the model is being told what the window did
    bool inRepaint_ = false;
    bool destroying_ = false;
    bool classAcquired_ = false;
    int textHeight_ = 0;
    std::wstring tipText_;
    COLORREF customColors_[16] = {};
};

LRESULT CALLBACK ControlProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto* view = reinterpret_cast<Win32FormView*>(ref);
    LRESULT result = 0;
    if (msg == WM_NCDESTROY) {
        ::RemovePropW(h, kViewProp);
        ::RemoveWindowSubclass(h, &ControlProc, kSubclassId);
        return ::DefSubclassProc(h, msg, wp, lp);
    }
    if (view && view->ControlMessage(h, msg, wp, lp, result)) return result;
    return ::DefSubclassProc(h, msg, wp, lp);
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
    HWND owner = core_.AppWindow();
    ::CreateWindowExW(exStyle, className_.c_str(), Widen(form_.Caption()).c_str(), style, form_.Left(), form_.Top(),
                      form_.Width(), form_.Height(), owner, nullptr, core_.Instance(), this);
    if (!hwnd_) return;
    ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
    // Focus frames only after the keyboard is used, so a clicked button keeps none.
    ::SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);

    // Not owned by the form: Wine moves a form's owned popups along when the form becomes topmost
    // and then places the form behind them, which loses its topmost state.
    tooltip_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, core_.Instance(),
                                     nullptr));
    if (tooltip_) {
        ::SendMessageW(tooltip_.get(), TTM_SETMAXTIPWIDTH, 0, 200);
        ::SendMessageW(tooltip_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
    }
}

Win32FormView::~Win32FormView() {
    destroying_ = true;
    if (balloonTimer_) core_.StopTimer(balloonTimer_);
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

void Win32FormView::SyncForm() {
    if (destroying_ || !hwnd_) return;
    Applying applying(*this);

    DWORD style = 0, exStyle = 0;
    StyleFor(style, exStyle);
    const LONG_PTR styleMask = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const LONG_PTR exMask = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_LAYERED | WS_EX_APPWINDOW;
    bool frame = UpdateStyle(hwnd_, GWL_STYLE, styleMask, style);
    frame = UpdateStyle(hwnd_, GWL_EXSTYLE, exMask, exStyle) || frame;
    if (frame)
        ::SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (form_.AlphaBlend) {
        BYTE alpha = 0;
        DWORD flags = 0;
        if (!::GetLayeredWindowAttributes(hwnd_, nullptr, &alpha, &flags) || alpha != form_.AlphaBlendValue() ||
            !(flags & LWA_ALPHA))
            ::SetLayeredWindowAttributes(hwnd_, 0, static_cast<BYTE>(form_.AlphaBlendValue()), LWA_ALPHA);
    }
    const bool wantTop = form_.Style() == FormStyle::StayOnTop;
    const bool isTop = (::GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (wantTop != isTop) {
        const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        ::SetWindowPos(hwnd_, wantTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, flags);
        if (!wantTop && (::GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
            // Wine keeps an owned window topmost; without its owner for the moment, it lets go.
            LONG_PTR owner = ::GetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT);
            ::SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, 0);
            ::SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
            ::SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, owner);
        }
    }
    const ULONG_PTR classStyle = ::GetClassLongPtrW(hwnd_, GCL_STYLE);
    const ULONG_PTR wantClass = form_.DropShadow ? (classStyle | CS_DROPSHADOW) : (classStyle & ~ULONG_PTR{CS_DROPSHADOW});
    if (wantClass != classStyle) ::SetClassLongPtrW(hwnd_, GCL_STYLE, static_cast<LONG_PTR>(wantClass));

    SetTextIfDifferent(hwnd_, Widen(form_.Caption()));
    if ((::IsWindowEnabled(hwnd_) != FALSE) != form_.Enabled()) ::EnableWindow(hwnd_, form_.Enabled());

    if (!fromWindow_) {
        RECT r{};
        ::GetWindowRect(hwnd_, &r);
        if (!::IsIconic(hwnd_) && (r.left != form_.Left() || r.top != form_.Top() ||
                                   r.right - r.left != form_.Width() || r.bottom - r.top != form_.Height()))
            ::SetWindowPos(hwnd_, nullptr, form_.Left(), form_.Top(), form_.Width(), form_.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
        const bool shown = ::IsWindowVisible(hwnd_) != FALSE;
        if (form_.Visible()) Realize();
        if (shown != form_.Visible()) skin_.ShowForm(hwnd_, form_.Visible());
    }

    if (tooltip_) {
        const Application& app = form_.App();
        ::SendMessageW(tooltip_.get(), TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(std::max(app.HintPause, 0), 0));
        ::SendMessageW(tooltip_.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP,
                       MAKELPARAM(std::clamp(app.HintHidePause, 0, 32767), 0));
        ::SendMessageW(tooltip_.get(), TTM_ACTIVATE, form_.ShowHint ? TRUE : FALSE, 0);
    }
}

void Win32FormView::BringToFront() {
    if (hwnd_) ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32FormView::Repaint() {
    if (!hwnd_) return;
    // Colours that windows keep themselves follow the skin.
    for (auto& slot : slots_) skin_.ApplyColors(*slot);
    skin_.ApplyTipColors(tooltip_.get());
    // The model runs OnPaint itself after this; the paint this causes must not run it again.
    inRepaint_ = true;
    ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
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
    if (!s || s->kind != Kind::Pages || !s->hwnd) return -1;
    POINT pt{screen.x, screen.y};
    ::ScreenToClient(s->hwnd, &pt);
    return PageOfTabAt(*s, pt);
}

void Win32FormView::ShowBalloon(Control& c, const std::string& text) {
    Slot* s = SlotOf(&c);
    if (!s || !s->hwnd || !::IsWindowVisible(s->hwnd)) return;
    if (!balloon_) {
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

void Win32FormView::FromWindowPos() {
    if (::IsIconic(hwnd_)) return;
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    const bool shown = ::IsWindowVisible(hwnd_) != FALSE;
    fromWindow_ = true;
    core_.Guard([&] {
        form_.SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        if (shown != form_.Visible()) form_.SetVisible(shown);
    });
    fromWindow_ = false;
}

LRESULT Win32FormView::WndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (destroying_) return ::DefWindowProcW(h, msg, wp, lp);
    LRESULT result = 0;
    if (ForeignChild(msg, wp, lp, result)) return result;
    if (skin_.FormMessage(h, msg, wp, lp, result)) return result;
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
            if (!applying_) FromWindowPos();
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
                std::string caption = Narrow(WindowText(h));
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
        case WM_CLOSE:
            core_.Guard([&] { form_.Close(); });
            return 0;
        case WM_QUERYENDSESSION: {
            // Windows ends the session: the main form's close path (with the program's exit sequence)
            // runs now; its refusal is passed on.
            Application& app = form_.App();
            if (app.MainForm != &form_) return TRUE;
            if (!app.Terminated()) core_.Guard([&] { form_.Close(); });
            return app.Terminated() ? TRUE : FALSE;
        }
        case WM_ENDSESSION: {
            // The session ends even when the query was refused (or never came): close now, since the
            // process is ended once this returns.
            Application& app = form_.App();
            if (wp && app.MainForm == &form_ && !app.Terminated()) core_.Guard([&] { form_.Close(); });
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
    // Anything no control took: hot keys, posted notifications and the like.
    if (form_.OnWindowMessage) {
        bool handled = false;
        Message m{ToId(h), msg, static_cast<std::uint64_t>(wp), static_cast<std::int64_t>(lp)};
        form_.App().Dispatch([&] { handled = form_.OnWindowMessage(m); });
        if (handled) return 0;
    }
    return ::DefWindowProcW(h, msg, wp, lp);
}

// ---- controls ----

HWND Win32FormView::ParentWindowFor(Control& c) {
    Control* p = c.Parent();
    if (!p || p == &form_) return hwnd_;
    // A parent of this form gets its window now if it has none yet.
    if (p->Owner() == &form_) {
        HWND w = ToHwnd(ControlHandle(*p));
        return w ? w : hwnd_;
    }
    // A control of another form: its view makes the window when it has none yet.
    Form* other = p->Owner();
    FormView* view = other ? other->View() : nullptr;
    return view ? ToHwnd(view->ControlHandle(*p)) : nullptr;
}

Slot* Win32FormView::Create(Control& c) {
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
            style |= (static_cast<Button&>(c).TabStop ? WS_TABSTOP : 0) | BS_PUSHBUTTON;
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
        case Kind::Tabs:
            cls = WC_TABCONTROLW;
            style |= WS_CLIPCHILDREN | TCS_FOCUSNEVER;
            break;
    }
    s.hwnd = ::CreateWindowExW(ex, cls, L"", style, c.Left(), c.Top(), std::max(c.Width(), 0),
                               std::max(c.Height(), 0), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(s.id)),
                               core_.Instance(), nullptr);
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
        ::SetWindowSubclass(w, &ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
        ::SetPropW(w, kViewProp, this);
        ::SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(core_.Font()), FALSE);
        // A control made later lies above the ones made before it, as the designer stacks them.
        ::SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        AddTool(w);
    }
    slots_.push_back(std::move(slot));
    return &s;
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
    if (realized_) return;
    realized_ = true;
    // In the order the form made them, so the windows stack as the controls do.
    for (Control* c : std::exchange(unrealized_, {})) SyncControl(*c);
}

void Win32FormView::SyncControl(Control& c) {
    if (destroying_ || !hwnd_ || &c == &form_) return;
    Slot* s = SlotOf(&c);
    if (!s && !realized_ && c.ParentForm() == &form_) {
        if (std::find(unrealized_.begin(), unrealized_.end(), &c) == unrealized_.end()) unrealized_.push_back(&c);
        return;
    }
    Applying applying(*this);
    if (!s) s = Create(c);
    if (!s) return;
    Apply(*s);
    // A scroll box's bar follows its children's bounds.
    if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind == Kind::ScrollBox) ApplyScrollBar(*ps);
    // A page's caption and tab visibility make its page control's tabs.
    if (s->kind == Kind::Sheet) {
        if (Slot* ps = SlotOf(c.Parent()); ps && ps->kind == Kind::Pages)
            ApplyPages(*ps, static_cast<PageControl&>(*ps->ctl));
    }
}

bool Win32FormView::ShowsPicture(const Slot& s) const {
    return s.kind == Kind::Button && s.ctl->ImageIndex() >= 0 && s.ctl->Images != ImageListKind::None;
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
    // The window text is the caption; a control that shows only a picture carries its hint instead,
    // for screen readers and automation (it is not painted).
    std::string text = c.Caption();
    switch (s.kind) {
        case Kind::Button:
        case Kind::ColorSel:
        case Kind::Lamp:
            if (text.empty() && (s.kind != Kind::Button || ShowsPicture(s))) text = c.Hint();
            break;
        case Kind::Edit:
            text = static_cast<Edit&>(c).Text();
            break;
        case Kind::Spin:
            text = static_cast<SpinEdit&>(c).Text();
            break;
        default:
            break;
    }
    if (s.kind != Kind::Combo && s.kind != Kind::HotKey) SetTextIfDifferent(s.hwnd, Widen(text));
    ApplyKind(s);
    ApplyFont(s);
    for (HWND w : {s.hwnd, s.buddy}) {
        if (!w) continue;
        if ((::IsWindowEnabled(w) != FALSE) != c.Enabled()) ::EnableWindow(w, c.Enabled());
        const bool flagged = (::GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
        if (flagged != c.Visible()) {
            if (s.kind == Kind::Sheet && c.Visible()) {
                skin_.ShowPage(w, ::IsWindowVisible(hwnd_) != FALSE);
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
            // The system's button takes every "&" for a mnemonic's mark: a caption that shows "&" as
            // it is (a name the user gave) is drawn by the view.
            const bool drawn = ShowsPicture(s) || !c.ShowAccelChar;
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
                TabCtrl_DeleteAllItems(h);
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    TCITEMW item{};
                    item.mask = TCIF_TEXT;
                    item.pszText = texts[i].data();
                    ::SendMessageW(h, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
                }
                s.tabTexts = texts;
            }
            if (TabCtrl_GetCurSel(h) != tc.TabIndex()) TabCtrl_SetCurSel(h, tc.TabIndex());
            break;
        }
        default:
            break;
    }
}

void Win32FormView::ApplyFont(Slot& s) {
    const Control& c = *s.ctl;
    if (c.FontHeight() == s.fontHeight && c.FontBold() == s.fontBold && c.FontUnderline() == s.fontUnderline) return;
    s.fontHeight = c.FontHeight();
    s.fontBold = c.FontBold();
    s.fontUnderline = c.FontUnderline();
    UniqueFont next;
    if (s.fontHeight > 0 || s.fontBold || s.fontUnderline) {
        LOGFONTW lf{};
        ::GetObjectW(core_.Font(), sizeof(lf), &lf);
        if (s.fontHeight > 0) lf.lfHeight = -s.fontHeight;
        if (s.fontBold) lf.lfWeight = FW_BOLD;
        lf.lfUnderline = s.fontUnderline ? TRUE : FALSE;
        next.reset(::CreateFontIndirectW(&lf));
    }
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
    Realize();
    if (!SlotOf(&c)) SyncControl(c);
    Slot* s = SlotOf(&c);
    return s ? ToId(s->hwnd) : platform::kNoWindow;
}

void Win32FormView::FocusControl(Control& c) {
    if (Slot* s = SlotOf(&c); s && s->hwnd && ::IsWindowVisible(s->hwnd)) ::SetFocus(s->hwnd);
}

void Win32FormView::ApplyTree(Slot& s, TreeView& tv) {
    HWND h = s.hwnd;
    LONG_PTR bits = TVS_SHOWSELALWAYS | (tv.ShowLines ? TVS_HASLINES | TVS_LINESATROOT : 0) |
                    (tv.ShowButtons ? TVS_HASBUTTONS | TVS_LINESATROOT : 0);
    if (UpdateStyle(h, GWL_STYLE, TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS, bits))
        ::InvalidateRect(h, nullptr, TRUE);
    if (tv.Indent > 0 && static_cast<int>(::SendMessageW(h, TVM_GETINDENT, 0, 0)) != tv.Indent)
        ::SendMessageW(h, TVM_SETINDENT, static_cast<WPARAM>(tv.Indent), 0);

    // Pictures: only the list entries the nodes use, plus an empty one for nodes without.
    const auto& nodes = tv.Nodes();
    const ImageSource* source = form_.App().Images;
    std::map<int, int> wanted;
    if (source && tv.Images != ImageListKind::None) {
        for (const auto& n : nodes) {
            if (n.ImageIndex >= 0) wanted[n.ImageIndex] = 0;
            if (n.SelectedIndex >= 0) wanted[n.SelectedIndex] = 0;
        }
    }
    if (wanted.empty()) {
        if (s.images) {
            TreeView_SetImageList(h, nullptr, TVSIL_NORMAL);
            s.images.reset();
            s.imageSlots.clear();
        }
    } else {
        bool same = s.images && wanted.size() == s.imageSlots.size() &&
                    std::equal(wanted.begin(), wanted.end(), s.imageSlots.begin(),
                               [](const auto& a, const auto& b) { return a.first == b.first; });
        if (!same) {
            const int size = ImagePixelSize(tv.Images);
            // With a mask as well as alpha: the list draws right with or without common controls 6.
            UniqueImageList list(
                ::ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(wanted.size()) + 1, 1));
            Bitmap blank{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size, 0)};
            UniqueBitmap b0 = MakeDib(blank);
            UniqueBitmap m0 = MakeMask(blank);
            ::ImageList_Add(list.get(), b0.get(), m0.get());
            int pos = 1;
            for (auto& [index, slot] : wanted) {
                Bitmap pic = source->Image(tv.Images, index, size);
                if (pic.width != size || pic.height != size) pic = blank;
                UniqueBitmap b = MakeDib(pic);
                UniqueBitmap m = MakeMask(pic);
                ::ImageList_Add(list.get(), b.get(), m.get());
                slot = pos++;
            }
            TreeView_SetImageList(h, list.get(), TVSIL_NORMAL);
            s.images = std::move(list);
            s.imageSlots = wanted;
        }
    }
    auto pictureOf = [&](int index) {
        auto it = s.imageSlots.find(index);
        return it == s.imageSlots.end() ? 0 : it->second;
    };

    std::vector<std::tuple<std::string, int>> shape;
    for (const auto& n : nodes) shape.emplace_back(n.Text, n.Level);
    if (shape != s.builtNodes) {
        bool sameStructure = shape.size() == s.builtNodes.size();
        for (std::size_t i = 0; sameStructure && i < shape.size(); ++i)
            sameStructure = std::get<1>(shape[i]) == std::get<1>(s.builtNodes[i]);
        if (sameStructure) {
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (std::get<0>(shape[i]) == std::get<0>(s.builtNodes[i])) continue;
                std::wstring text = Widen(nodes[i].Text);
                TVITEMW item{};
                item.mask = TVIF_TEXT;
                item.hItem = s.items[i];
                item.pszText = text.data();
                ::SendMessageW(h, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            }
        } else {
            TreeView_DeleteAllItems(h);
            s.items.clear();
            std::vector<HTREEITEM> path;  // the last item of each level above
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                std::size_t level = static_cast<std::size_t>(std::max(nodes[i].Level, 0));
                if (level > path.size()) level = path.size();
                path.resize(level);
                std::wstring text = Widen(nodes[i].Text);
                TVINSERTSTRUCTW ins{};
                ins.hParent = level ? path.back() : TVI_ROOT;
                ins.hInsertAfter = TVI_LAST;
                ins.item.mask = TVIF_TEXT | TVIF_PARAM;
                ins.item.pszText = text.data();
                ins.item.lParam = static_cast<LPARAM>(i);
                auto item = reinterpret_cast<HTREEITEM>(
                    ::SendMessageW(h, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
                s.items.push_back(item);
                path.push_back(item);
            }
        }
        s.builtNodes = std::move(shape);
    }
    for (std::size_t i = 0; i < nodes.size() && i < s.items.size(); ++i) {
        const TreeNode& n = nodes[i];
        TVITEMW item{};
        item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.hItem = s.items[i];
        item.iImage = pictureOf(n.ImageIndex);
        item.iSelectedImage = pictureOf(n.SelectedIndex >= 0 ? n.SelectedIndex : n.ImageIndex);
        ::SendMessageW(h, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        if (TreeView_GetChild(h, s.items[i])) {
            const bool open = (TreeView_GetItemState(h, s.items[i], TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            if (open != n.Expanded) TreeView_Expand(h, s.items[i], n.Expanded ? TVE_EXPAND : TVE_COLLAPSE);
        }
    }
    HTREEITEM want = tv.Selected() >= 0 && tv.Selected() < static_cast<int>(s.items.size()) ? s.items[tv.Selected()]
                                                                                            : nullptr;
    if (TreeView_GetSelection(h) != want) TreeView_SelectItem(h, want);
    skin_.ApplyColors(s);
}

void Win32FormView::ApplyPages(Slot& s, PageControl& pc) {
    HWND h = s.hwnd;
    const bool left = pc.TabPosition == TabSide::Left;
    const bool fixed = pc.TabWidth > 0 || pc.TabHeight > 0;
    if (UpdateStyle(h, GWL_STYLE, TCS_VERTICAL | TCS_MULTILINE | TCS_FIXEDWIDTH,
                    (left ? TCS_VERTICAL | TCS_MULTILINE : 0) | (fixed ? TCS_FIXEDWIDTH : 0)))
        ::SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (fixed) {
        int w = pc.TabWidth > 0 ? pc.TabWidth : 60;
        int ht = pc.TabHeight > 0 ? pc.TabHeight : TextHeight() + 6;
        TabCtrl_SetItemSize(h, w, ht);
    }

    std::vector<int> pages;
    std::vector<std::wstring> texts;
    for (std::size_t i = 0; i < pc.Pages().size(); ++i) {
        if (!pc.Pages()[i]->TabVisible) continue;
        pages.push_back(static_cast<int>(i));
        texts.push_back(Widen(pc.Pages()[i]->Caption()));
    }
    if (pages != s.tabPages || texts != s.tabTexts) {
        TabCtrl_DeleteAllItems(h);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = texts[i].data();
            ::SendMessageW(h, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        }
        s.tabPages = pages;
        s.tabTexts = texts;
    }
    auto at = std::find(pages.begin(), pages.end(), pc.ActivePageIndex());
    int tab = at == pages.end() ? -1 : static_cast<int>(at - pages.begin());
    if (TabCtrl_GetCurSel(h) != tab) TabCtrl_SetCurSel(h, tab);
    LayoutPages(s);
}

void Win32FormView::LayoutPages(Slot& pages) {
    RECT rc{};
    ::GetClientRect(pages.hwnd, &rc);
    // Without a visible tab there is no tab row: the pages take the whole control.
    if (TabCtrl_GetItemCount(pages.hwnd) > 0) TabCtrl_AdjustRect(pages.hwnd, FALSE, &rc);
    for (TabSheet* page : static_cast<PageControl&>(*pages.ctl).Pages()) {
        Slot* ps = SlotOf(page);
        if (!ps) continue;
        RECT r{};
        ::GetWindowRect(ps->hwnd, &r);
        ::MapWindowPoints(nullptr, pages.hwnd, reinterpret_cast<POINT*>(&r), 2);
        if (!::EqualRect(&r, &rc))
            ::SetWindowPos(ps->hwnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Win32FormView::ApplyScrollBar(Slot& s) {
    auto& box = static_cast<ScrollBox&>(*s.ctl);
    SCROLLINFO want{};
    want.cbSize = sizeof(want);
    want.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    want.nMin = 0;
    want.nMax = std::max(box.ContentHeight() - 1, 0);
    want.nPage = static_cast<UINT>(std::max(box.Height(), 0));
    want.nPos = box.Position();
    SCROLLINFO now{};
    now.cbSize = sizeof(now);
    now.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The bar is set only when it changed: setting it redraws it. Content no taller than the box
    // hides the bar.
    if (::GetScrollInfo(s.hwnd, SB_VERT, &now) && now.nMin == want.nMin && now.nMax == want.nMax &&
        now.nPage == want.nPage && now.nPos == want.nPos)
        return;
    ::SetScrollInfo(s.hwnd, SB_VERT, &want, TRUE);
}

void Win32FormView::OnScrollBar(Slot& s, WPARAM wp) {
    auto& box = static_cast<ScrollBox&>(*s.ctl);
    int to = box.Position();
    switch (LOWORD(wp)) {
        case SB_LINEUP: to -= ScrollBox::kLineStep; break;
        case SB_LINEDOWN: to += ScrollBox::kLineStep; break;
        case SB_PAGEUP: to -= box.Height(); break;
        case SB_PAGEDOWN: to += box.Height(); break;
        case SB_TOP: to = 0; break;
        case SB_BOTTOM: to = box.Range(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si{};
            si.cbSize = sizeof(si);
            si.fMask = SIF_TRACKPOS;
            if (::GetScrollInfo(s.hwnd, SB_VERT, &si)) to = si.nTrackPos;
            break;
        }
        default: return;
    }
    core_.Guard([&] { box.ScrollTo(to); });
    ApplyScrollBar(s);
}

bool Win32FormView::OnWheel(WPARAM wp, LPARAM lp) {
    // The wheel scrolls the scroll box under the pointer, wherever the keyboard focus is.
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    for (HWND w = ::WindowFromPoint(pt); w; w = ::GetParent(w)) {
        Win32FormView* view = ViewOfWindow(w);
        if (!view) return false;
        Slot* s = view->SlotOf(w);
        if (!s) return false;  // the form's own window: no scroll box here
        if (s->kind != Kind::ScrollBox) continue;
        const int delta = GET_WHEEL_DELTA_WPARAM(wp);
        const int notches = delta / WHEEL_DELTA != 0 ? delta / WHEEL_DELTA : (delta > 0 ? 1 : -1);
        auto& box = static_cast<ScrollBox&>(*s->ctl);
        view->core_.Guard([&] { box.UserWheel(notches); });
        view->ApplyScrollBar(*s);
        return true;
    }
    return false;
}

bool Win32FormView::GuestColors(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (skin_.FormMessage(hwnd_, msg, wp, lp, result)) return true;
    return msg == WM_CTLCOLORSTATIC && ChildColors(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result);
}

bool Win32FormView::ForeignChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND child = nullptr;
    switch (msg) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
            child = reinterpret_cast<HWND>(lp);
            break;
        case WM_NOTIFY:
            child = lp ? reinterpret_cast<NMHDR*>(lp)->hwndFrom : nullptr;
            break;
        case WM_DRAWITEM:
            child = lp ? reinterpret_cast<DRAWITEMSTRUCT*>(lp)->hwndItem : nullptr;
            break;
        default:
            return false;
    }
    if (!child || SlotOf(child)) return false;
    // A control another form moved in here reports to the window it sits in; its own view handles it.
    Win32FormView* owner = ViewOfWindow(child);
    if (!owner || owner == this || owner->destroying_) return false;
    switch (msg) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return owner->GuestColors(msg, wp, lp, result);
        default:
            return owner->Reflect(msg, wp, lp, result);
    }
}

int Win32FormView::TextHeight() {
    if (textHeight_ == 0) {
        ScreenDc dc;
        Selected sel(dc.Get(), core_.Font());
        TEXTMETRICW tm{};
        ::GetTextMetricsW(dc.Get(), &tm);
        textHeight_ = tm.tmHeight > 0 ? tm.tmHeight : 13;
    }
    return textHeight_;
}

// ---- messages from the controls ----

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
            result = ::DefSubclassProc(h, msg, wp, lp);
            OnMouse(*s, msg, wp, lp);
            if (msg == WM_LBUTTONDBLCLK && s->kind == Kind::Edit)
                core_.Guard([&] { static_cast<Edit&>(*s->ctl).UserDblClick(); });
            return true;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // The model's order is down, up, click: the up event runs before the button reports its click.
            OnMouse(*s, msg, wp, lp);
            result = ::DefSubclassProc(h, msg, wp, lp);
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
                result = ::DefSubclassProc(h, msg, static_cast<WPARAM>(key), lp);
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
                result = ::DefSubclassProc(h, msg, static_cast<WPARAM>(key), lp);
                return true;
            }
            return false;
        case WM_SIZE:
            if (s->kind == Kind::Pages) {
                result = ::DefSubclassProc(h, msg, wp, lp);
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

// ---- drawing ----

void Win32FormView::Draw(Slot& s, DRAWITEMSTRUCT& di) {
    switch (s.kind) {
        case Kind::Button: DrawButton(s, di); break;
        case Kind::Combo: DrawComboItem(s, di); break;
        case Kind::List: {
            auto& lb = static_cast<ListBox&>(*s.ctl);
            skin_.DrawItem(s, di, lb.Items(), {}, ImageListKind::None);
            break;
        }
        case Kind::Lamp: DrawLamp(s, di); break;
        case Kind::ColorSel: DrawColor(s, di); break;
        default: break;
    }
}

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
    const int shift = pressed ? 1 : 0;
    int textLeft = r.left + 2;
    if (const ImageSource* source = form_.App().Images) {
        int index = (s.hot && c.HotImageIndex() >= 0) ? c.HotImageIndex() : c.ImageIndex();
        Bitmap pic = source->Image(c.Images, index, ImagePixelSize(c.Images));
        if (!pic.Empty()) {
            int x = captioned ? r.left + 4 : r.left + (r.right - r.left - pic.width) / 2;
            int y = r.top + (r.bottom - r.top - pic.height) / 2;
            DrawBitmap(dc, pic, x + shift, y + shift, disabled ? 110 : 255);
            textLeft = x + pic.width + 2;
        }
    }
    if (captioned) {
        std::wstring text = Widen(c.Caption());
        Selected font(dc, s.font ? s.font.get() : core_.Font());
        RECT tr{textLeft + shift, r.top + shift, r.right - 2 + shift, r.bottom + shift};
        const UINT prefix = CaptionPrefix(s.hwnd, c);
        // Centred beside the picture; a caption wider than that room starts right after the picture
        // and ends in an ellipsis rather than losing both its ends.
        RECT need{0, 0, 0, 0};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_SINGLELINE | prefix);
        const UINT align = need.right - need.left <= tr.right - tr.left ? DT_CENTER : DT_LEFT | DT_END_ELLIPSIS;
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &tr, align | DT_VCENTER | DT_SINGLELINE | prefix);
    }
}

void Win32FormView::DrawComboItem(Slot& s, DRAWITEMSTRUCT& di) {
    auto& cb = static_cast<ComboBox&>(*s.ctl);
    skin_.DrawItem(s, di, cb.Items(), cb.ItemImages, cb.Images, cb.EmptyText());
}

void Win32FormView::DrawLamp(Slot& s, DRAWITEMSTRUCT& di) {
    auto& lamp = static_cast<Lamp&>(*s.ctl);
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    skin_.FillBehind(dc, s.hwnd, r);
    const int w = r.right - r.left, h = r.bottom - r.top;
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

}  // namespace

LRESULT CALLBACK FormWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        auto* view = static_cast<Win32FormView*>(cs->lpCreateParams);
        ::SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        if (view) view->Attach(h);
    }
    auto* view = reinterpret_cast<Win32FormView*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    if (view) return view->WndProc(h, msg, wp, lp);
    return ::DefWindowProcW(h, msg, wp, lp);
}

std::unique_ptr<FormView> MakeFormView(HostCore& core, Form& form) {
    return std::make_unique<Win32FormView>(core, form);
}

}  // namespace ui::win32::detail
