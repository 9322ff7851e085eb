#include "ui/win32/Win32Host.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/win32/Text.h"
#include "ui/Form.h"
#include "ui/NonVisual.h"
#include "ui/win32/HostCore.h"
#include "ui/win32/SkinMenu.h"

namespace ui::win32 {

using platform::win32::Widen;

namespace detail {

namespace {

UniqueFont MessageFont() {
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof(ncm);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0)) {
        // Systems before Vista do not know the padded-border field at the end.
        ncm.cbSize = sizeof(ncm) - sizeof(ncm.iPaddedBorderWidth);
        if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0)) return nullptr;
    }
    return UniqueFont(::CreateFontIndirectW(&ncm.lfMessageFont));
}

void RegisterHostClass(HINSTANCE inst, const wchar_t* name, WNDPROC proc, HBRUSH background) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = inst;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    ::RegisterClassExW(&wc);  // already registered by an earlier host of this process: fine
}

// The application's windows fade out before the minimised application window takes them along (the
// system hides an owner's windows when it is minimised, and shows them again as it is restored, at
// the transparency they had).
struct Faded {
    HWND h;
    LONG_PTR exStyle;
    BYTE alpha;
    bool layered;
};

std::vector<Faded> FadeOwnedWindows(HWND owner, int ms) {
    std::vector<Faded> windows;
    for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (::GetWindow(h, GW_OWNER) != owner || !::IsWindowVisible(h)) continue;
        Faded f{h, ::GetWindowLongPtrW(h, GWL_EXSTYLE), 255, false};
        DWORD flags = 0;
        f.layered = (f.exStyle & WS_EX_LAYERED) && ::GetLayeredWindowAttributes(h, nullptr, &f.alpha, &flags) &&
                    (flags & LWA_ALPHA);
        if (!f.layered) f.alpha = 255;
        windows.push_back(f);
    }
    if (windows.empty()) return windows;
    for (const Faded& f : windows) ::SetWindowLongPtrW(f.h, GWL_EXSTYLE, f.exStyle | WS_EX_LAYERED);
    const DWORD start = ::GetTickCount();
    for (DWORD spent = 0; spent < static_cast<DWORD>(ms); spent = ::GetTickCount() - start) {
        for (const Faded& f : windows) {
            const BYTE alpha = static_cast<BYTE>(f.alpha * (static_cast<DWORD>(ms) - spent) / static_cast<DWORD>(ms));
            ::SetLayeredWindowAttributes(f.h, 0, alpha, LWA_ALPHA);
            ::UpdateWindow(f.h);
        }
        ::Sleep(10);
    }
    return windows;
}

// Their transparency as before the fade, for when they are shown again.
void UnfadeWindows(const std::vector<Faded>& windows) {
    for (const Faded& f : windows) {
        if (f.layered) {
            ::SetLayeredWindowAttributes(f.h, 0, f.alpha, LWA_ALPHA);
        } else {
            ::SetWindowLongPtrW(f.h, GWL_EXSTYLE, f.exStyle);
        }
    }
}

}  // namespace

HostCore::HostCore() : instance_(::GetModuleHandleW(nullptr)), uiThread_(::GetCurrentThreadId()) {
    // (The common controls are loaded by the first control window, cc::Load.)
    font_ = MessageFont();

    RegisterHostClass(instance_, kTimerClass, &HostCore::TimerProc, nullptr);
    RegisterHostClass(instance_, kAppClass, &HostCore::AppProc, nullptr);
    RegisterHostClass(instance_, kTrayClass, &TrayWindowProc, nullptr);
    RegisterHostClass(instance_, kPageClass, ::DefWindowProcW,
                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    timerWindow_.reset(::CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_, nullptr));
    ::SetWindowLongPtrW(timerWindow_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HostCore::~HostCore() {
    for (auto& [id, tick] : timers_) ::KillTimer(timerWindow_.get(), id);
    timers_.clear();
    if (timerWindow_) ::SetWindowLongPtrW(timerWindow_.get(), GWLP_USERDATA, 0);
    if (appWindow_) ::SetWindowLongPtrW(appWindow_.get(), GWLP_USERDATA, 0);
    timerWindow_.reset();
    appWindow_.reset();
}

void HostCore::Guard(const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        if (app_) {
            app_->HandleException(std::current_exception());
        }
    }
}

void HostCore::SetScreenCursor(Cursor c) {
    cursor_ = c;
    HCURSOR h = CursorHandle();
    ::SetCursor(h ? h : ::LoadCursorW(nullptr, IDC_ARROW));
}

HCURSOR HostCore::CursorHandle() const {
    switch (cursor_) {
        case Cursor::HourGlass: return ::LoadCursorW(nullptr, IDC_WAIT);
        case Cursor::Drag: return ::LoadCursorW(nullptr, IDC_SIZEALL);
        case Cursor::HandPoint: return ::LoadCursorW(nullptr, IDC_HAND);
        case Cursor::Default: break;
    }
    return nullptr;
}

bool HostCore::AcquireFormClass(const std::wstring& name, bool dropShadow) {
    int& count = formClasses_[name];
    if (count++ > 0) return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS | (dropShadow ? CS_DROPSHADOW : 0);
    wc.lpfnWndProc = &FormWindowProc;
    wc.hInstance = instance_;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = ::LoadIconW(instance_, MAKEINTRESOURCEW(1));
    // Without a small icon of its own, each registration has the system make one from the resource
    // again: 3 ms a class under Wine, on the way to the toolbar's first showing. (Not LR_SHARED: the
    // shared cache answers with the first size loaded, the big one.)
    if (!formSmallIcon_)
        formSmallIcon_.reset(static_cast<HICON>(::LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                             ::GetSystemMetrics(SM_CXSMICON),
                                                             ::GetSystemMetrics(SM_CYSMICON), 0)));
    wc.hIconSm = formSmallIcon_.get();
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = name.c_str();
    if (::RegisterClassExW(&wc)) return true;
    return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void HostCore::ReleaseFormClass(const std::wstring& name) {
    auto it = formClasses_.find(name);
    if (it == formClasses_.end()) return;
    if (--it->second > 0) return;
    formClasses_.erase(it);
    ::UnregisterClassW(name.c_str(), instance_);
}

HWND HostCore::AppWindow() {
    if (!appWindow_) {
        // As the toolkit's application window: a captioned popup of no size in the screen's middle.
        // It owns the forms and carries the taskbar button while it is shown.
        int x = ::GetSystemMetrics(SM_CXSCREEN) / 2;
        int y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
        std::wstring title = app_ ? Widen(app_->Title) : std::wstring();
        appWindow_.reset(::CreateWindowExW(0, kAppClass, title.c_str(),
                                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x,
                                           y, 0, 0, nullptr, nullptr, instance_, nullptr));
        ::SetWindowLongPtrW(appWindow_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        HICON icon = ::LoadIconW(instance_, MAKEINTRESOURCEW(1));
        if (!icon) icon = ::LoadIconW(nullptr, IDI_APPLICATION);
        ::SendMessageW(appWindow_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    }
    return appWindow_.get();
}

void HostCore::SyncAppWindowTitle() {
    if (!appWindow_ || !app_) return;
    // Only a new title: under Wine each one is written to the window's X properties as well, and
    // the start shows and hides the window three times.
    SetWindowTextIfDifferent(appWindow_.get(), Widen(app_->Title));
}

std::uintptr_t HostCore::StartTimer(std::uint32_t intervalMs, std::function<void()> tick) {
    std::uintptr_t id = nextTimer_++;
    if (!::SetTimer(timerWindow_.get(), id, intervalMs ? intervalMs : 1, nullptr)) return 0;
    timers_[id] = std::move(tick);
    return id;
}

void HostCore::StopTimer(std::uintptr_t id) {
    if (timers_.erase(id)) ::KillTimer(timerWindow_.get(), id);
}

void HostCore::OnTimer(std::uintptr_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    auto tick = it->second;  // the handler may stop or restart its own timer
    Guard(tick);
}

std::uintptr_t HostCore::CallAfterInput(std::function<void()> call) {
    auto id = std::make_shared<std::uintptr_t>(0);
    *id = StartTimer(0, [this, id, call = std::move(call)] {
        StopTimer(*id);  // (the running tick is a copy: it outlives its timer)
        call();
    });
    return *id;
}

LRESULT CALLBACK HostCore::TimerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<HostCore*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    if (self && msg == WM_TIMER) {
        self->OnTimer(static_cast<std::uintptr_t>(wp));
        return 0;
    }
    return ::DefWindowProcW(h, msg, wp, lp);
}

void HostCore::HideInTray(HWND app) {
    if (tray->AnimateToTray) {
        // The caption flies from the taskbar button to the notification area. Windows draws this only
        // without desktop composition (before Vista, or with it off): on a modern desktop it shows
        // nothing, and the icon simply stays.
        RECT from{}, to{};
        HWND bar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
        HWND area = bar ? ::FindWindowExW(bar, nullptr, L"TrayNotifyWnd", nullptr) : nullptr;
        if (::GetWindowRect(app, &from) && area && ::GetWindowRect(area, &to))
            ::DrawAnimatedRects(app, IDANI_CAPTION, &from, &to);
    }
    // Its taskbar button goes; the icon is what is left of the application.
    ::ShowWindow(app, SW_HIDE);
    hiddenInTray = true;
}

bool HostCore::RestoreFromTray() {
    if (!hiddenInTray || !tray || !tray->RestoreClick || !appWindow_) return false;
    hiddenInTray = false;
    ::ShowWindow(appWindow_.get(), SW_RESTORE);
    ::SetForegroundWindow(appWindow_.get());
    return true;
}

LRESULT CALLBACK HostCore::AppProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<HostCore*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    if (self && msg == WM_CLOSE) {
        // The taskbar button's "Close" closes the program as the main form's close does.
        if (self->app_ && self->app_->MainForm) self->Guard([&] { self->app_->MainForm->Close(); });
        return 0;
    }
    if (self && msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_MINIMIZE && !::IsIconic(h)) {
        const Theme* skin = self->app_ ? self->app_->Skin : nullptr;
        const int ms = skin && skin->Active() ? skin->Animations().minimize : 0;
        std::vector<Faded> faded;
        if (ms > 0) faded = FadeOwnedWindows(h, ms);
        const LRESULT r = ::DefWindowProcW(h, msg, wp, lp);
        UnfadeWindows(faded);
        if (self->tray && self->tray->Active() && self->tray->AutoHide) self->HideInTray(h);
        return r;
    }
    return ::DefWindowProcW(h, msg, wp, lp);
}

// ---- popup menus ----

namespace {

struct BuiltMenu {
    UniqueMenu menu;
    std::vector<MenuItem*> commands;  // command id - 1
    // The items' pictures, drawn by the owner when the menu asks (item data: index + 1), so that their
    // transparent parts show the menu's own background, highlighted or not.
    std::vector<Bitmap> pictures;
    int pictureSize = 0;
    // Set while a skin draws the menu: then every item is drawn by it.
    std::unique_ptr<SkinMenu> skin;
};

// Gap between an item's picture and its text.
constexpr int kMenuPictureGap = 4;
constexpr UINT_PTR kMenuPictureSubclass = 0x7A4D;

const Bitmap* PictureOf(const BuiltMenu& built, ULONG_PTR data) {
    return data >= 1 && data <= built.pictures.size() ? &built.pictures[data - 1] : nullptr;
}

// Answers the menu's questions about the pictures while it is open, on the window that owns it.
LRESULT CALLBACK MenuPictureProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto& built = *reinterpret_cast<BuiltMenu*>(ref);
    if (built.skin) {
        if (msg == WM_MEASUREITEM && built.skin->Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lp))) return TRUE;
        if (msg == WM_DRAWITEM || msg == WM_ENTERIDLE) built.skin->AdoptMenuWindows();
        if (msg == WM_DRAWITEM && built.skin->Draw(*reinterpret_cast<DRAWITEMSTRUCT*>(lp))) return TRUE;
    }
    if (msg == WM_MEASUREITEM) {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        if (mi->CtlType == ODT_MENU && PictureOf(built, mi->itemData)) {
            mi->itemWidth = static_cast<UINT>(built.pictureSize + kMenuPictureGap);
            mi->itemHeight = static_cast<UINT>(built.pictureSize);
            return TRUE;
        }
    } else if (msg == WM_DRAWITEM) {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (di->CtlType == ODT_MENU) {
            if (const Bitmap* pic = PictureOf(built, di->itemData)) {
                const RECT& r = di->rcItem;
                const int x = r.left + 1;
                const int y = r.top + (r.bottom - r.top - pic->height) / 2;
                DrawBitmap(di->hDC, *pic, x, y, (di->itemState & (ODS_GRAYED | ODS_DISABLED)) ? 110 : 255);
                return TRUE;
            }
        }
    }
    return cc::DefSubclassProc(h, msg, wp, lp);
}

void AddItems(HostCore& core, HMENU into, const std::vector<MenuItem*>& items, ImageListKind list, BuiltMenu& built) {
    const ImageSource* images = core.App() ? core.App()->Images : nullptr;
    const int size = ImagePixelSize(list);
    for (MenuItem* item : items) {
        if (!item || !item->Visible) continue;
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof(mii);
        if (item->IsSeparator()) {
            mii.fMask = MIIM_FTYPE;
            mii.fType = MFT_SEPARATOR;
            if (built.skin) built.skin->AddSeparator(mii);
            ::InsertMenuItemW(into, ::GetMenuItemCount(into), TRUE, &mii);
            continue;
        }
        std::wstring text = Widen(item->Caption());
        mii.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_ID;
        mii.fType = MFT_STRING | (item->RadioItem ? MFT_RADIOCHECK : 0);
        mii.fState = (item->Enabled ? MFS_ENABLED : MFS_DISABLED) | (item->Checked ? MFS_CHECKED : 0);
        mii.dwTypeData = text.data();
        built.commands.push_back(item);
        mii.wID = static_cast<UINT>(built.commands.size());
        if (!item->Items.empty()) {
            HMENU sub = ::CreatePopupMenu();
            AddItems(core, sub, item->Items, list, built);
            mii.fMask |= MIIM_SUBMENU;
            mii.hSubMenu = sub;  // owned by `into` from here on
        }
        if (built.skin) {
            Bitmap pic;
            if (images && list != ImageListKind::None && item->ImageIndex >= 0) pic = images->Image(list, item->ImageIndex, size);
            built.skin->Add(mii, text, std::move(pic), item->Checked, item->RadioItem, !item->Enabled,
                            !item->Items.empty());
        } else if (images && list != ImageListKind::None && item->ImageIndex >= 0) {
            Bitmap pic = images->Image(list, item->ImageIndex, size);
            if (!pic.Empty()) {
                built.pictures.push_back(std::move(pic));
                built.pictureSize = size;
                mii.fMask |= MIIM_BITMAP | MIIM_DATA;
                mii.hbmpItem = HBMMENU_CALLBACK;
                mii.dwItemData = built.pictures.size();
            }
        }
        ::InsertMenuItemW(into, ::GetMenuItemCount(into), TRUE, &mii);
    }
}

}  // namespace

}  // namespace detail

// ---- Win32Host ----

Win32Host::Win32Host() : core_(std::make_unique<detail::HostCore>()) {}
Win32Host::~Win32Host() = default;

void Win32Host::Attach(Application& app) { core_->Attach(app); }

platform::WindowId Win32Host::TimerWindow() const { return ToId(core_->TimerWindow()); }
platform::WindowId Win32Host::ApplicationWindow() { return ToId(core_->AppWindow()); }

std::unique_ptr<FormView> Win32Host::CreateFormView(Form& form) {
    core_->Attach(form.App());
    return detail::MakeFormView(*core_, form);
}

std::unique_ptr<TrayView> Win32Host::CreateTrayView(TrayIcon& tray) {
    if (tray.Owner()) core_->Attach(tray.Owner()->App());
    return detail::MakeTrayView(*core_, tray);
}

bool Win32Host::PeekMessage(Message& out) {
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    core_->last = msg;
    core_->haveLast = true;
    out.window = ToId(msg.hwnd);
    out.msg = msg.message;
    out.wParam = msg.wParam;
    out.lParam = msg.lParam;
    return true;
}

void Win32Host::DispatchMessage(const Message& m) {
    MSG msg{};
    const MSG& last = core_->last;
    if (core_->haveLast && ToId(last.hwnd) == m.window && last.message == m.msg && last.wParam == m.wParam &&
        static_cast<std::int64_t>(last.lParam) == m.lParam) {
        msg = last;
    } else {
        msg.hwnd = ToHwnd(m.window);
        msg.message = m.msg;
        msg.wParam = static_cast<WPARAM>(m.wParam);
        msg.lParam = static_cast<LPARAM>(m.lParam);
        msg.time = static_cast<DWORD>(::GetMessageTime());
        DWORD pos = ::GetMessagePos();
        msg.pt = POINT{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
    }
    core_->haveLast = false;
    if (msg.message == WM_QUIT) return;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
}

void Win32Host::PostMessage(const Message& m) {
    auto wp = static_cast<WPARAM>(m.wParam);
    auto lp = static_cast<LPARAM>(m.lParam);
    if (m.window == platform::kNoWindow) {
        ::PostThreadMessageW(core_->UiThread(), m.msg, wp, lp);
    } else {
        ::PostMessageW(ToHwnd(m.window), m.msg, wp, lp);
    }
}

void Win32Host::WaitAlso(void* handle, std::function<void()> signalled) {
    core_->extraWait = static_cast<HANDLE>(handle);
    core_->extraSignalled = handle ? std::move(signalled) : nullptr;
}

void Win32Host::WaitMessage(std::uint32_t timeoutMs) {
    // Returns at once when input is already queued (seen or not), so a wait never outlasts a message.
    HANDLE extra = core_->extraWait;
    const DWORD r = ::MsgWaitForMultipleObjectsEx(extra ? 1 : 0, extra ? &extra : nullptr,
                                                  timeoutMs == 0xFFFFFFFFu ? INFINITE : timeoutMs, QS_ALLINPUT,
                                                  MWMO_INPUTAVAILABLE);
    if (extra && r == WAIT_OBJECT_0 && core_->extraSignalled) {
        auto signalled = core_->extraSignalled;
        core_->Guard(signalled);
    }
}

std::uint32_t Win32Host::TickCount() { return ::GetTickCount(); }

std::uintptr_t Win32Host::StartTimer(std::uint32_t intervalMs, std::function<void()> tick) {
    return core_->StartTimer(intervalMs, std::move(tick));
}

void Win32Host::StopTimer(std::uintptr_t id) { core_->StopTimer(id); }

platform::MsgResult Win32Host::MessageBox(platform::WindowId owner, const std::string& text, const std::string& caption,
                                          unsigned flags) {
    int r = ::MessageBoxW(ToHwnd(owner), Widen(text).c_str(), Widen(caption).c_str(), flags);
    switch (r) {
        case IDCANCEL: return platform::MsgResult::Cancel;
        case IDYES: return platform::MsgResult::Yes;
        case IDNO: return platform::MsgResult::No;
        default: return platform::MsgResult::Ok;
    }
}

void Win32Host::SetCursor(Cursor c) { core_->SetScreenCursor(c); }

void Win32Host::TrackPopupMenu(PopupMenu& menu, platform::Point at) {
    detail::BuiltMenu built;
    built.menu.reset(::CreatePopupMenu());
    if (!built.menu) return;
    if (const Theme* skin = core_->App() ? core_->App()->Skin : nullptr; skin && skin->Active())
        built.skin = std::make_unique<detail::SkinMenu>(*skin);
    detail::AddItems(*core_, built.menu.get(), menu.Items, menu.Images, built);
    if (built.skin) built.skin->ApplyBackground(built.menu.get());

    HWND owner = nullptr;
    if (Form* f = menu.Owner(); f && f->Handle() && ::IsWindowVisible(ToHwnd(f->Handle()))) owner = ToHwnd(f->Handle());
    if (!owner) owner = core_->AppWindow();
    // Without the foreground the menu would not close when the user clicks elsewhere; the WM_NULL
    // afterwards lets a menu opened from the notification area close on the next click.
    ::SetForegroundWindow(owner);
    const bool pictures = (!built.pictures.empty() || built.skin) &&
                          cc::SetWindowSubclass(owner, &detail::MenuPictureProc, detail::kMenuPictureSubclass,
                                              reinterpret_cast<DWORD_PTR>(&built));
    UINT cmd = static_cast<UINT>(::TrackPopupMenuEx(built.menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN |
                                                                          TPM_TOPALIGN,
                                                    at.x, at.y, owner, nullptr));
    if (pictures) cc::RemoveWindowSubclass(owner, &detail::MenuPictureProc, detail::kMenuPictureSubclass);
    ::PostMessageW(owner, WM_NULL, 0, 0);
    built.menu.reset();
    if (cmd >= 1 && cmd <= built.commands.size()) built.commands[cmd - 1]->UserClick();
}

void Win32Host::RunModal(Form& form) {
    Application* app = core_->App();
    if (!app) return;
    // The application's own loop, nested: its hooks see every message as they do outside.
    while (form.Visible() && !app->Terminated()) {
        if (app->ProcessOneMessage()) continue;
        app->RunIdle();
        if (form.Visible() && !app->Terminated()) WaitMessage(0xFFFFFFFFu);
    }
}

void Win32Host::ShowApplicationWindow(bool show) {
    HWND w = core_->AppWindow();
    core_->SyncAppWindowTitle();
    ::ShowWindow(w, show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void Win32Host::PostQuit() { ::PostQuitMessage(0); }

}  // namespace ui::win32
