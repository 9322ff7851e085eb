#include "platform/win32/Win32DesktopEvents.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Text.h"

namespace platform::win32 {

namespace {

constexpr wchar_t kWatchClass[] = L"ZlDesktopWatch";
constexpr UINT_PTR kVisibilityTimer = 1;

// Wine (8 at least) sends no EVENT_OBJECT_SHOW or EVENT_OBJECT_HIDE for other processes' windows, so a
// taskbar hidden by another program would reach the pictures only through the program's slow safety
// net. There the watched windows' visibility is looked at on a timer instead, while it matters.
bool ShowEventsMissing() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::wstring Lower(std::wstring s) {
    for (auto& c : s) c = static_cast<wchar_t>(towlower(c));
    return s;
}

// A registry key opened for notifications, closed (which ends its notification) when it goes.
class NotifyKey {
public:
    NotifyKey() = default;
    explicit NotifyKey(HKEY k) : key_(k) {}
    ~NotifyKey() {
        if (key_) RegCloseKey(key_);
    }
    NotifyKey(NotifyKey&& o) noexcept : key_(std::exchange(o.key_, nullptr)) {}
    NotifyKey& operator=(NotifyKey&& o) noexcept {
        if (this != &o) {
            if (key_) RegCloseKey(key_);
            key_ = std::exchange(o.key_, nullptr);
        }
        return *this;
    }
    NotifyKey(const NotifyKey&) = delete;
    NotifyKey& operator=(const NotifyKey&) = delete;
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

struct Win32DesktopEvents::Impl {
    DesktopWatch what;
    std::vector<std::wstring> classes;    // lower case
    std::vector<std::wstring> processes;  // lower case
    std::function<void()> changed;
    HANDLE registryEvent = nullptr;
    std::vector<NotifyKey> keys;
    HWINEVENTHOOK hook = nullptr;
    HWND window = nullptr;
    UINT taskbarCreated = 0;
    // The watched windows seen so far: a destroyed window can no longer be asked its class.
    std::vector<HWND> known;
    // The visibility poll: wanted where the system does not report showing and hiding, running while
    // the program is attentive; `seen` holds what the last look found for each window of `known`.
    bool pollVisibility = ShowEventsMissing();
    bool attentive = false;
    std::vector<bool> seen;

    // The system gives a WinEvent callback no context of its own; this thread has one watch at most.
    static Impl*& Current() {
        thread_local Impl* current = nullptr;
        return current;
    }

    void Report() {
        if (changed) {
            auto call = changed;  // the program may stop watching from inside
            call();
        }
    }

    bool WatchedProcess(HWND top) const {
        if (processes.empty()) return false;
        DWORD pid = 0;
        GetWindowThreadProcessId(top, &pid);
        HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
        if (!p) return false;
        wchar_t path[MAX_PATH];
        DWORD size = MAX_PATH;
        const bool ok = QueryFullProcessImageNameW(p, 0, path, &size) != 0;
        CloseHandle(p);
        if (!ok) return false;
        std::wstring name(path, size);
        const auto slash = name.find_last_of(L"\\/");
        if (slash != std::wstring::npos) name = name.substr(slash + 1);
        return std::find(processes.begin(), processes.end(), Lower(name)) != processes.end();
    }

    bool Watched(HWND hwnd) const {
        HWND top = GetAncestor(hwnd, GA_ROOT);
        if (!top) return false;
        wchar_t cls[64];
        if (GetClassNameW(top, cls, 64) > 0 &&
            std::find(classes.begin(), classes.end(), Lower(cls)) != classes.end())
            return true;
        return top == hwnd && WatchedProcess(top);
    }

    void OnWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
        if (!hwnd || idObject != OBJID_WINDOW || idChild != CHILDID_SELF) return;
        auto it = std::find(known.begin(), known.end(), hwnd);
        if (event == EVENT_OBJECT_DESTROY) {
            if (it == known.end()) return;
            known.erase(it);
            Report();
            return;
        }
        if (it == known.end()) {
            if (!Watched(hwnd)) return;
            known.push_back(hwnd);
        }
        Report();
    }

    static void CALLBACK WinEventProc(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG idObject, LONG idChild, DWORD,
                                      DWORD) {
        if (Impl* self = Current()) self->OnWinEvent(event, hwnd, idObject, idChild);
    }

    std::vector<bool> LookAtVisibility() const {
        std::vector<bool> now;
        now.reserve(known.size());
        for (HWND h : known) now.push_back(IsWindowVisible(h) != FALSE);
        return now;
    }

    // A difference from the last look is a change; a different set of windows is only a new start.
    void PollVisibility() {
        auto now = LookAtVisibility();
        const bool changedNow = now.size() == seen.size() && now != seen;
        seen = std::move(now);
        if (changedNow) Report();
    }

    void UpdatePoll() {
        if (!window) return;
        if (pollVisibility && attentive && changed) {
            seen = LookAtVisibility();
            SetTimer(window, kVisibilityTimer, kVisibilityPollMs, nullptr);
        } else {
            KillTimer(window, kVisibilityTimer);
        }
    }

    static LRESULT CALLBACK WindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
        Impl* self = Current();
        if (self && h == self->window) {
            if (msg == WM_TIMER && w == kVisibilityTimer) {
                self->PollVisibility();
                return 0;
            }
            if (msg == WM_SETTINGCHANGE || msg == WM_DISPLAYCHANGE ||
                (self->taskbarCreated && msg == self->taskbarCreated)) {
                // A new taskbar has new windows: the old ones are gone, the new ones are found afresh.
                if (msg == self->taskbarCreated) {
                    self->known.clear();
                    self->FindExisting();
                    self->seen = self->LookAtVisibility();
                }
                self->Report();
                return 0;
            }
        }
        return DefWindowProcW(h, msg, w, l);
    }

    // Opens each key (or, while it is missing, the nearest key above it) and asks for a notification
    // of its next change on the one event. Opening them anew ends the notifications asked before.
    void ArmKeys() {
        keys.clear();
        for (const auto& key : what.currentUserKeys) {
            std::wstring path = Widen(key);
            for (;;) {
                HKEY k = nullptr;
                if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_NOTIFY, &k) == ERROR_SUCCESS) {
                    keys.emplace_back(k);
                    RegNotifyChangeKeyValue(k, FALSE, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET,
                                            registryEvent, TRUE);
                    break;
                }
                const auto slash = path.find_last_of(L'\\');
                if (slash == std::wstring::npos) break;
                path.resize(slash);
            }
        }
    }

    // The watched top-level windows that exist already (their children are found by their top).
    void FindExisting() {
        EnumWindows(
            [](HWND h, LPARAM lp) -> BOOL {
                auto& self = *reinterpret_cast<Impl*>(lp);
                if (self.Watched(h)) self.known.push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
    }

    void Stop() {
        if (hook) UnhookWinEvent(hook);
        hook = nullptr;
        if (window) DestroyWindow(window);
        window = nullptr;
        keys.clear();
        known.clear();
        seen.clear();
        changed = nullptr;
        if (Current() == this) Current() = nullptr;
    }
};

Win32DesktopEvents::Win32DesktopEvents() : impl_(std::make_unique<Impl>()) {
    impl_->registryEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

Win32DesktopEvents::~Win32DesktopEvents() {
    impl_->Stop();
    if (impl_->registryEvent) CloseHandle(impl_->registryEvent);
}

void Win32DesktopEvents::Watch(const DesktopWatch& what, std::function<void()> changed) {
    Impl& d = *impl_;
    d.Stop();
    d.what = what;
    d.classes.clear();
    d.processes.clear();
    for (const auto& c : what.windowClasses) d.classes.push_back(Lower(Widen(c)));
    for (const auto& p : what.processes) d.processes.push_back(Lower(Widen(p)));
    d.changed = std::move(changed);
    Impl::Current() = &d;

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = Impl::WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = kWatchClass;
    RegisterClassW(&wc);  // fails harmlessly when registered by an earlier watch
    // Top-level (not message-only): broadcasts reach top-level windows only. Never shown.
    d.window = CreateWindowExW(WS_EX_TOOLWINDOW, kWatchClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                               nullptr);
    d.taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    d.FindExisting();
    d.hook = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_HIDE, nullptr, Impl::WinEventProc, 0, 0,
                             WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (d.registryEvent) d.ArmKeys();
    d.UpdatePoll();
}

void Win32DesktopEvents::StopWatching() { impl_->Stop(); }

void Win32DesktopEvents::SetAttentive(bool attentive) {
    impl_->attentive = attentive;
    impl_->UpdatePoll();
}

void Win32DesktopEvents::PollVisibilityForTesting(bool on) {
    impl_->pollVisibility = on;
    impl_->UpdatePoll();
}

void* Win32DesktopEvents::WaitHandle() const { return impl_->registryEvent; }

void Win32DesktopEvents::Signalled() {
    Impl& d = *impl_;
    if (!d.changed) return;
    d.ArmKeys();
    d.Report();
}

}  // namespace platform::win32
