// What the Win32 host shares with its views: the instance, the application, the font, the cursor,
// the window classes and the timers. Internal to ui/win32.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>

// (The ui layer's Windows headers first: they keep the A/W macros off the host's method names.)
#include "ui/win32/WinApi.h"

#include "platform/win32/DynamicLibrary.h"
#include "platform/win32/WindowText.h"
#include "ui/Application.h"
#include "ui/Host.h"
#include "ui/NonVisual.h"
#include "ui/win32/Gdi.h"

namespace ui::win32::detail {

using platform::win32::SetWindowTextIfDifferent;
using platform::win32::WindowTextUtf16;
using platform::win32::WindowTextUtf8;

class HostCore {
public:
    HostCore();
    ~HostCore();
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;

    HINSTANCE Instance() const { return instance_; }
    DWORD UiThread() const { return uiThread_; }

    Application* App() const { return app_; }
    // A kernel object the message loop waits on beside the queue, and what runs when it is set.
    HANDLE extraWait = nullptr;
    std::function<void()> extraSignalled;
    void Attach(Application& app) {
        if (!app_) app_ = &app;
    }
    // Runs code called from a window procedure: whatever escapes goes to the application's handler
    // (an exception must not unwind through the system's frames).
    void Guard(const std::function<void()>& f);

    // The message font of the system (the stock GUI font when it cannot be had).
    HFONT Font() const { return font_ ? font_.get() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

    Cursor ScreenCursor() const { return cursor_; }
    // The common dialogs (the colour picker), loaded when first used.
    platform::win32::DynamicLibrary& Dialogs() { return dialogs_; }
    void SetScreenCursor(Cursor c);
    // The cursor to show for the screen cursor; nullptr for the window's own.
    HCURSOR CursorHandle() const;

    // Form window classes are counted so that the last view of a class unregisters it (and a later
    // form of the same name gets its own class styles).
    bool AcquireFormClass(const std::wstring& name, bool dropShadow);
    void ReleaseFormClass(const std::wstring& name);

    HWND TimerWindow() const { return timerWindow_.get(); }
    HWND AppWindow();
    void SyncAppWindowTitle();

    std::uintptr_t StartTimer(std::uint32_t intervalMs, std::function<void()> tick);
    void StopTimer(std::uintptr_t id);

    // Runs the call once, when the message loop has taken the input and the paints waiting by then (a
    // timer's message comes only after them): work that can wait does not hold the user's first click
    // back. 0 when it cannot be set. A cancelled call does not run.
    std::uintptr_t CallAfterInput(std::function<void()> call);
    void CancelCall(std::uintptr_t id) { StopTimer(id); }

    // The notification-area icon while it is shown (its options decide what a minimised application
    // does), and whether it took the minimised application's taskbar button away.
    const TrayIcon* tray = nullptr;
    bool hiddenInTray = false;
    // A click on the icon: an application its icon took there comes back (false when none was there).
    bool RestoreFromTray();

    // The last message PeekMessage took, so that dispatching it keeps its time and point.
    MSG last{};
    bool haveLast = false;

private:
    static LRESULT CALLBACK TimerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK AppProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    // After the application window was minimised, with the icon's AutoHide.
    void HideInTray(HWND app);
    void OnTimer(std::uintptr_t id);

    HINSTANCE instance_;
    DWORD uiThread_;
    Application* app_ = nullptr;
    UniqueFont font_;
    platform::win32::DynamicLibrary dialogs_{L"comdlg32.dll"};
    Cursor cursor_ = Cursor::Default;
    std::map<std::wstring, int> formClasses_;
    UniqueIcon formSmallIcon_;  // the forms' classes' small icon, made once
    UniqueWindow timerWindow_;
    UniqueWindow appWindow_;
    std::map<std::uintptr_t, std::function<void()>> timers_;
    std::uintptr_t nextTimer_ = 1;
};

// Window class names of the host's own windows.
inline constexpr wchar_t kTimerClass[] = L"zephLoomTimerWindow";
inline constexpr wchar_t kAppClass[] = L"TApplication";
inline constexpr wchar_t kTrayClass[] = L"zephLoomTrayWindow";
inline constexpr wchar_t kPageClass[] = L"zephLoomPage";

LRESULT CALLBACK FormWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK TrayWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
std::unique_ptr<FormView> MakeFormView(HostCore& core, Form& form);
std::unique_ptr<TrayView> MakeTrayView(HostCore& core, TrayIcon& tray);

}  // namespace ui::win32::detail
