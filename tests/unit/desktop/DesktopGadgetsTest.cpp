// The gadget host by OS class: taskkill and start commands, the "ShowGadgets" value, the tray sweep
// and the work area after Desktop Sidebar, and doGadgets.
#include <gtest/gtest.h>

#include "DesktopFixture.h"

using namespace zl::desktop;
using platform::RegRoot;
using platform::ShowCmd;
using zl::test::DesktopFixture;

namespace {

// Desktop Sidebar's path, which the Sidebars set below carries as the host that XP-class systems
// start; the taskkill rows name its process "dsidebar.exe".
constexpr const char* kDSidebarExe = "C:\\Program Files\\Desktop Sidebar\\dsidebar.exe";
// The window the shell's starts belong to (the application's, in the program).
constexpr platform::WindowId kOwner = 0x5A1;

// Each test picks the OS version with SetOs and then reads back what the simulated system
// executed, wrote or sent.
struct GadgetsTest : DesktopFixture {
    // Built from two true flags and the two executable paths: Windows Sidebar's from the fixture
    // and Desktop Sidebar's above. SetGadgetsVisible receives it unchanged in every test.
    Sidebars sidebars{true, true, kSidebarExe, kDSidebarExe};
    // Only major and minor are set; the other OsVersion fields keep their defaults, and the
    // simulator reports this version to every later call.
    void SetOs(int major, int minor) {
        platform::OsVersion v;
        v.major = major;
        v.minor = minor;
        sim.SetOsVersion(v);
    }
    // Flattens each executed command into "file|params|dir|show" so that one string comparison
    // covers all four parts. For example, a hidden taskkill with no directory becomes kTaskkill +
    // "|/f /im sidebar.exe||" followed by the Hide number.
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        for (const auto& e : sim.ExecutedCommands())
            out.push_back(e.file + "|" + e.params + "|" + e.dir + "|" + std::to_string(static_cast<int>(e.show)));
        return out;
    }
};

// The code is the major version times ten plus the minor: SetOs(5, 2) is called "code 52", and
// 10.0 gives 100. Among these codes, only 51 reaches Desktop Sidebar and only 60 the Vista host;
// 61 and everything above it, up to 100, fall to the Windows 7 host.
TEST_F(GadgetsTest, OsCodesFallIntoTheirGadgetHosts) {
    const std::pair<int, GadgetHost> cases[] = {
        {50, GadgetHost::None},          {51, GadgetHost::DesktopSidebar}, {52, GadgetHost::None},
        {60, GadgetHost::SidebarVista},  {61, GadgetHost::SidebarSeven},   {63, GadgetHost::SidebarSeven},
        {99, GadgetHost::SidebarSeven},  {100, GadgetHost::SidebarSeven},  // Windows 10 reports 10.0
    };
    // The code is streamed on failure, so the failing row is named in the output.
    for (auto [code, host] : cases) EXPECT_EQ(GadgetHostOf(code), host) << code;
}

// One table drives SetGadgetsVisible for every OS class. It checks the commands run, the
// "ShowGadgets" value left behind, and whether a tray sweep sent any messages.
TEST_F(GadgetsTest, EachOsClassStopsAndStartsItsOwnHost) {
    // The pieces of the flattened command strings: the taskkill file, and the show number of a
    // stop (hidden) or of a start (normal).
    const std::string kill = std::string(kTaskkill) + "|";
    const std::string hidden = "|" + std::to_string(static_cast<int>(ShowCmd::Hide));
    const std::string normal = "|" + std::to_string(static_cast<int>(ShowCmd::ShowNormal));
    struct Case {
        const char* what;
        int major, minor;
        bool show;
        bool wow64;
        const char* running;                  // process running before
        std::optional<std::uint32_t> showGadgets;  // "ShowGadgets" before (nullopt: missing)
        std::vector<std::string> commands;
        std::optional<std::uint32_t> showGadgetsAfter;
        bool traySwept;
    };
    // On Windows 7 and 10, the value decides and is written: a stop runs taskkill only when
    // "ShowGadgets" is 1, whatever runs, and a start writes 1. On Vista and XP, a stop acts only
    // when that class's own process runs, and the value is left as it was; the tray is swept every
    // time. Under WOW64, Windows Sidebar gets " /cpl" but Desktop Sidebar does not. Code 52 does
    // nothing at all.
    const Case cases[] = {
        {"7 stop", 6, 1, false, false, "sidebar.exe", 1u, {kill + "/f /im sidebar.exe|" + hidden}, 0u, false},
        {"7 stop, value 0 and sidebar running", 6, 1, false, false, "sidebar.exe", 0u, {}, 0u, false},
        {"7 stop, no value", 6, 1, false, false, "sidebar.exe", std::nullopt, {}, std::nullopt, false},
        {"7 start", 6, 1, true, false, nullptr, 0u, {std::string(kSidebarExe) + "||" + normal}, 1u, false},
        {"7 start under WOW64", 6, 1, true, true, nullptr, 0u, {std::string(kSidebarExe) + "| /cpl|" + normal}, 1u,
         false},
        {"10 stop", 10, 0, false, false, "sidebar.exe", 1u, {kill + "/f /im sidebar.exe|" + hidden}, 0u, false},
        {"Vista stop", 6, 0, false, false, "sidebar.exe", 1u, {kill + "/f /im sidebar.exe|" + hidden}, 1u, true},
        {"Vista stop, not running", 6, 0, false, false, nullptr, 1u, {}, 1u, true},
        {"Vista start under WOW64", 6, 0, true, true, nullptr, 0u, {std::string(kSidebarExe) + "| /cpl|" + normal},
         0u, true},
        {"XP stop", 5, 1, false, false, "dsidebar.exe", 1u, {kill + "/f /im dsidebar.exe|" + hidden}, 1u, true},
        {"XP stop, not running", 5, 1, false, false, "sidebar.exe", 1u, {}, 1u, true},
        {"XP start", 5, 1, true, true, nullptr, 1u, {std::string(kDSidebarExe) + "||" + normal}, 1u, true},
        {"code 52 stop", 5, 2, false, false, "sidebar.exe", 1u, {}, 1u, false},
        {"code 52 start", 5, 2, true, false, nullptr, 1u, {}, 1u, false},
    };
    // Each row starts clean: WOW64 and the version are set, both host processes are killed, and
    // the settings key is recreated empty. The command count and the sent messages are noted, so
    // no earlier row leaks into the checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.SetWow64(c.wow64);
        SetOs(c.major, c.minor);
        sim.KillProcess("sidebar.exe");
        sim.KillProcess("dsidebar.exe");
        if (c.running) sim.AddProcess(c.running);
        sim.DeleteRegKey(RegRoot::CurrentUser, kSidebarSettingsKey);
        sim.CreateRegKey(RegRoot::CurrentUser, kSidebarSettingsKey);
        if (c.showGadgets) sim.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", *c.showGadgets);
        const auto before = Commands().size();
        sim.ClearSentMessages();
        SetGadgetsVisible(os(), kOwner, sidebars, c.show);
        const auto all = Commands();
        // Only the commands this call added, from index `before` on, are compared.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.commands);
        // Every new command must carry the owner window passed to SetGadgetsVisible.
        for (std::size_t k = before; k < sim.ExecutedCommands().size(); ++k)
            EXPECT_EQ(sim.ExecutedCommands()[k].owner, kOwner) << "command " << k;
        auto after = sim.RegValueOf(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets");
        EXPECT_EQ(after ? std::optional<std::uint32_t>(after->dword) : std::nullopt, c.showGadgetsAfter);
        // Any sent message counts as the tray sweep; which messages were sent is not checked.
        EXPECT_EQ(!sim.SentMessages().empty(), c.traySwept);
    }
}

// On XP, stopping a running Desktop Sidebar sets the work area back. With the taskbar visible, it
// becomes the screen less the taskbar's 40-pixel strip (0,0,1280,760); with the taskbar hidden, it
// becomes the whole 1280x800 screen.
TEST_F(GadgetsTest, StoppingDesktopSidebarGivesItsStripBackToTheWorkArea) {
    SetOs(5, 1);
    // The process is added on each pass because the stop kills it.
    for (bool taskbarVisible : {true, false}) {
        sim.AddProcess("dsidebar.exe");
        sim.Window(taskbar).visible = taskbarVisible;
        sim.ClearJournal();
        SetGadgetsVisible(os(), kOwner, sidebars, false);
        EXPECT_EQ(JournalOf({"SetWorkArea"}),
                  std::vector<std::string>{taskbarVisible ? "SetWorkArea 0,0,1280,760 2" : "SetWorkArea 0,0,1280,800 2"});
        EXPECT_FALSE(IsProcessRunning(sim, "dsidebar.exe"));
    }
    // Not running: the work area is left alone.
    sim.ClearJournal();
    // The last pass killed dsidebar.exe, so this stop finds nothing running.
    SetGadgetsVisible(os(), kOwner, sidebars, false);
    EXPECT_TRUE(JournalOf({"SetWorkArea"}).empty());
}

// The taskkill path is built from WINDIR, here on drive D. Without WINDIR the path is empty and no
// command runs, yet "ShowGadgets" is still written 0.
TEST_F(GadgetsTest, TaskkillIsTheSystemsOwnAndRunsOnlyWhenWindirIsKnown) {
    sim.SetEnv("WINDIR", "D:\\WINNT");
    EXPECT_EQ(TaskkillPath(sim), "D:\\WINNT\\System32\\taskkill.exe");
    InstallSidebar(true);
    SetGadgetsVisible(os(), kOwner, sidebars, false);
    ASSERT_EQ(sim.ExecutedCommands().size(), 1u);
    EXPECT_EQ(sim.ExecutedCommands()[0].file, "D:\\WINNT\\System32\\taskkill.exe");

    sim.SetEnv("WINDIR", std::nullopt);
    EXPECT_EQ(TaskkillPath(sim), "");
    // Set back to 1 so the second stop has work to do under the Windows 7 rules shown in the table
    // above.
    sim.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", 1);
    SetGadgetsVisible(os(), kOwner, sidebars, false);
    // Still the single command from the first stop: the second one executed nothing.
    EXPECT_EQ(sim.ExecutedCommands().size(), 1u);
    EXPECT_EQ(ReadShowGadgets(sim), 0);
}

// XP and Vista report 1 when their own host process runs and 0 otherwise, ignoring the value.
// Windows 7 returns "ShowGadgets" as stored, 5 included, ignoring processes. Code 52 gives no
// state.
TEST_F(GadgetsTest, TheStateReadBackFollowsTheOsClass) {
    struct Case {
        int major, minor;
        const char* running;
        std::uint32_t showGadgets;
        std::optional<int> state;
    };
    const Case cases[] = {
        {5, 1, "dsidebar.exe", 0, 1}, {5, 1, "sidebar.exe", 1, 0},  {6, 0, "sidebar.exe", 0, 1},
        {6, 0, nullptr, 1, 0},        {6, 1, "sidebar.exe", 0, 0},  {6, 1, nullptr, 1, 1},
        {6, 1, nullptr, 5, 5},        {5, 2, "sidebar.exe", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << " " << (c.running ? c.running : "-"));
        // A fresh simulator for each row, so nothing from the fixture's desktop enters the read.
        platform::sim::SimWindows s;
        platform::OsVersion v;
        v.major = c.major;
        v.minor = c.minor;
        s.SetOsVersion(v);
        if (c.running) s.AddProcess(c.running);
        s.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", c.showGadgets);
        EXPECT_EQ(ReadGadgetsState(s.AsPlatform()), c.state);
    }
}

// ---------------- doGadgets ----------------

TEST_F(GadgetsTest, WithoutASidebarProgramDoGadgetsDoesNothingAtAll) {
    // No sidebar is installed here, so the start leaves the state at 2.
    auto& m = StartProgram();
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 2);  // the dialog's creation marks "no gadget host"
    sim.ClearJournal();
    // The cursor history length shows that no cursor change happened either.
    const auto cursors = host.CursorHistory.size();
    for (auto a : {zl::zlacHide, zl::zlacShow, zl::zlacToggle}) m.svc.elements.doGadgets(a);
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 2);
    EXPECT_TRUE(sim.Journal().empty());
    EXPECT_EQ(host.CursorHistory.size(), cursors);
    EXPECT_FALSE(m.btnGadgets->Enabled());  // disabled by the dialog, and left so
}

// The state follows the action, not the outcome. With execution forced to return 2, toggling from
// 1 still gives 0, both in STATE_GADGETS and in "ShowGadgets".
TEST_F(GadgetsTest, TheStateIsSetBeforeTheSystemIsTouchedAndWhateverComesOfIt) {
    InstallSidebar(true);
    auto& m = StartProgram();
    ASSERT_EQ(m.svc.elements.STATE_GADGETS, 1);
    // taskkill fails to start: the state says hidden all the same.
    sim.ForceExecuteResult(2);
    m.svc.elements.doGadgets(zl::zlacToggle);
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 0);
    EXPECT_EQ(ReadShowGadgets(sim), 0);
    // nullopt lifts the forced result, so the next toggle starts the sidebar normally.
    sim.ForceExecuteResult(std::nullopt);
    m.svc.elements.doGadgets(zl::zlacToggle);
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 1);
    EXPECT_EQ(ReadShowGadgets(sim), 1);
    EXPECT_TRUE(m.btnGadgets->Enabled());

    // On code 52 the state changes and the system is left alone.
    SetOs(5, 2);
    // The journal is cleared so that only this call's Execute or RegWrite entries could show.
    sim.ClearJournal();
    m.svc.elements.doGadgets(zl::zlacHide);
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 0);
    EXPECT_TRUE(JournalOf({"Execute", "RegWrite"}).empty());
}

// PROGRAMFILES names the x86 folder, yet the file started is kSidebarExe under ProgramW6432's
// folder, with the " /cpl" parameters the WOW64 rows also expect.
TEST_F(GadgetsTest, AThirtyTwoBitCopyOnSixtyFourBitWindowsStartsTheNativeSidebar) {
    sim.SetWow64(true);
    sim.SetEnv("ProgramW6432", "C:\\Program Files");
    sim.SetEnv("PROGRAMFILES", "C:\\Program Files (x86)");
    // Installed but not running, so zlacShow has to start it.
    InstallSidebar(false);
    auto& m = StartProgram();
    m.svc.elements.doGadgets(zl::zlacShow);
    ASSERT_FALSE(sim.ExecutedCommands().empty());
    EXPECT_EQ(sim.ExecutedCommands().back().file, kSidebarExe);
    EXPECT_EQ(sim.ExecutedCommands().back().params, " /cpl");
}

// On XP the host is Desktop Sidebar, whose files are absent here. Windows Sidebar's files alone
// start nothing, but the state still becomes 1.
TEST_F(GadgetsTest, OnXpWithOnlyWindowsSidebarFilesTheStateChangesButNothingStarts) {
    SetOs(5, 1);
    InstallSidebar(false);
    auto& m = StartProgram();
    sim.ClearJournal();
    m.svc.elements.doGadgets(zl::zlacShow);
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 1);
    EXPECT_TRUE(sim.ExecutedCommands().empty());
}

}  // namespace
