// The taskbar and the Start button, the work area, and the notification area's sweep.
#include <vector>

#include "desktop/Desktop.h"

namespace zl::desktop {

namespace {

constexpr const char* kTaskbarClass = "Shell_TrayWnd";
constexpr const char* kSecondaryTaskbarClass = "Shell_SecondaryTrayWnd";

// Looks up the first top-level window of the primary taskbar class, whatever its title; the result
// is kNoWindow when there is none, and every caller checks for that.
platform::WindowId FindTaskbar(platform::IWindowManager& wm) {
    return wm.FindWindowEx(platform::kNoWindow, platform::kNoWindow, kTaskbarClass, std::nullopt);
}

// The taskbars of the other monitors; only looked for when there is more than one monitor.
std::vector<platform::WindowId> SecondaryTaskbars(const platform::Platform& os) {
    std::vector<platform::WindowId> out;
    if (os.desktop.MonitorCount() <= 1) return out;
    // Each search starts after the window found last, so every secondary taskbar is collected
    // once; the loop ends when the search returns kNoWindow.
    for (platform::WindowId w =
             os.windows.FindWindowEx(platform::kNoWindow, platform::kNoWindow, kSecondaryTaskbarClass, std::nullopt);
         w != platform::kNoWindow;
         w = os.windows.FindWindowEx(platform::kNoWindow, w, kSecondaryTaskbarClass, std::nullopt)) {
        out.push_back(w);
    }
    return out;
}

}  // namespace

bool IsTaskbarVisible(platform::IWindowManager& wm) {
    const platform::WindowId taskbar = FindTaskbar(wm);
    return taskbar != platform::kNoWindow && wm.IsVisible(taskbar);
}

bool IsTaskbarAutoHide(platform::IDesktopSettings& desktop) {
    return (desktop.AppBarState() & platform::kAbsAutoHide) != 0;
}

void SetTaskbarHidden(const platform::Platform& os, bool hide) {
    auto& wm = os.windows;
    const platform::WindowId taskbar = FindTaskbar(wm);
    // The Start button is looked up as a top-level "Button" titled "Start"; unlike the taskbars it
    // is only shown or hidden, never disabled.
    const platform::WindowId start =
        wm.FindWindowEx(platform::kNoWindow, platform::kNoWindow, "Button", std::string("Start"));
    const auto secondaries = SecondaryTaskbars(os);
    // A hidden taskbar is also disabled, so that it cannot pop up under the pointer.
    auto apply = [&](platform::WindowId w) {
        if (w == platform::kNoWindow) return;
        wm.EnableWindow(w, !hide);
        wm.ShowWindow(w, hide ? platform::ShowCmd::Hide : platform::ShowCmd::Show);
    };
    apply(taskbar);
    if (start != platform::kNoWindow) wm.ShowWindow(start, hide ? platform::ShowCmd::Hide : platform::ShowCmd::Show);
    for (platform::WindowId w : secondaries) apply(w);
    // Only hiding changes the work area, to the whole screen; showing the taskbar again leaves the
    // work area as it is.
    if (hide) SetWorkAreaFullScreen(os.system, os.desktop);
}

// The taskbar's rectangle is compared with the screen's halves, and the first test that holds
// wins. On 1920x1080, {0,1040,1920,1080} gives bottom and {0,0,1920,40} gives top; {0,0,60,1080}
// fails the top test (bottom 1080) and gives left; {1860,0,1920,1080} gives right.
int GetTaskbarEdge(platform::IWindowManager& wm, platform::ISystem& system) {
    const platform::WindowId taskbar = FindTaskbar(wm);
    if (taskbar == platform::kNoWindow) return kEdgeNone;
    const platform::Rect r = wm.WindowRect(taskbar);
    const int w = system.ScreenWidth(), h = system.ScreenHeight();
    const int halfW = w / 2, halfH = h / 2;
    if (r.top > halfH && r.right >= w) return kEdgeBottom;
    if (r.top < halfH && r.bottom <= halfH) return kEdgeTop;
    if (r.left < halfW && r.top <= 0) return kEdgeLeft;
    if (r.left >= halfW) return kEdgeRight;
    return kEdgeNone;
}

void SetWorkAreaFullScreen(platform::ISystem& system, platform::IDesktopSettings& desktop) {
    desktop.SetWorkArea(platform::Rect{0, 0, system.ScreenWidth(), system.ScreenHeight()},
                        platform::kSpifSendWinIniChange);
}

void SetWorkAreaExcludingTaskbar(platform::IWindowManager& wm, platform::ISystem& system,
                                 platform::IDesktopSettings& desktop) {
    const int w = system.ScreenWidth(), h = system.ScreenHeight();
    platform::Rect area{0, 0, w, h};
    const platform::WindowId taskbar =
        wm.FindWindowEx(platform::kNoWindow, platform::kNoWindow, kTaskbarClass, std::string());
    // The full-screen rectangle is pulled in on the side the taskbar touches. With
    // {0,1040,1920,1080} on 1920x1080 only t.top > 0 holds, giving {0,0,1920,1040}. With no
    // taskbar the work area is the whole screen.
    if (taskbar != platform::kNoWindow) {
        const platform::Rect t = wm.WindowRect(taskbar);
        if (t.right < w) area.left = t.right;
        if (t.bottom < h) area.top = t.bottom;
        if (t.left > 0) area.right = t.left;
        if (t.top > 0) area.bottom = t.top;
    }
    desktop.SetWorkArea(area, platform::kSpifSendWinIniChange);
}

void RefreshTrayIcons(platform::IWindowManager& wm, platform::IDesktopSettings& desktop) {
    // Walks down the taskbar's children, one class per level, to the notification toolbar.
    platform::WindowId bar = FindTaskbar(wm);
    for (const char* cls : {"TrayNotifyWnd", "SysPager", "ToolbarWindow32"}) {
        // A missing level ends the walk before the next class is looked up.
        if (bar == platform::kNoWindow) return;
        bar = wm.FindWindowEx(bar, platform::kNoWindow, cls, std::nullopt);
    }
    if (bar == platform::kNoWindow) return;
    const platform::Rect client = wm.ClientRectOnScreen(bar);
    const int right = client.Width(), bottom = client.Height();
    const platform::PixelSize icon = desktop.SmallIconSize();
    if (icon.cx <= 0 || icon.cy <= 0) return;  // a zero step would never end
    // Sends one pointer-move message for each icon-sized cell of the toolbar's client area,
    // starting half a cell in.
    for (int y = icon.cx / 2; y < bottom; y += icon.cy) {
        for (int x = icon.cy / 2; x < right; x += icon.cx) {
            // y goes into the high 16 bits and x into the low 16, in client coordinates: x 8 and y
            // 24 give 0x00180008.
            const auto lParam = static_cast<std::int64_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                                          static_cast<std::uint32_t>(x & 0xFFFF));
            desktop.SendWindowMessage(bar, platform::kWmMouseMove, 0, lParam);
        }
    }
}

}  // namespace zl::desktop
