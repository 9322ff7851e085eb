// Desktop icons: Explorer's icon list view with the shell's hide-icons flag, or Fences' quick-hide.
#include <array>

#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"
#include "ui/Application.h"

namespace zl::desktop {

using platform::RegRoot;

// Gives 1 when the hide-icons bit is set in the shell state word, else 0.
int GetHideIconsFlag(platform::IDesktopSettings& desktop) {
    return (desktop.ShellStateWord() & platform::kShellStateHideIcons) ? 1 : 0;
}

// Reads the whole word and writes it back, so the shell's other bits keep their values.
void SetHideIconsFlag(platform::IDesktopSettings& desktop, bool hide) {
    std::uint32_t word = desktop.ShellStateWord();
    if (hide) {
        word |= platform::kShellStateHideIcons;
    } else {
        word &= ~platform::kShellStateHideIcons;
    }
    desktop.SetShellStateWord(word);
}

// Looks under every top-level window for a SHELLDLL_DefView holding a SysListView32. The last
// match in enumeration order wins; kNoWindow when there is none.
platform::WindowId FindDesktopListView(platform::IWindowManager& wm) {
    platform::WindowId found = platform::kNoWindow;
    for (platform::WindowId top : wm.TopLevelWindows()) {
        const platform::WindowId view = wm.FindWindowEx(top, platform::kNoWindow, "SHELLDLL_DefView", std::nullopt);
        if (view == platform::kNoWindow) continue;
        const platform::WindowId list = wm.FindWindowEx(view, platform::kNoWindow, "SysListView32", std::nullopt);
        if (list != platform::kNoWindow) found = list;
    }
    return found;
}

// Without a list view nothing changes, not even the shell flag.
void SetDesktopIconsVisible(const platform::Platform& os, bool show) {
    const platform::WindowId list = FindDesktopListView(os.windows);
    if (list == platform::kNoWindow) return;
    os.windows.ShowWindow(list, show ? platform::ShowCmd::Show : platform::ShowCmd::Hide);
    SetHideIconsFlag(os.desktop, !show);
}

// A missing value reads as 0, as does a missing QuickHideActive below.
int ReadHideIcons(platform::IRegistry& registry) {
    return static_cast<int>(registry.ReadDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons").value_or(0));
}

// Writes only a value that already exists; it never creates one.
void WriteHideIcons(platform::IRegistry& registry, int value) {
    if (!registry.ValueExists(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons")) return;
    registry.WriteDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", static_cast<std::uint32_t>(value));
}

// Active only when Fences.exe lies under PROGRAMFILES and Fences' registry key exists.
bool IsFencesActive(platform::IFiles& files, platform::IRegistry& registry) {
    const auto programFiles = files.GetEnv("PROGRAMFILES");
    if (!programFiles || !files.Exists(*programFiles + "\\Stardock\\Fences\\Fences.exe")) return false;
    if (!registry.KeyExists(RegRoot::CurrentUser, kFencesKey)) return false;
    // Any "Disabled" value, whatever it holds, keeps Fences out of the way.
    return !registry.ValueExists(RegRoot::CurrentUser, kFencesKey, "Disabled");
}

int ReadFencesQuickHide(platform::IRegistry& registry) {
    return static_cast<int>(
        registry.ReadDword(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive").value_or(0));
}

void WriteFencesQuickHide(platform::IRegistry& registry, int value) {
    if (!registry.ValueExists(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive")) return;
    registry.WriteDword(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive", static_cast<std::uint32_t>(value));
}

namespace {

struct SavedWindow {
    platform::WindowId window = platform::kNoWindow;
    platform::Rect rect;
};

// The windows moved out of the strip at the top of the screen, to be put back after the click.
struct SavedWindows {
    // Fixed capacity; count tells how many slots are filled.
    std::array<SavedWindow, kMaxSavedWindows> slots{};
    std::size_t count = 0;
};

// Moves every visible window whose top lies in the strip above WorkAreaTop + 10 down, a pixel at a
// time, so that the double click lands on the desktop and not on a window.
SavedWindows ClearDesktopTopStrip(const platform::Platform& os) {
    // A taskbar at the top edge would cover the strip, so it is hidden first.
    if (GetTaskbarEdge(os.windows, os.system) == kEdgeTop) SetTaskbarHidden(os, true);
    SavedWindows saved;
    const int workAreaTop = os.desktop.WorkArea().top;
    for (platform::WindowId w : os.windows.TopLevelWindows()) {
        if (!os.windows.IsVisible(w) || os.windows.IsIconic(w)) continue;
        // The rectangle is recorded before any move, so the restore gives the original place.
        if (saved.count < kMaxSavedWindows) saved.slots[saved.count++] = SavedWindow{w, os.windows.WindowRect(w)};
        // The rectangle is read again at each step, and moves stop once the top reaches
        // workAreaTop + 10. With workAreaTop 40 and a window top of 20, it steps down to 50.
        for (int y = 10; y <= workAreaTop + 25; ++y) {
            const platform::Rect r = os.windows.WindowRect(w);
            if (r.top < workAreaTop + 10)
                os.windows.MoveWindow(w, platform::Rect{r.left, y, r.left + r.Width(), y + r.Height()});
        }
    }
    return saved;
}

void DoubleClickDesktop(const platform::Platform& os, ui::Application& app) {
    const platform::Point before = os.windows.CursorPos();
    const bool taskbarAtTop = GetTaskbarEdge(os.windows, os.system) == kEdgeTop;
    int y;
    if (!taskbarAtTop) {
        // Example: virtual screen top 0 and work area top 40 give y = 45, inside the strip cleared
        // down to 50.
        const int top = os.system.VirtualScreen().top - os.desktop.WorkArea().top;
        y = (top < 0 ? -top : top) + 5;
    } else {
        // The hidden taskbar frees the top edge, so a click at y = 2 lands on the desktop.
        SetTaskbarHidden(os, true);
        y = 2;
    }
    const int x = os.desktop.WorkArea().Width() / 2;
    os.windows.SetCursorPos(platform::Point{x, y});
    os.windows.MouseClick();
    os.windows.MouseClick();
    if (taskbarAtTop) {
        // Waits 300 ms while handling messages before the taskbar shows again.
        DelayWithMessages(app, 300);
        SetTaskbarHidden(os, false);
    }
    os.windows.SetCursorPos(before);
}

// Windows go back in the reverse of the order they were saved.
void RestoreMovedWindows(const platform::Platform& os, const SavedWindows& saved) {
    // Every filled slot goes back, also a window whose coordinates happen to add up to 0.
    for (std::size_t i = saved.count; i-- > 0;) os.windows.MoveWindow(saved.slots[i].window, saved.slots[i].rect);
}

// Moves the pointer 170 px down and right, then, after 100 ms, back by the same amount from
// wherever it is then.
void NudgeCursor(const platform::Platform& os, ui::Application& app) {
    platform::Point p = os.windows.CursorPos();
    os.windows.SetCursorPos(platform::Point{p.x + 170, p.y + 170});
    DelayWithMessages(app, 100);
    p = os.windows.CursorPos();
    os.windows.SetCursorPos(platform::Point{p.x - 170, p.y - 170});
}

}  // namespace

// The order matters: the strip is cleared before the double click, and windows return only after a
// 200 ms pause.
void ToggleFencesQuickHide(const platform::Platform& os, ui::Application& app) {
    const SavedWindows saved = ClearDesktopTopStrip(os);
    DoubleClickDesktop(os, app);
    DelayWithMessages(app, 200);
    RestoreMovedWindows(os, saved);
    NudgeCursor(os, app);
}

// With Fences active, only its quick-hide is undone (and recorded as 0); Explorer's list view and
// HideIcons are left alone.
void ShowIconsAtExit(const platform::Platform& os, ui::Application& app) {
    if (IsFencesActive(os.files, os.registry)) {
        if (ReadFencesQuickHide(os.registry) == 1) {
            ToggleFencesQuickHide(os, app);
            WriteFencesQuickHide(os.registry, 0);
        }
        return;
    }
    const platform::WindowId list = FindDesktopListView(os.windows);
    if (list != platform::kNoWindow) os.windows.ShowWindow(list, platform::ShowCmd::Show);
    WriteHideIcons(os.registry, 0);
}

}  // namespace zl::desktop
