// Failures during the start: a step of the three windows' creation that fails is logged (never a silent
// end of the process) and the start ends with the desktop given back and nothing saved; a value that
// cannot be read while the toolbar takes its snapshot is logged and the start goes on.
#include <gtest/gtest.h>

#include <string>

#include "desktop/DesktopFixture.h"
#include "platform/Error.h"

using platform::RegRoot;

namespace {

struct StartupFailureTest : zl::test::DesktopFixture {
    const std::string log = "C:\\Users\\user\\zephLoom.error.log";
    const std::string cfg = zl::test::SettingsPath(sim);
    StartupFailureTest() { sim.PutDirectory("C:\\Users\\user"); }
    std::string Log() const { return sim.FileContent(log).value_or("<no log>"); }
};

struct Step {
    const char* name;
    bool afterSnapshot;  // the toolbar's creation, with its snapshot of the desktop, ran before it
};

const Step kSteps[] = {
    {"toolbar window", false}, {"toolbar creation", false}, {"dialog window", true},
    {"dialog creation", true}, {"about window", true},      {"about creation", true},
};

struct CreationSteps : StartupFailureTest, testing::WithParamInterface<Step> {};

TEST_P(CreationSteps, AFailingStepIsLoggedAndTheStartEndsWithTheDesktopGivenBack) {
    const Step step = GetParam();
    const std::string settings = sim.FileContent(cfg).value_or("");
    sim.PutFile(log, "the previous run's failure\r\n");
    prog = std::make_unique<zl::Program>(sim.AsPlatform(), app);
    prog->CreationProbe = [&](const std::string& name) {
        if (name != step.name) return;
        // What a step may have done to the desktop before it failed (a set applied at the start
        // hides the taskbar and the Start button).
        if (step.afterSnapshot) zl::desktop::SetTaskbarHidden(os(), true);
        throw platform::RegistryError("Invalid data type for 'ShowGadgets'");
    };

    EXPECT_FALSE(prog->Start());
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(prog->frmMain, nullptr);
    EXPECT_EQ(prog->frmAdvSettings, nullptr);
    EXPECT_EQ(prog->frmAbout, nullptr);
    EXPECT_FALSE(app.OnException) << "no handler of a window that is gone";

    const std::string text = Log();
    EXPECT_NE(text.find("Invalid data type for 'ShowGadgets'\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("the previous run's failure"), std::string::npos) << text;
    EXPECT_TRUE(app.UnhandledFailures().empty());

    EXPECT_TRUE(sim.IsVisible(taskbar) && sim.IsEnabled(taskbar));
    EXPECT_TRUE(sim.IsVisible(start));
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_EQ(sim.FileContent(cfg), settings) << "a half-made start saves nothing";
}

INSTANTIATE_TEST_SUITE_P(Start, CreationSteps, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<Step>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// "ShowGadgets" of the wrong type is read at every start: it is logged, the gadgets count as not
// running, and the program starts as usual.
TEST_F(StartupFailureTest, AValueTheSnapshotCannotReadIsLoggedAndTheStartGoesOn) {
    InstallSidebar(false);
    sim.SetRegString(RegRoot::CurrentUser, zl::desktop::kSidebarSettingsKey, "ShowGadgets", "yes");
    sim.SetRegDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons", 1);
    zl::desktop::SetDesktopIconsVisible(os(), false);
    prog = std::make_unique<zl::Program>(sim.AsPlatform(), app);
    ASSERT_TRUE(prog->Start());
    auto& m = *prog->frmMain;
    EXPECT_TRUE(prog->startBarrier.Passed());
    EXPECT_TRUE(m.Visible());
    EXPECT_TRUE(sim.IsVisible(listView)) << "the other elements are still taken";
    EXPECT_FALSE(m.svc.elements.IsSidebarRunningAtStart);
    EXPECT_EQ(m.svc.elements.STATE_TASKBAR, 1);
    EXPECT_NE(Log().find("Invalid data type for 'ShowGadgets'\r\n"), std::string::npos) << Log();
}

}  // namespace
