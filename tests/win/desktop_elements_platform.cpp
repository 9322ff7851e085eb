// Win32Desktop against the real system: the shell state, the app-bar, the system parameters, the
// system colours, window messages and z-order, and the Active Desktop object (which Wine does not
// implement: its refusals must come back as "no answer", not as a failure).
#include "desktop_elements_support.h"

#include <objbase.h>

#include <algorithm>
#include <thread>

using namespace desktoptest;
using platform::Rect;

namespace {

constexpr const char* kAdvanced = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";

std::ptrdiff_t ZIndex(HWND h) {
    std::ptrdiff_t i = 0;
    for (HWND w = ::GetTopWindow(nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT), ++i)
        if (w == h) return i;
    return -1;
}

}  // namespace

TEST(DesktopSettings, TheShellStatesHideIconsBitFollowsTheShellsSetting) {
    platform::win32::Win32Desktop desktop;
    SavedRegValue hideIcons(kAdvanced, "HideIcons");
    ASSERT_TRUE(hideIcons.SetDword(1));
    EXPECT_EQ(desktop.ShellStateWord() & platform::kShellStateHideIcons, platform::kShellStateHideIcons);
    ASSERT_TRUE(hideIcons.SetDword(0));
    EXPECT_EQ(desktop.ShellStateWord() & platform::kShellStateHideIcons, 0u);
    // A write goes through, and the flag reads back as written even where the shell itself does not
    // keep it (Wine): the next "show" of the icons must see them hidden.
    desktop.SetShellStateWord(desktop.ShellStateWord());
    EXPECT_EQ(desktop.ShellStateWord() & platform::kShellStateHideIcons, 0u);
    desktop.SetShellStateWord(desktop.ShellStateWord() | platform::kShellStateHideIcons);
    EXPECT_EQ(desktop.ShellStateWord() & platform::kShellStateHideIcons, platform::kShellStateHideIcons);
    desktop.SetShellStateWord(desktop.ShellStateWord() & ~platform::kShellStateHideIcons);
    EXPECT_EQ(desktop.ShellStateWord() & platform::kShellStateHideIcons, 0u);
    // Where the shell keeps no such value, none is made: Explorer's values are Explorer's.
    ASSERT_TRUE(hideIcons.Remove());
    desktop.SetShellStateWord(desktop.ShellStateWord() | platform::kShellStateHideIcons);
    EXPECT_FALSE(ReadRaw(HKEY_CURRENT_USER, kAdvanced, "HideIcons").has_value());
}

TEST(DesktopSettings, WorkAreaIsSetAndReadBack) {
    platform::win32::Win32Desktop desktop;
    SavedDesktop saved;
    const Rect area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN) - 100};
    ASSERT_TRUE(desktop.SetWorkArea(area, platform::kSpifSendWinIniChange));
    EXPECT_EQ(desktop.WorkArea(), area);
    RECT r{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    EXPECT_EQ((Rect{r.left, r.top, r.right, r.bottom}), area);
}

TEST(DesktopSettings, TheDesktopColourIsSetAndReadBack) {
    platform::win32::Win32Desktop desktop;
    SavedDesktop saved;
    ASSERT_TRUE(desktop.SetSysColor(platform::kColorDesktop, 0x00208010));
    EXPECT_EQ(desktop.SysColor(platform::kColorDesktop), 0x00208010u);
    EXPECT_EQ(::GetSysColor(COLOR_DESKTOP), 0x00208010u);
}

TEST(DesktopSettings, TheWallpaperIsSetAndReadBack) {
    platform::win32::Win32Desktop desktop;
    SavedDesktop saved;
    TempDir dir("wallpaper");
    // A 1 x 1 bitmap.
    const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                 0,   0,   1,  0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,
                                 0,   0,   0,  0, 0,  0, 0x10, 0x80, 0x20, 0};
    dir.Put("wall.bmp", std::string(reinterpret_cast<const char*>(bmp), sizeof(bmp)));
    ASSERT_TRUE(desktop.SetDeskWallpaper(dir / "wall.bmp", platform::kSpifSendWinIniChange));
    EXPECT_EQ(desktop.DeskWallpaper(), dir / "wall.bmp");
    ASSERT_TRUE(desktop.SetDeskWallpaper("", platform::kSpifSendWinIniChange));
    EXPECT_EQ(desktop.DeskWallpaper(), "");
}

TEST(DesktopSettings, MetricsAndTheAppBarAnswer) {
    platform::win32::Win32Desktop desktop;
    EXPECT_EQ(desktop.MonitorCount(), ::GetSystemMetrics(SM_CMONITORS));
    EXPECT_GE(desktop.MonitorCount(), 1);
    const auto icon = desktop.SmallIconSize();
    EXPECT_EQ(icon.cx, ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_GT(icon.cx, 0);
    EXPECT_GT(icon.cy, 0);
    EXPECT_EQ(desktop.AppBarState() & ~(platform::kAbsAutoHide | platform::kAbsAlwaysOnTop), 0u);
    if (auto pos = desktop.AppBarTaskbarPos()) {
        EXPECT_LE(pos->edge, 3u);
    }
}

TEST(DesktopSettings, MessagesReachTheWindowAndABottomWindowIsLastInZOrder) {
    platform::win32::Win32Desktop desktop;
    TestWindow a(L"zl bottom A", RECT{100, 100, 200, 200}, WS_POPUP | WS_VISIBLE);
    TestWindow b(L"zl bottom B", RECT{120, 120, 220, 220}, WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(desktop.SendWindowMessage(a.Id(), WM_GETTEXTLENGTH, 0, 0), 11);
    ASSERT_TRUE(desktop.PutWindowAtBottom(b.Id()));
    EXPECT_LT(ZIndex(a.Hwnd()), ZIndex(b.Hwnd()));
    ASSERT_TRUE(desktop.PutWindowAtBottom(a.Id()));
    EXPECT_LT(ZIndex(b.Hwnd()), ZIndex(a.Hwnd()));
}

TEST(DesktopSettings, TheActiveDesktopObjectIsCreatedAndItsRefusalsAreNoFailure) {
    platform::win32::Win32Desktop desktop;
    SavedDesktop saved;
    std::optional<std::string> wallpaper;
    std::optional<std::uint32_t> style;
    std::optional<bool> enabled;
    EXPECT_NO_THROW(wallpaper = desktop.ActiveDesktopWallpaper());
    EXPECT_NO_THROW(style = desktop.ActiveDesktopWallpaperStyle());
    EXPECT_NO_THROW(enabled = desktop.ActiveDesktopEnabled());
    if (UnderWine()) {  // every method answers E_NOTIMPL
        EXPECT_FALSE(wallpaper);
        EXPECT_FALSE(style);
        EXPECT_FALSE(enabled);
        EXPECT_FALSE(desktop.ActiveDesktopSetWallpaper("", platform::kAdApplyAll));
    }
    // A thread that set COM up in the other model still gets the object: the same answers as here.
    std::optional<std::string> otherWallpaper{"unread"};
    std::optional<std::uint32_t> otherStyle{~0u};
    std::optional<bool> otherEnabled{true};
    std::thread([&] {
        ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        otherWallpaper = desktop.ActiveDesktopWallpaper();
        otherStyle = desktop.ActiveDesktopWallpaperStyle();
        otherEnabled = desktop.ActiveDesktopEnabled();
        ::CoUninitialize();
    }).join();
    EXPECT_EQ(otherWallpaper, wallpaper);
    EXPECT_EQ(otherStyle, style);
    EXPECT_EQ(otherEnabled, enabled);
}
