// After the pointer has left the toolbar for the configured seconds it turns translucent and, with
// auto-collapse on, collapses; the pointer back over it makes it opaque. Hidden in the tray it runs no
// timers of its own.
#include <gtest/gtest.h>

#include "ToolbarFixture.h"

using zl::test::ToolbarFixture;

namespace {

struct IdleTest : ToolbarFixture {};

TEST_F(IdleTest, ThePointerAwayForTheConfiguredTimeFadesAndCollapsesByTheSettings) {
    struct Case {
        const char* what;
        bool autoCollapse;
        bool dialogOpen;
        int seconds;
        int transparency;
        int alpha;
        bool collapses;
    };
    const Case cases[] = {
        {"defaults", true, false, 5, 40, 215, true},
        {"auto-collapse off still fades", false, false, 5, 40, 215, false},
        {"two seconds, more transparency", true, false, 2, 100, 155, true},
        {"the dialog keeps it as it is", true, true, 5, 40, 255, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prog.reset();
        auto& t = Start();
        adv->generalPage->Controls().chkAutoCollapseTimer->SetChecked(c.autoCollapse);
        adv->generalPage->Controls().edtAutoCollapseTime->SetValue(c.seconds);
        adv->skinStylePage->Controls().trbAlphaBlend->SetPosition(c.transparency);
        if (c.dialogOpen) t.ShowConfig();
        PointerAway();
        host.Pump();
        EXPECT_TRUE(t.tAppIdle->Enabled());
        EXPECT_EQ(t.tAppIdle->Interval(), static_cast<std::uint32_t>(c.seconds) * 1000u);
        host.RunFor(static_cast<std::uint32_t>(c.seconds) * 1000u - 1);
        EXPECT_EQ(t.AlphaBlendValue(), 255);
        EXPECT_FALSE(t.Collapsed);
        host.RunFor(1);
        EXPECT_EQ(t.AlphaBlendValue(), c.alpha);
        EXPECT_EQ(t.Collapsed, c.collapses);
        EXPECT_EQ(t.Height(), c.collapses ? 20 : 190);
    }
}

TEST_F(IdleTest, ThePointerBackOverTheToolbarMakesItOpaqueAndStopsTheCountdown) {
    auto& t = Start();
    PointerAway();
    host.RunFor(5000);
    ASSERT_EQ(t.AlphaBlendValue(), 215);
    host.RunFor(3000);  // a second countdown starts at the next idle moment
    ASSERT_TRUE(t.tAppIdle->Enabled());
    sim.SetCursorPos({t.Left() + 5, t.Top() + 5});
    host.Pump();
    EXPECT_EQ(t.AlphaBlendValue(), 255);
    EXPECT_FALSE(t.tAppIdle->Enabled());
    host.RunFor(10000);
    EXPECT_EQ(t.AlphaBlendValue(), 255);
    EXPECT_EQ(t.Height(), 20);
}

TEST_F(IdleTest, OpeningTheMenuStopsAPendingCollapse) {
    auto& t = Start();
    PointerAway();
    host.RunFor(4000);
    ASSERT_TRUE(t.tAppIdle->Enabled());
    bool idleTimerInMenu = true;
    host.OnPopupMenu = [&](ui::PopupMenu&) { idleTimerInMenu = t.tAppIdle->Enabled(); };
    t.btnPopupMenu->UserMouseUp(Left());
    EXPECT_FALSE(idleTimerInMenu);
    // Back from the menu with the pointer still away, the countdown starts afresh.
    host.RunFor(4999);
    EXPECT_FALSE(t.Collapsed);
    host.RunFor(1);
    EXPECT_TRUE(t.Collapsed);
}

TEST_F(IdleTest, HiddenInTheTrayTheToolbarRunsNoTimersOfItsOwn) {
    auto& t = Start();
    PointerAway();
    host.Pump();
    ASSERT_TRUE(t.tAppIdle->Enabled());
    t.btnTray->UserMouseUp(Left());
    ASSERT_FALSE(t.Visible());
    // The desktop differs from the start from now on, and the tray's menu looked at it.
    sim.SetRegDword(platform::RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons", 1);
    t.TrayIcon->UserRightClick({1200, 790});
    host.RunFor(600000);
    EXPECT_FALSE(t.tAppIdle->Enabled());
    EXPECT_FALSE(t.tBtnHead->Enabled());
    EXPECT_FALSE(t.tBlinkRestorebtn->Enabled());
    // Shown again, the restore button blinks for the changed desktop.
    t.mnuToggleZephLoomClick();
    host.Pump();
    EXPECT_TRUE(t.tBlinkRestorebtn->Enabled());
}

}  // namespace
