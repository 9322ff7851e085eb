// The taskbar with the Start button, its edge, the work area, the notification area sweep and doTaskbar.
#include <gtest/gtest.h>

#include "DesktopFixture.h"

using namespace zl::desktop;
using platform::Rect;
using zl::test::DesktopFixture;

namespace {

using TaskbarTest = DesktopFixture;

// Each case sets the screen and then the tray window's rectangle. A bar spanning a whole screen
// side gets that edge, a bar that is short of an edge or floating gets kEdgeNone, and no tray
// window at all gives kEdgeNone.
TEST_F(TaskbarTest, TheEdgeFollowsTheRulesInTheirOrder) {
    struct Case {
        int w, h;
        std::optional<Rect> taskbar;
        int edge;
    };
    // The 2560 x 800 case checks that a narrow left strip still counts as left on a very wide
    // screen. The 1921 x 1081 case shows that halves are integer divisions: 1081 / 2 = 540, so a
    // 540-high bar at the top still counts as top.
    const Case cases[] = {
        {1920, 1080, Rect{0, 1040, 1920, 1080}, kEdgeBottom},
        {1920, 1080, Rect{0, 0, 1920, 40}, kEdgeTop},
        {1920, 1080, Rect{0, 0, 60, 1080}, kEdgeLeft},
        {1920, 1080, Rect{1860, 0, 1920, 1080}, kEdgeRight},
        {2560, 800, Rect{0, 0, 60, 800}, kEdgeLeft},          // a screen more than twice as wide as high
        {1920, 1080, Rect{0, 1040, 1900, 1080}, kEdgeNone},   // at the bottom, but short of the right edge
        {1920, 1080, Rect{500, 300, 700, 700}, kEdgeNone},    // floating in the middle
        {1921, 1081, Rect{0, 0, 1921, 540}, kEdgeTop},        // halves are truncated: 540 <= 1081 / 2
        {1920, 1080, std::nullopt, kEdgeNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        sim.SetScreen(c.w, c.h);
        if (c.taskbar) {
            sim.Window(taskbar).rect = *c.taskbar;
        } else {
            sim.RemoveWindow(taskbar);
        }
        // The same simulator serves as both sources the function reads.
        EXPECT_EQ(GetTaskbarEdge(sim, sim), c.edge);
    }
}

// Hiding disables and then hides the tray window, hides the Start button and sets the work area to
// the full 1280 x 800 screen. Showing reverses the first three steps but leaves the work area to
// the shell.
TEST_F(TaskbarTest, HidingDisablesAndHidesTaskbarAndStartThenTakesTheWholeScreen) {
    SetTaskbarHidden(os(), true);
    const std::vector<std::string> hidden = {"EnableWindow Shell_TrayWnd 0", "ShowWindow Shell_TrayWnd 0",
                                             "ShowWindow Button 0", "SetWorkArea 0,0,1280,800 2"};
    EXPECT_EQ(sim.Journal(), hidden);
    EXPECT_FALSE(IsTaskbarVisible(sim));

    // The work area is narrowed first, so a work-area write on show would show up in the journal;
    // none does.
    sim.SetWorkAreaRect({0, 0, 1280, 700});
    sim.ClearJournal();
    SetTaskbarHidden(os(), false);
    const std::vector<std::string> shown = {"EnableWindow Shell_TrayWnd 1", "ShowWindow Shell_TrayWnd 5",
                                            "ShowWindow Button 5"};
    EXPECT_EQ(sim.Journal(), shown);  // the work area is left to the shell
    EXPECT_TRUE(IsTaskbarVisible(sim));

    // What is missing is skipped; the rest still happens.
    sim.RemoveWindow(taskbar);
    sim.ClearJournal();
    SetTaskbarHidden(os(), true);
    // Without the tray window only the Start button and work-area steps remain.
    const std::vector<std::string> withoutTaskbar = {"ShowWindow Button 0", "SetWorkArea 0,0,1280,800 2"};
    EXPECT_EQ(sim.Journal(), withoutTaskbar);
    EXPECT_FALSE(IsTaskbarVisible(sim));
}

// With a single monitor, two secondary tray windows stay visible. Once three monitors are set,
// they are hidden and disabled along with the primary and come back enabled on show.
TEST_F(TaskbarTest, SecondaryTaskbarsFollowThePrimaryOnlyWithMoreThanOneMonitor) {
    auto second = sim.AddWindow("Shell_SecondaryTrayWnd", "", 0, {1280, 760, 2560, 800});
    auto third = sim.AddWindow("Shell_SecondaryTrayWnd", "", 0, {2560, 760, 3840, 800});
    SetTaskbarHidden(os(), true);
    EXPECT_TRUE(sim.IsVisible(second) && sim.IsVisible(third));

    // Three side-by-side monitors of 1280 x 800 each.
    sim.SetMonitors({{0, 0, 1280, 800}, {1280, 0, 2560, 800}, {2560, 0, 3840, 800}});
    SetTaskbarHidden(os(), true);
    for (auto w : {second, third}) {
        EXPECT_FALSE(sim.IsVisible(w));
        EXPECT_FALSE(sim.IsEnabled(w));
    }
    SetTaskbarHidden(os(), false);
    for (auto w : {second, third}) {
        EXPECT_TRUE(sim.IsVisible(w));
        EXPECT_TRUE(sim.IsEnabled(w));
    }
}

// The work area is the full 1280 x 800 screen minus the strip on the taskbar's edge; for example,
// a 40-high bottom bar gives 0,0,1280,760. A tray window with a title, or no tray window, leaves
// the whole screen.
TEST_F(TaskbarTest, TheWorkAreaExcludesTheTaskbarsStrip) {
    struct Case {
        std::optional<Rect> taskbar;
        std::string title;
        std::string area;
    };
    const Case cases[] = {
        {Rect{0, 760, 1280, 800}, "", "0,0,1280,760"},
        {Rect{0, 0, 1280, 40}, "", "0,40,1280,800"},
        {Rect{0, 0, 60, 800}, "", "60,0,1280,800"},
        {Rect{1220, 0, 1280, 800}, "", "0,0,1220,800"},
        {Rect{0, 760, 1280, 800}, "Taskbar", "0,0,1280,800"},  // only a taskbar without a title counts
        {std::nullopt, "", "0,0,1280,800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        if (c.taskbar) {
            sim.Window(taskbar).rect = *c.taskbar;
            sim.SetTitle(taskbar, c.title);
        } else {
            sim.RemoveWindow(taskbar);
        }
        sim.ClearJournal();
        SetWorkAreaExcludingTaskbar(sim, sim, sim);
        EXPECT_EQ(sim.Journal(), std::vector<std::string>{"SetWorkArea " + c.area + " 2"});
    }
}

TEST_F(TaskbarTest, TheTraySweepVisitsEveryIconCellOfTheNotificationArea) {
    struct Case {
        platform::PixelSize icon;
        std::vector<std::pair<int, int>> points;
    };
    // The icon bar's client area is 150 x 40.
    const Case cases[] = {
        {{16, 16}, {{8, 8},   {24, 8},   {40, 8},   {56, 8},   {72, 8},   {88, 8},   {104, 8},  {120, 8},
                    {136, 8}, {8, 24},   {24, 24},  {40, 24},  {56, 24},  {72, 24},  {88, 24},  {104, 24},
                    {120, 24}, {136, 24}}},
        // Rows start at half the width and advance by the height; columns the other way round.
        {{40, 30}, {{15, 20}, {55, 20}, {95, 20}, {135, 20}}},
        {{0, 16}, {}},
    };
    // On the 150 x 40 area, 16 x 16 icons give x = 8, 24, ..., 136 (the next, 152, is past 150)
    // and y = 8, 24, which makes 18 points. 40 x 30 icons give x = 15, 55, 95, 135 and one row at
    // y = 20. A zero width sends nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.icon.cx << "x" << c.icon.cy);
        sim.SetSmallIconSize(c.icon);
        sim.ClearSentMessages();
        RefreshTrayIcons(sim, sim);
        std::vector<std::pair<int, int>> got;
        for (const auto& m : sim.SentMessages()) {
            EXPECT_EQ(m.window, trayIcons);
            EXPECT_EQ(m.msg, platform::kWmMouseMove);
            EXPECT_EQ(m.wParam, 0u);
            // Each mouse-move lParam carries x in its low 16 bits and y in its high 16 bits.
            got.emplace_back(static_cast<int>(m.lParam & 0xFFFF), static_cast<int>((m.lParam >> 16) & 0xFFFF));
        }
        EXPECT_EQ(got, c.points);
    }
    // Without the notification area nothing is sent.
    sim.SetSmallIconSize({16, 16});
    // Removing the pager window is enough to stop the sweep.
    sim.RemoveWindow(pager);
    sim.ClearSentMessages();
    RefreshTrayIcons(sim, sim);
    EXPECT_TRUE(sim.SentMessages().empty());
}

// Only bit 0 of the app bar state decides auto-hide: 1 and 3 mean auto-hide, 0 and 2 do not.
TEST_F(TaskbarTest, AutoHideIsTheAppBarStatesFirstBit) {
    for (auto [abs, autoHide] : {std::pair{0u, false}, {1u, true}, {2u, false}, {3u, true}}) {
        sim.SetAppBarState(abs);
        EXPECT_EQ(IsTaskbarAutoHide(sim), autoHide) << abs;
    }
}

// ---------------- doTaskbar ----------------

struct DoTaskbarTest : DesktopFixture {
    zl::TfrmMain* m = nullptr;
    void SetUp() override { m = &StartProgram(); }
};

// Hiding turns off the tray button and its menu item but keeps the taskbar button enabled, so the
// taskbar can be brought back from the toolbar.
TEST_F(DoTaskbarTest, HidingSwitchesTheTrayCommandsOffAndShowingOn) {
    m->Show();
    m->svc.elements.doTaskbar(zl::zlacHide);
    EXPECT_EQ(m->svc.elements.STATE_TASKBAR, 0);
    EXPECT_FALSE(sim.IsVisible(taskbar));
    EXPECT_FALSE(m->btnTray->Enabled());
    EXPECT_FALSE(m->mnuToggleZephLoom->Enabled);
    EXPECT_TRUE(m->btnTaskbar->Enabled());

    // The toggle follows the state field, not the window: another program showing the taskbar changes nothing.
    sim.Window(taskbar).visible = true;
    m->svc.elements.doTaskbar(zl::zlacToggle);
    EXPECT_EQ(m->svc.elements.STATE_TASKBAR, 1);
    EXPECT_TRUE(m->btnTray->Enabled());
    EXPECT_TRUE(m->mnuToggleZephLoom->Enabled);

    // Applied even when the taskbar already is as asked.
    sim.ClearJournal();
    // After the toggle STATE_TASKBAR is already 1, yet the show command still reaches the window;
    // the next toggle then goes to 0.
    m->svc.elements.doTaskbar(zl::zlacShow);
    EXPECT_TRUE(Journaled("ShowWindow Shell_TrayWnd 5"));
    m->svc.elements.doTaskbar(zl::zlacToggle);
    EXPECT_EQ(m->svc.elements.STATE_TASKBAR, 0);
}

// Hiding the taskbar while the toolbar is hidden shows the toolbar collapsed to kCollapsedHeight.
// If chkNoForceShowzephLoom is ticked, the toolbar stays hidden at its expanded height.
TEST_F(DoTaskbarTest, AHiddenToolbarIsShownCollapsedUnlessTheUserSaidNot) {
    for (bool noForceShow : {false, true}) {
        SCOPED_TRACE(noForceShow ? "do not force" : "force");
        prog->frmAdvSettings->generalPage->Controls().chkNoForceShowzephLoom->SetChecked(noForceShow);
        m->Hide();
        // Each case starts hidden and expanded, so the test measures the effect of doTaskbar
        // alone.
        m->SetBounds(m->Left(), m->Top(), zl::TfrmMain::kWidth, zl::TfrmMain::kExpandedHeight);
        m->Collapsed = false;
        m->svc.elements.doTaskbar(zl::zlacHide);
        EXPECT_EQ(m->Visible(), !noForceShow);
        EXPECT_EQ(m->Collapsed, !noForceShow);
        EXPECT_EQ(m->Height(), noForceShow ? zl::TfrmMain::kExpandedHeight : zl::TfrmMain::kCollapsedHeight);
    }
}

}  // namespace
