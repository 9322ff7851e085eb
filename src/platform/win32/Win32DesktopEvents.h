// IDesktopEvents over the system's own notifications: a WinEvent hook out of context for the shell's
// windows, registry change notifications on one event that the message loop waits on, and a hidden
// top-level window for the broadcasts (WM_SETTINGCHANGE, WM_DISPLAYCHANGE, "TaskbarCreated"). Where
// the system sends no show/hide events for other processes' windows (Wine), a timer on that window
// looks at the watched windows' visibility while the program is attentive.
// Everything runs on the thread that calls Watch, the user-interface thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/DesktopEvents.h"

namespace platform::win32 {

// How often the visibility poll looks: an outside change reaches the pictures within about this, at a
// few server requests a look.
inline constexpr unsigned kVisibilityPollMs = 50;

class Win32DesktopEvents final : public IDesktopEvents {
public:
    Win32DesktopEvents();
    ~Win32DesktopEvents() override;
    Win32DesktopEvents(const Win32DesktopEvents&) = delete;
    Win32DesktopEvents& operator=(const Win32DesktopEvents&) = delete;

    void Watch(const DesktopWatch& what, std::function<void()> changed) override;
    void StopWatching() override;
    void SetAttentive(bool attentive) override;
    // Switches the visibility poll on or off whatever the system (tests of the poll on any system).
    void PollVisibilityForTesting(bool on);

    // The event the registry notifications set (a HANDLE): the message loop waits on it beside its
    // queue and calls Signalled when it is set.
    void* WaitHandle() const;
    void Signalled();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::win32
