// The icons and the taskbar over the real platform, acting on the fixture shell's windows in another
// process: the icon list view with the "HideIcons" value (Wine's shell flag can be read but not set),
// the taskbar and Start button hidden (and disabled) and shown, the work area made the whole screen.
#include "desktop_elements_support.h"

#include "desktop/Desktop.h"

using namespace desktoptest;
namespace desk = zl::desktop;

namespace {

constexpr const char* kAdvanced = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";

struct DesktopShell : ::testing::Test {
    platform::win32::Win32Platform win;
    platform::Platform os = win.AsPlatform();
    FixtureShell shell;
    void SetUp() override {
        ASSERT_TRUE(EnsureFixtureShell());
        ASSERT_TRUE(WaitUntil([&] {
            shell = FixtureShell::Find();
            return shell.listView && shell.taskbar && shell.start;
        }));
    }
};

}  // namespace

TEST_F(DesktopShell, TheIconsAreHiddenAndShownWithTheHideIconsValue) {
    ShellShownAtEnd shown(shell);
    SavedRegValue hideIcons(kAdvanced, "HideIcons");
    ASSERT_TRUE(hideIcons.SetDword(0));
    EXPECT_EQ(desk::FindDesktopListView(win.windows), IdOf(shell.listView));

    desk::SetDesktopIconsVisible(os, false);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(shell.listView); }));
    // Where the shell does not take the flag (Wine), the value written by the program tells the state.
    desk::WriteHideIcons(win.registry, 1);
    EXPECT_EQ(desk::ReadHideIcons(win.registry), 1);
    EXPECT_EQ(desk::GetHideIconsFlag(win.desktop), 1);

    desk::SetDesktopIconsVisible(os, true);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(shell.listView) != FALSE; }));
    desk::WriteHideIcons(win.registry, 0);
    EXPECT_EQ(desk::ReadHideIcons(win.registry), 0);
    EXPECT_EQ(desk::GetHideIconsFlag(win.desktop), 0);

    // A missing value is neither read nor created.
    ASSERT_TRUE(hideIcons.Remove());
    desk::WriteHideIcons(win.registry, 1);
    EXPECT_FALSE(ReadRaw(HKEY_CURRENT_USER, kAdvanced, "HideIcons"));
    EXPECT_EQ(desk::ReadHideIcons(win.registry), 0);
}

TEST_F(DesktopShell, AHideIconsValueOfTheWrongTypeIsAnError) {
    SavedRegValue hideIcons(kAdvanced, "HideIcons");
    ASSERT_TRUE(hideIcons.SetString("1"));
    EXPECT_THROW(desk::ReadHideIcons(win.registry), platform::RegistryError);
}

TEST_F(DesktopShell, TheTaskbarIsHiddenDisabledWithTheWholeScreenAsWorkAreaAndShownAgain) {
    ShellShownAtEnd shown(shell);
    SavedDesktop saved;
    ASSERT_EQ(HwndOf(win.windows.FindWindowEx(0, 0, "Shell_TrayWnd", std::nullopt)), shell.taskbar)
        << "the fixture's taskbar is the one the program finds";
    EXPECT_EQ(desk::GetTaskbarEdge(win.windows, win.system), desk::kEdgeBottom);
    EXPECT_TRUE(desk::IsTaskbarVisible(win.windows));

    desk::SetTaskbarHidden(os, true);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(shell.taskbar) && !::IsWindowVisible(shell.start); }));
    EXPECT_FALSE(::IsWindowEnabled(shell.taskbar));
    EXPECT_FALSE(desk::IsTaskbarVisible(win.windows));
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(work.left, 0);
    EXPECT_EQ(work.top, 0);
    EXPECT_EQ(work.right, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(work.bottom, ::GetSystemMetrics(SM_CYSCREEN));
    // One monitor: the other monitors' taskbar is left alone.
    if (shell.secondary && ::GetSystemMetrics(SM_CMONITORS) == 1) {
        EXPECT_TRUE(::IsWindowVisible(shell.secondary));
    }

    desk::SetTaskbarHidden(os, false);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(shell.taskbar) && ::IsWindowVisible(shell.start); }));
    EXPECT_TRUE(::IsWindowEnabled(shell.taskbar));
    EXPECT_TRUE(desk::IsTaskbarVisible(win.windows));
}

TEST_F(DesktopShell, TheWorkAreaExcludesTheFixturesTaskbarAndTheTraySweepReturns) {
    SavedDesktop saved;
    desk::SetWorkAreaExcludingTaskbar(win.windows, win.system, win.desktop);
    RECT taskbar{}, work{};
    ::GetWindowRect(shell.taskbar, &taskbar);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(work.bottom, taskbar.top);
    EXPECT_EQ(work.top, 0);
    desk::RefreshTrayIcons(win.windows, win.desktop);
}
