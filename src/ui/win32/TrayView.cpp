// The notification-area icon: Shell_NotifyIconW on a hidden top-level window of its own (a
// message-only window would miss the shell's "TaskbarCreated" broadcast after Explorer restarts).
#include <cstring>

#include "platform/win32/Text.h"
#include "ui/Form.h"
#include "ui/NonVisual.h"
#include "ui/win32/HostCore.h"

namespace ui::win32::detail {

namespace {

constexpr UINT kTrayCallback = WM_APP + 0x100;
constexpr UINT kTrayId = 1;

class Win32TrayView final : public TrayView {
public:
    Win32TrayView(HostCore& core, TrayIcon& tray) : core_(core), tray_(tray) {
        // Adding the icon waits for the shell, another process, and the window and the icon cost a
        // top-level window's making (some 35 ms under Wine): during start-up they would come before
        // the toolbar shows. They are made, and the icon added, once the message loop has painted the
        // toolbar and answered what the user did meanwhile.
        pending_ = core_.CallAfterInput([this] {
            pending_ = 0;
            Make();
        });
        if (!pending_) Make();
    }
    ~Win32TrayView() override {
        if (core_.tray == &tray_) {
            core_.tray = nullptr;
            core_.hiddenInTray = false;
        }
        if (pending_) core_.CancelCall(pending_);
        if (added_) {
            NOTIFYICONDATAW nid = Data(0);
            ::Shell_NotifyIconW(NIM_DELETE, &nid);
        }
        if (window_) ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
    }
    Win32TrayView(const Win32TrayView&) = delete;
    Win32TrayView& operator=(const Win32TrayView&) = delete;

    void Sync() override {
        core_.tray = &tray_;
        ApplyToApplicationWindow();
        if (!added_) {
            if (!pending_) Add();  // the pending add takes the current hint
            return;
        }
        NOTIFYICONDATAW nid = Data(NIF_TIP);
        ::Shell_NotifyIconW(NIM_MODIFY, &nid);
    }

    LRESULT WndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == kTrayCallback) {
            switch (LOWORD(lp)) {
                case WM_LBUTTONDBLCLK:
                    core_.Guard([&] { tray_.UserDblClick(); });
                    break;
                case WM_LBUTTONUP:
                    core_.Guard([&] {
                        // The shell lets the icon's owner take the foreground after the click.
                        if (!core_.RestoreFromTray()) tray_.UserClick();
                    });
                    break;
                case WM_RBUTTONUP: {
                    POINT pt{};
                    ::GetCursorPos(&pt);
                    core_.Guard([&] { tray_.UserRightClick(platform::Point{pt.x, pt.y}); });
                    break;
                }
                default:
                    break;
            }
            return 0;
        }
        if (msg == taskbarCreated_ && taskbarCreated_ != 0) {
            // Explorer started again with an empty notification area.
            added_ = false;
            Add();
            return 0;
        }
        return ::DefWindowProcW(h, msg, wp, lp);
    }

private:
    // The application window's place in the task list, as the options say (its taskbar button is
    // the model's: TrayIcon::OptionsChanged).
    void ApplyToApplicationWindow() {
        HWND app = core_.AppWindow();
        if (!app) return;
        const LONG_PTR ex = ::GetWindowLongPtrW(app, GWL_EXSTYLE);
        const LONG_PTR want = tray_.VisibleTaskList ? (ex & ~LONG_PTR{WS_EX_TOOLWINDOW}) : (ex | WS_EX_TOOLWINDOW);
        if (want != ex) ::SetWindowLongPtrW(app, GWL_EXSTYLE, want);
    }

    NOTIFYICONDATAW Data(UINT flags) const {
        NOTIFYICONDATAW nid{};
        // The Windows 2000 layout: every system since understands it.
        nid.cbSize = NOTIFYICONDATAW_V2_SIZE;
        nid.hWnd = window_.get();
        nid.uID = kTrayId;
        nid.uFlags = flags;
        if (flags & NIF_MESSAGE) nid.uCallbackMessage = kTrayCallback;
        if (flags & NIF_ICON) nid.hIcon = icon_ ? icon_.get() : ::LoadIconW(nullptr, IDI_APPLICATION);
        if (flags & NIF_TIP) {
            std::wstring tip = platform::win32::Widen(tray_.Hint());
            const std::size_t room = sizeof(nid.szTip) / sizeof(nid.szTip[0]) - 1;
            if (tip.size() > room) tip.resize(room);
            std::memcpy(nid.szTip, tip.c_str(), (tip.size() + 1) * sizeof(wchar_t));
        }
        return nid;
    }

    void Make() {
        taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
        window_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW, kTrayClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        core_.Instance(), this));
        const int cx = ::GetSystemMetrics(SM_CXSMICON);
        const int cy = ::GetSystemMetrics(SM_CYSMICON);
        icon_.reset(static_cast<HICON>(::LoadImageW(core_.Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON, cx, cy, 0)));
        Add();
    }

    void Add() {
        if (!window_) return;
        NOTIFYICONDATAW nid = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
        added_ = ::Shell_NotifyIconW(NIM_ADD, &nid) != FALSE;
    }

    HostCore& core_;
    TrayIcon& tray_;
    UINT taskbarCreated_ = 0;
    UniqueWindow window_;
    UniqueIcon icon_;
    bool added_ = false;
    std::uintptr_t pending_ = 0;  // the call that makes the window
};

}  // namespace

LRESULT CALLBACK TrayWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        ::SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* view = reinterpret_cast<Win32TrayView*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    if (view) return view->WndProc(h, msg, wp, lp);
    return ::DefWindowProcW(h, msg, wp, lp);
}

std::unique_ptr<TrayView> MakeTrayView(HostCore& core, TrayIcon& tray) {
    return std::make_unique<Win32TrayView>(core, tray);
}

}  // namespace ui::win32::detail
