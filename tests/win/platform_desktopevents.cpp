// Win32DesktopEvents' visibility poll against real windows: where the system sends no show/hide events
// for other programs' windows, a hidden or shown watched window still reaches the program, but only
// while it is attentive, and not at all once the watch has stopped. The windows are the test's own,
// which the event hook leaves out by design: only the poll can report them.
#include "WinTestSupport.h"

#include <string>

#include "platform/win32/Win32DesktopEvents.h"

using namespace wintest;
using platform::DesktopWatch;
using platform::win32::kVisibilityPollMs;
using platform::win32::Win32DesktopEvents;

namespace {

// A top-level window of a class of its own, shown, destroyed when the object goes.
class ShellLikeWindow {
public:
    explicit ShellLikeWindow(const std::wstring& cls) : cls_(cls) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = cls_.c_str();
        ::RegisterClassW(&wc);
        hwnd_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, cls_.c_str(), L"", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    }
    ~ShellLikeWindow() {
        if (hwnd_) ::DestroyWindow(hwnd_);
        ::UnregisterClassW(cls_.c_str(), ::GetModuleHandleW(nullptr));
    }
    ShellLikeWindow(const ShellLikeWindow&) = delete;
    ShellLikeWindow& operator=(const ShellLikeWindow&) = delete;
    HWND Get() const { return hwnd_; }

private:
    std::wstring cls_;
    HWND hwnd_ = nullptr;
};

}  // namespace

TEST(PlatformDesktopEvents, TheVisibilityPollReportsAShowOrHideOnlyWhileAttentive) {
    const std::string cls = "ZlTestTray" + std::to_string(::GetCurrentProcessId());
    ShellLikeWindow tray(Widen(cls));
    ASSERT_NE(tray.Get(), nullptr);

    Win32DesktopEvents events;
    int reports = 0;
    DesktopWatch what;
    what.windowClasses = {cls};
    events.PollVisibilityForTesting(true);
    events.Watch(what, [&reports] { ++reports; });
    PumpMessages();
    reports = 0;

    // Not attentive: no look at the window, whatever happens to it.
    ::ShowWindow(tray.Get(), SW_HIDE);
    WaitUntil([] { return false; }, 4 * kVisibilityPollMs);
    EXPECT_EQ(reports, 0);

    // Attentive: each change is reported once, within a few periods of the poll.
    events.SetAttentive(true);
    PumpMessages();
    EXPECT_EQ(reports, 0) << "a state that was already so when the program looked is no change";
    ::ShowWindow(tray.Get(), SW_SHOWNA);
    EXPECT_TRUE(WaitUntil([&reports] { return reports > 0; }, 5000));
    WaitUntil([] { return false; }, 3 * kVisibilityPollMs);
    EXPECT_EQ(reports, 1);
    ::ShowWindow(tray.Get(), SW_HIDE);
    EXPECT_TRUE(WaitUntil([&reports] { return reports > 1; }, 5000));

    // Attention off again, and a stopped watch, end the poll.
    events.SetAttentive(false);
    reports = 0;
    ::ShowWindow(tray.Get(), SW_SHOWNA);
    WaitUntil([] { return false; }, 4 * kVisibilityPollMs);
    EXPECT_EQ(reports, 0);
    events.SetAttentive(true);
    events.StopWatching();
    ::ShowWindow(tray.Get(), SW_HIDE);
    WaitUntil([] { return false; }, 4 * kVisibilityPollMs);
    EXPECT_EQ(reports, 0);
}
