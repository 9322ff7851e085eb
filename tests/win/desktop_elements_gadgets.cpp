// The gadget host over the real platform: a stand-in sidebar.exe is stopped by the system's taskkill
// and started again, with the "ShowGadgets" value kept in step (Windows 7 and later).
#include "desktop_elements_support.h"

#include "desktop/Desktop.h"
#include "desktop/WindowUtils.h"

using namespace desktoptest;
namespace desk = zl::desktop;

namespace {

constexpr const char* kSidebarSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Sidebar\\Settings";

// Ends every sidebar.exe left at the end (the one the test starts runs for ten minutes).
struct SidebarsEndedAtEnd {
    ~SidebarsEndedAtEnd() { RunToEnd(L"\"" + SystemDir() + L"\\taskkill.exe\" /f /im sidebar.exe"); }
};

}  // namespace

TEST(DesktopGadgets, TheSidebarIsStoppedByTaskkillAndStartedAgain) {
    platform::win32::Win32Platform win;
    const platform::Platform os = win.AsPlatform();
    ASSERT_EQ(desk::GadgetHostOf(win.system.Version().Code()), desk::GadgetHost::SidebarSeven)
        << "the prefix reports Windows 7 or later";
    SidebarsEndedAtEnd cleanup;
    RunToEnd(L"\"" + SystemDir() + L"\\taskkill.exe\" /f /im sidebar.exe");
    SavedRegValue showGadgets(kSidebarSettings, "ShowGadgets");
    ASSERT_TRUE(showGadgets.SetDword(1));

    const std::string sidebarPath = Narrow(ExeDir()) + "\\sidebar.exe";
    const desk::Sidebars sidebars{true, false, sidebarPath, ""};
    EXPECT_TRUE(win.files.Exists(desk::TaskkillPath(win.files))) << desk::TaskkillPath(win.files);

    ChildProcess host(L"\"" + Widen(sidebarPath) + L"\" 120");
    ASSERT_TRUE(host.Started());
    ASSERT_TRUE(WaitUntil([&] { return desk::IsProcessRunning(win.processes, "sidebar.exe"); }));

    desk::SetGadgetsVisible(os, platform::kNoWindow, sidebars, false);
    EXPECT_TRUE(host.Wait(15000).has_value()) << "taskkill ended the gadget host";
    EXPECT_TRUE(WaitUntil([&] { return !desk::IsProcessRunning(win.processes, "sidebar.exe"); }, 15000));
    EXPECT_EQ(desk::ReadShowGadgets(win.registry), 0);
    EXPECT_EQ(desk::ReadGadgetsState(os), 0);

    desk::SetGadgetsVisible(os, platform::kNoWindow, sidebars, true);
    EXPECT_TRUE(WaitUntil([&] { return desk::IsProcessRunning(win.processes, "sidebar.exe"); }, 15000));
    EXPECT_EQ(desk::ReadShowGadgets(win.registry), 1);
    EXPECT_EQ(desk::ReadGadgetsState(os), 1);
}
