// The real host of the component model: every form is a Win32 window with one child window per
// control, timers are SetTimer timers of a hidden window, the queue is the thread's message queue.
// Kept free of <windows.h>; handles cross as platform::WindowId.
#pragma once

#include <functional>
#include <memory>

#include "ui/Application.h"
#include "ui/Host.h"

namespace ui::win32 {

namespace detail {
class HostCore;
}

class Win32Host final : public Host {
public:
    // Registers the window classes and loads the common controls; the host belongs to the thread that
    // creates it (the user-interface thread).
    Win32Host();
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    // The application whose title, hints, images and exception handler the views use. Forms attach
    // their application on their own; call this when the application window or the message box come
    // first.
    void Attach(Application& app);

    // The hidden message-only window that carries the timers, and the application's own window.
    platform::WindowId TimerWindow() const;
    platform::WindowId ApplicationWindow() override;

    // A kernel object (a HANDLE) the message loop waits on beside the queue; `signalled` runs on this
    // thread, from WaitMessage, each time it is set. One at most; a null handle removes it.
    void WaitAlso(void* handle, std::function<void()> signalled);

    // ---- Host ----
    std::unique_ptr<FormView> CreateFormView(Form& form) override;
    std::unique_ptr<TrayView> CreateTrayView(TrayIcon& tray) override;
    bool PeekMessage(Message& out) override;
    void DispatchMessage(const Message& m) override;
    void PostMessage(const Message& m) override;
    void WaitMessage(std::uint32_t timeoutMs) override;
    std::uint32_t TickCount() override;
    std::uintptr_t StartTimer(std::uint32_t intervalMs, std::function<void()> tick) override;
    void StopTimer(std::uintptr_t id) override;
    platform::MsgResult MessageBox(platform::WindowId owner, const std::string& text, const std::string& caption,
                                   unsigned flags) override;
    void SetCursor(Cursor c) override;
    void TrackPopupMenu(PopupMenu& menu, platform::Point at) override;
    void RunModal(Form& form) override;
    void ShowApplicationWindow(bool show) override;
    void PostQuit() override;

private:
    std::unique_ptr<detail::HostCore> core_;
};

}  // namespace ui::win32
