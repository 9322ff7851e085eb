#include <gtest/gtest.h>

#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

using platform::RegRoot;
using zl::Program;

namespace {

struct StartupTest : zl::test::SimFixture {
    const std::string exeDir = "C:\\Program Files\\zephLoom\\";
    const std::string appdata = "C:\\Users\\user\\AppData\\Roaming";
    std::unique_ptr<Program> prog;

    bool Start() {
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        return prog->Start();
    }
};

TEST_F(StartupTest, ASecondCopySaysSoAndEndsBeforeAnyWindowExists) {
    sim.HoldMutexElsewhere("zephLoom");
    EXPECT_FALSE(Start());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "zephLoom is already running.\rClose another instance of zephLoom to run this Application.\r"
              "Multiple start of zephLoom is not possible.");
    EXPECT_EQ(host.Boxes()[0].flags, 0x59000u | 0x40u);
    EXPECT_TRUE(sim.Exited());
    EXPECT_EQ(prog->frmMain, nullptr);
    EXPECT_TRUE(sim.TopLevelWindows().empty());
}

TEST_F(StartupTest, AGuestIsRefusedWithAnErrorBox) {
    sim.SetGuest(true);
    EXPECT_FALSE(Start());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "This application can not be run as a guest.\n\rRun the program with different user privileges.");
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom Error");
    EXPECT_EQ(host.Boxes()[0].flags, 0x59000u | 0x10u);
    EXPECT_EQ(host.Boxes()[0].owner, platform::kNoWindow);
    EXPECT_TRUE(sim.Exited());
    EXPECT_EQ(prog->frmMain, nullptr);
    EXPECT_FALSE(sim.MutexHeld());
}

TEST_F(StartupTest, TheThreeFormsAreCreatedInOrderAndTheToolbarShowsExpandedByDefault) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(sim.MutexHeld());
    ASSERT_TRUE(prog->frmMain && prog->frmAdvSettings && prog->frmAbout);
    // The toolbar's and the dialog's windows in order: the dialog's comes on top of the toolbar's,
    // which the start actions then bring to the top. The about box's window waits for its first showing.
    auto tops = sim.TopLevelWindows();
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(sim.ClassName(tops[0]), "TfrmMain");
    EXPECT_EQ(sim.ClassName(tops[1]), "TfrmAdvSettings");
    EXPECT_EQ(prog->frmAbout->Handle(), platform::kNoWindow);
    prog->frmAbout->Show();
    ASSERT_EQ(sim.TopLevelWindows().size(), 3u);
    EXPECT_EQ(sim.ClassName(sim.TopLevelWindows()[0]), "TfrmAbout");
    prog->frmAbout->Hide();
    auto& m = *prog->frmMain;
    EXPECT_TRUE(prog->startBarrier.Passed());
    EXPECT_TRUE(prog->startBarrier.Faults().empty());
    EXPECT_FALSE(prog->Starting);
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(m.Collapsed);
    EXPECT_EQ(m.Width(), 122);
    EXPECT_EQ(m.Height(), 190);
    EXPECT_EQ(m.btnRestoreOriginalSettings->Left(), m.btnKiosk->Left());
    EXPECT_EQ(app.HintPause, 700);
    EXPECT_EQ(app.HintHidePause, 6000);
    EXPECT_EQ(prog->frmAdvSettings->FindAs<ui::HotKeyEdit>("edthkOriginalSettings")->HotKey(), 24658);
    EXPECT_EQ(prog->frmAdvSettings->Height(), 415);
}

TEST_F(StartupTest, ControlsAreScaledToTheScreenButTheToolbarKeepsItsOwnSize) {
    sim.SetPixelsPerInch(96);
    ASSERT_TRUE(Start());
    auto& m = *prog->frmMain;
    EXPECT_EQ(m.Width(), 122);
    EXPECT_EQ(m.Height(), 190);
    EXPECT_EQ(m.btnIcons->Width(), 75);  // 94 designed at 120 dpi, 80 % on a 96-dpi screen
    EXPECT_EQ(m.btnHead->Width(), 34 + 13 - 1);
}

TEST_F(StartupTest, LeftoversOfTheLastRunAreCleanedUp) {
    struct Case {
        std::size_t configSize;
        bool configKept;
    };
    for (const Case& c : {Case{0, false}, Case{79, false}, Case{80, true}, Case{2048, true}}) {
        platform::sim::SimWindows fresh;
        ui::headless::HeadlessHost h(fresh);
        ui::Application a(h);
        h.Attach(a);
        fresh.PutFile(fresh.CurrentDirectory() + "\\zephLoom.error.log", "old failure");
        // Well-formed at every size: a declaration-less root padded with white space.
        std::string xml = "<Configuration/>";
        fresh.PutFile(exeDir + "zephLoomCfg.xml", c.configSize < xml.size() ? std::string(c.configSize, ' ')
                                                                             : xml + std::string(c.configSize - xml.size(), ' '));
        Program p(fresh.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        // The old log is gone; a settings file too short to be XML may start the new one.
        EXPECT_EQ(fresh.FileContent(fresh.CurrentDirectory() + "\\zephLoom.error.log").value_or("").find("old failure"),
                  std::string::npos);
        EXPECT_EQ(fresh.Exists(exeDir + "zephLoomCfg.xml"), c.configKept) << c.configSize;
    }
}

TEST_F(StartupTest, ANonEmptySlideshowStateIsBackedUpAnEmptyOneIsNot) {
    const std::string ini = appdata + "\\Microsoft\\Windows\\Themes\\slideshow.ini";
    sim.PutFile(ini, "");
    sim.PutFile(ini + ".bak", "earlier backup");
    ASSERT_TRUE(Start());
    EXPECT_EQ(sim.FileContent(ini + ".bak"), "earlier backup");

    platform::sim::SimWindows fresh;
    ui::headless::HeadlessHost h(fresh);
    ui::Application a(h);
    fresh.PutFile(ini, "[Slideshow]");
    Program p(fresh.AsPlatform(), a);
    ASSERT_TRUE(p.Start());
    EXPECT_EQ(fresh.FileContent(ini + ".bak"), "[Slideshow]");
}

TEST_F(StartupTest, SidebarProgramsAreLookedForInTheNativeProgramFolder) {
    sim.SetEnv("ProgramW6432", "C:\\Program Files");
    sim.SetEnv("PROGRAMFILES", "C:\\Program Files (x86)");
    sim.PutFile("C:\\Program Files\\Windows Sidebar\\sidebar.exe", "MZ");
    sim.SetWow64(true);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(prog->elements.sidebars.sidebarExists);
    EXPECT_FALSE(prog->elements.sidebars.dsidebarExists);
    EXPECT_EQ(prog->elements.sidebars.sidebarPath, "C:\\Program Files\\Windows Sidebar\\sidebar.exe");
    EXPECT_EQ(prog->elements.sidebars.dsidebarPath, "C:\\Program Files\\Desktop Sidebar\\dsidebar.exe");

    platform::sim::SimWindows fresh;
    ui::headless::HeadlessHost h(fresh);
    ui::Application a(h);
    fresh.SetEnv("ProgramW6432", "C:\\Program Files");
    fresh.SetEnv("PROGRAMFILES", "C:\\Program Files (x86)");
    fresh.PutFile("C:\\Program Files (x86)\\Desktop Sidebar\\dsidebar.exe", "MZ");
    Program p(fresh.AsPlatform(), a);
    ASSERT_TRUE(p.Start());
    EXPECT_FALSE(p.elements.sidebars.sidebarExists);
    EXPECT_TRUE(p.elements.sidebars.dsidebarExists);
}

TEST_F(StartupTest, WithoutASidebarProgramTheGadgetControlsAreOff) {
    ASSERT_TRUE(Start());
    auto& m = *prog->frmMain;
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 2);
    EXPECT_FALSE(m.btnGadgets->Enabled());
    EXPECT_FALSE(m.pupGadgets->Enabled);
    EXPECT_FALSE(prog->frmAdvSettings->FindAs<ui::HotKeyEdit>("edthkGadgets")->Enabled());
    EXPECT_FALSE(prog->frmAdvSettings->cleanDesktopPage->Controls().chkClrDskHideGadgets->Enabled());
}

}  // namespace

namespace {

struct HeldSettingsTest : StartupTest {
    const std::string cfg = zl::test::SettingsPath(sim);
    const std::string log = "C:\\Users\\user\\zephLoom.error.log";
};

}  // namespace

// A settings file that is there but cannot be read (another program holds it open without sharing) is
// not taken for a missing one: no wizard, no deletion, the program runs with its defaults, tells the
// user once, logs it, and its exit writes nothing over the file.
TEST_F(HeldSettingsTest, AFileThatCannotBeReadIsLeftByteForByteAndTheRunUsesDefaults) {
    // Small enough for the start's size rule, which must not touch a file it could not read.
    const std::string users = "<Configuration><Options/></Configuration>";
    sim.PutFile(cfg, users);
    sim.LockFile(cfg, platform::sim::SimWindows::FileLock::Exclusive);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(prog->startBarrier.Passed());  // a normal start: the wizard would abandon the barrier
    EXPECT_FALSE(prog->Starting);
    EXPECT_TRUE(prog->frmMain->Visible());
    EXPECT_TRUE(host.Boxes().empty());  // the windows come first

    host.Pump();
    host.Pump();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom Error");
    EXPECT_NE(host.Boxes()[0].text.find(cfg), std::string::npos) << host.Boxes()[0].text;
    EXPECT_NE(host.Boxes()[0].text.find("default settings"), std::string::npos) << host.Boxes()[0].text;
    const std::string logged = sim.FileContent(log).value_or("");
    EXPECT_NE(logged.find("could not be read"), std::string::npos) << logged;

    // The other program lets go before the exit: the file is still not this run's to write.
    sim.LockFile(cfg, platform::sim::SimWindows::FileLock::None);
    prog->frmAdvSettings->btnSave->UserClick();
    prog->frmMain->Exit1->UserClick();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(sim.FileContent(cfg), users);
    EXPECT_FALSE(sim.Exists(cfg + ".tmp"));
    EXPECT_FALSE(sim.Exists(cfg + ".bad"));
    EXPECT_EQ(host.Boxes().size(), 1u);  // said once, not again at each save
}
