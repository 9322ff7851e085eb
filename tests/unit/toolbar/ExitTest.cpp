// The exit sequence, whichever way the toolbar closes: the desktop back as it was at start with icons and
// taskbar always visible, the slideshow backup removed, every section saved and the file written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ToolbarFixture.h"

using platform::RegRoot;
using zl::test::ToolbarFixture;

namespace {

struct ExitTest : ToolbarFixture {
    const std::string cfg = "C:\\Program Files\\zephLoom\\zephLoomCfg.xml";
    const std::string bak = std::string(kSlideshow) + ".bak";
};

struct CloseWay {
    const char* what;
    std::function<void(zl::TfrmMain&)> close;
};

const CloseWay kCloseWays[] = {
    {"menu item Exit Program", [](zl::TfrmMain& t) { t.Exit1->UserClick(); }},
    // Windows ending the session closes the window the same way.
    {"the system's close", [](zl::TfrmMain& t) { t.Close(); }},
    {"hidden in the tray", [](zl::TfrmMain& t) {
         t.btnTray->UserMouseUp({});
         t.Close();
     }},
};

struct ExitWays : ExitTest, testing::WithParamInterface<int> {};

TEST_P(ExitWays, TheDesktopComesBackWithIconsAndTaskbarAndTheSettingsAreWritten) {
    const CloseWay& way = kCloseWays[GetParam()];
    SCOPED_TRACE(way.what);
    // Icons hidden before the start; the taskbar hidden and the colour changed while it runs.
    zl::desktop::SetDesktopIconsVisible(os(), false);
    sim.PutFile(kSlideshow, "[Slideshow]");
    auto& t = Start();
    ASSERT_TRUE(sim.Exists(bak));
    t.svc.elements.doTaskbar(zl::zlacHide);
    t.svc.elements.doIcons(zl::zlacHide);
    sim.SetSysColorValue(platform::kColorDesktop, 0x00112233);
    t.SetBounds(t.Left(), 345, t.Width(), t.Height());

    way.close(t);
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_EQ(sim.ReadDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons"), 0u);
    EXPECT_TRUE(sim.IsVisible(taskbar));
    EXPECT_TRUE(sim.IsEnabled(start) && sim.IsVisible(start));
    EXPECT_EQ(sim.SysColor(platform::kColorDesktop), 0x00A0B0C0u);
    EXPECT_FALSE(sim.Exists(bak));
    EXPECT_FALSE(app.OnIdle);
    EXPECT_FALSE(app.OnMessage);
    EXPECT_EQ(t.HeadTop, 345);
    const auto written = sim.FileContent(cfg);
    ASSERT_TRUE(written.has_value());
    for (const char* part : {"<frmTopPos>345</frmTopPos>", "<Options>", "<GeneralConfig>", "<Sets_Configuration>",
                             "<SkinConfig>", "<Setup>"})
        EXPECT_NE(written->find(part), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(Closing, ExitWays, testing::Range(0, static_cast<int>(std::size(kCloseWays))));

TEST_F(ExitTest, AFailingStepLeavesTheOthersToRunAndTheSettingsAreWritten) {
    auto& t = Start();
    t.svc.elements.doTaskbar(zl::zlacHide);
    // Fences' value turned unreadable: the icons' step fails.
    InstallFences(std::nullopt);
    sim.SetRegString(RegRoot::CurrentUser, zl::desktop::kFencesSettingsKey, "QuickHideActive", "broken");
    t.Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(sim.IsVisible(taskbar));
    EXPECT_TRUE(sim.FileContent(cfg).has_value());
}

TEST_F(ExitTest, ACloseArrivingWhileTheSequenceWaitsLetsItFinishOnce) {
    auto& t = Start();
    // A close that comes during the sequence's short wait, as the session's end may.
    ui::Timer& again = t.Make<ui::Timer>("tCloseAgain");
    again.SetInterval(100);
    again.OnTimer = [&] {
        again.SetEnabled(false);
        t.Close();
    };
    again.SetEnabled(true);
    sim.ClearJournal();
    t.Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(JournalOf({"SetSysColor"}).size(), 1u);
    EXPECT_TRUE(sim.FileContent(cfg).has_value());
}

}  // namespace
