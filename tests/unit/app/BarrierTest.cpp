/*
 * Tests what the program's start-up does once every part it waits for has arrived. Each test
 * writes a settings file into the simulated Windows, builds a Program on it and starts it, then
 * checks that the start barrier passed with no faults and that `Starting` was cleared. It also
 * checks how the stored options shaped the toolbar, the hints and other windows. Tests that loop
 * over cases build their own SimWindows, HeadlessHost and Application for each case, so no file,
 * window or program carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

using zl::Program;

namespace {

const char* kCfgPath = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";

// Builds a file with Setup, Options and GeneralConfig sections only, each at version 0. `options`
// and `general` are pasted in raw, so each line must bring its own indentation and CRLF. There is
// no Sets_Configuration or SkinConfig section unless a test inserts one.
std::string ConfigWith(const std::string& general, const std::string& options) {
    return "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
           "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n    <LastVersion>1.0.0</LastVersion>\r\n  </Setup>\r\n"
           "  <Options>\r\n    <FormVersion>0</FormVersion>\r\n" +
           options + "  </Options>\r\n  <GeneralConfig>\r\n    <FormVersion>0</FormVersion>\r\n" + general +
           "  </GeneralConfig>\r\n</Configuration>\r\n";
}

// The settings file must already be in `sim` before Start, which builds the Program on the
// fixture's own simulation and application.
struct BarrierTest : zl::test::SimFixture {
    std::unique_ptr<Program> prog;
    void Start() {
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        ASSERT_TRUE(prog->Start());
    }
};

TEST_F(BarrierTest, TheStartActionsRunOnceAfterTheLastArrival) {
    sim.PutFile(kCfgPath, ConfigWith("", ""));
    Start();
    EXPECT_TRUE(prog->startBarrier.Passed());
    // gtest streams the message only when the check fails, so `front()` is reached only when the
    // list is not empty.
    EXPECT_TRUE(prog->startBarrier.Faults().empty()) << prog->startBarrier.Faults().front();
    EXPECT_FALSE(prog->Starting);
    // Sections read again later (as the dialog's Cancel does) do not run the actions a second time.
    prog->frmMain->Hide();
    prog->frmMain->frmstorConfiguration->RestoreFormPlacement();
    prog->frmAdvSettings->frmstorGeneral->RestoreFormPlacement();
    prog->frmAdvSettings->frmstorSets->RestoreFormPlacement();
    prog->frmAdvSettings->frmstorSkin->RestoreFormPlacement();
    EXPECT_FALSE(prog->frmMain->Visible());
    EXPECT_TRUE(prog->startBarrier.Faults().empty());
}

// A section whose version is not a number is skipped when loaded; the start-up must still finish
// with it, whichever section it is, and that section's settings stay at their defaults.
TEST_F(BarrierTest, ASectionSkippedForItsVersionStillLetsTheStartFinish) {
    const std::string bad = "<FormVersion>x</FormVersion>";
    const std::string good = "<FormVersion>0</FormVersion>";
    // Each pass damages exactly one section's version, so every section is tried as the one that
    // gets skipped.
    for (const char* section : {"Options", "GeneralConfig", "Sets_Configuration", "SkinConfig"}) {
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        // Stored values differ from the defaults: hint balloons off and a collapsed start, so a
        // skipped section shows up as its value not being applied.
        std::string xml = ConfigWith("    <chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>\r\n",
                                     "    <rbtnStartCollapsed_Checked>TRUE</rbtnStartCollapsed_Checked>\r\n");
        // Adds the Sets_Configuration and SkinConfig sections, with valid versions, before the
        // closing tag, so all four sections in the list exist.
        xml.insert(xml.find("</Configuration>"),
                   "  <Sets_Configuration>\r\n    " + good + "\r\n  </Sets_Configuration>\r\n"
                   "  <SkinConfig>\r\n    " + good + "\r\n  </SkinConfig>\r\n");
        const auto open = xml.find(std::string("<") + section + ">");
        ASSERT_NE(open, std::string::npos) << section;
        // The first valid version after the section's start tag is that section's own. For
        // "SkinConfig", the search starts at `<SkinConfig>` and finds the version inside it, not
        // the one in Options.
        xml.replace(xml.find(good, open), good.size(), bad);
        s.PutFile(kCfgPath, xml);
        Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start()) << section;
        EXPECT_TRUE(p.startBarrier.Passed()) << section;
        EXPECT_TRUE(p.startBarrier.Faults().empty()) << section;
        EXPECT_FALSE(p.Starting) << section;
        EXPECT_TRUE(p.frmMain->Visible()) << section;
        // The skipped section's own value is not applied; the other one is.
        EXPECT_EQ(p.frmMain->Collapsed, std::string(section) != "Options") << section;
        const auto& general = p.frmAdvSettings->generalPage->Controls();
        // The checkbox is checked by default, so it stays checked only when GeneralConfig was
        // skipped; otherwise the stored FALSE clears it.
        EXPECT_EQ(general.chkHintBalloons->Checked(), std::string(section) == "GeneralConfig") << section;
    }
}

TEST_F(BarrierTest, StartModesDecideHowTheToolbarAppears) {
    struct Case {
        const char* options;
        bool visible;
        bool collapsed;
        bool taskbarButton;
    };
    // Each case gives the stored start mode and the expected visibility, collapsed state and
    // taskbar button. Starting in the tray shows nothing and drops the taskbar button.
    const Case cases[] = {
        {"", true, false, true},  // the default: expanded
        {"    <rbtnStartCollapsed_Checked>TRUE</rbtnStartCollapsed_Checked>\r\n", true, true, true},
        {"    <rbtnStartInTray_Checked>TRUE</rbtnStartInTray_Checked>\r\n", false, true, false},
    };
    for (const auto& c : cases) {
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        s.PutFile(kCfgPath, ConfigWith("", c.options));
        // The heights the toolbar's window had each time it appeared: it appears once, at the start
        // mode's height, never as a strip that then opens.
        std::vector<int> appeared;
        // Records the height of every showing of the toolbar window and ignores other forms.
        h.OnFormWindowShown = [&](ui::Form& f) {
            if (std::string(f.ClassName()) == "TfrmMain") appeared.push_back(f.Height());
        };
        Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        // A visible start must show the toolbar exactly once, at 20 when collapsed or 190 when
        // expanded. A tray start must not show it at all.
        EXPECT_EQ(appeared, c.visible ? std::vector<int>{c.collapsed ? 20 : 190} : std::vector<int>{}) << c.options;
        EXPECT_EQ(p.frmMain->Visible(), c.visible) << c.options;
        EXPECT_EQ(p.frmMain->Collapsed, c.collapsed) << c.options;
        EXPECT_EQ(p.frmMain->TrayIcon->VisibleTaskBar, c.taskbarButton) << c.options;
        EXPECT_EQ(p.frmMain->Height(), c.collapsed ? 20 : 190) << c.options;
    }
}

TEST_F(BarrierTest, RunAtStartMinimisesOnlyWhenAskedTo) {
    struct Case {
        const char* general;
        const char* options;
        bool minimised;
    };
    const Case cases[] = {
        {"", "", false},  // "zephLoom Only" without "Minimize all"
        {"", "    <chkMinApplications_Checked>TRUE</chkMinApplications_Checked>\r\n", true},
        {"    <cmbRunAtStartup_ItemIndex>x</cmbRunAtStartup_ItemIndex>\r\n",
         "    <chkMinApplications_Checked>TRUE</chkMinApplications_Checked>\r\n", false},  // no item selected
    };
    for (const auto& c : cases) {
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        // The Notepad window's iconic flag tells whether the start minimised other applications.
        auto editor = s.AddWindow("Notepad", "notes.txt - Notepad", 0, {10, 10, 500, 400});
        s.PutFile(kCfgPath, ConfigWith(c.general, c.options));
        Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        EXPECT_EQ(s.Window(editor).iconic, c.minimised) << c.general << c.options;
    }
}

TEST_F(BarrierTest, HintsFollowTheStoredOption) {
    // Neither "no" nor "N" is TRUE. The checks expect both to be read as unchecked: hints off on
    // both forms, and chkNoTabControlOnMouse disabled.
    sim.PutFile(kCfgPath, ConfigWith("    <chkHintBalloons_Checked>no</chkHintBalloons_Checked>\r\n"
                                     "    <chkMouseControl_Checked>N</chkMouseControl_Checked>\r\n",
                                     ""));
    Start();
    EXPECT_FALSE(prog->frmMain->ShowHint);
    EXPECT_FALSE(prog->frmAdvSettings->ShowHint);
    EXPECT_FALSE(prog->frmAdvSettings->generalPage->Controls().chkNoTabControlOnMouse->Enabled());
}

}  // namespace
