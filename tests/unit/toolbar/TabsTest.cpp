// Which page the toolbar shows: the tab rule's four modes, the user's choice remembered, and the tab
// switch when the pointer rests on a tab.
#include <gtest/gtest.h>

#include "ToolbarFixture.h"

using zl::test::ToolbarFixture;

namespace {

// Each of the five sets is read from adv's frmstorSets under "chkActivateSet" plus its zero-based
// index, so the case text "set 5" is index 4 and key "chkActivateSet4".
struct TabsTest : ToolbarFixture {
    void SetActiveValue(int index, std::int64_t value) {
        adv->frmstorSets->SetStoredValue("chkActivateSet" + std::to_string(index), value);
    }
    // A point on the tab of page `tab` (the tabs stand down the left edge).
    platform::Point OnTab(int tab) const {
        // Turns a tab number into screen coordinates by adding the form's, the panel's and the
        // page control's offsets. The tabs are stacked down the left edge, so each tab is TabWidth
        // tall and TabHeight wide. For example, tab 1 with a TabWidth of 20 lands 30 below the
        // page control's top, half a TabHeight in from its left.
        const auto& pc = *m->pctrlMain;
        return {m->Left() + m->pnlMain->Left() + pc.Left() + pc.TabHeight / 2,
                m->Top() + m->pnlMain->Top() + pc.Top() + tab * pc.TabWidth + pc.TabWidth / 2};
    }
};

// As the case names spell out, startWithTab is 0 for the Control tab, 1 for the Sets tab, 2 for
// the last selected tab and 3 for automatic. In automatic mode the Sets page (1) comes up when
// some set holds a nonzero value, and the Control page (0) comes up otherwise.
TEST_F(TabsTest, TheTabRulePicksThePageByTheSetting) {
    struct Case {
        const char* what;
        int startWithTab;
        int lastSelected;
        int activeSet;  // -1: none
        int page;
        std::int64_t activeValue = 1;  // what the active set holds; anything but 0 counts as active
    };
    // The last two cases show that "active" means nonzero, not 1. A set holding 2 or -1 still
    // selects page 1.
    const Case cases[] = {
        {"Control Tab", 0, 1, 2, 0},
        {"Sets Tab", 1, 0, -1, 1},
        {"Last Selected Tab: Sets", 2, 1, -1, 1},
        {"Last Selected Tab: Control", 2, 0, 2, 0},
        {"Select Automatic without an active set", 3, 1, -1, 0},
        {"Select Automatic with set 5 active", 3, 0, 4, 1},
        {"Select Automatic with set 2 holding 2", 3, 0, 1, 1, 2},
        {"Select Automatic with set 3 holding -1 (unreadable text)", 3, 0, 2, 1, -1},
    };
    auto& t = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        adv->generalPage->Controls().cmbStartWithTab->SetItemIndex(c.startWithTab);
        t.LastSelectedTab = c.lastSelected;
        // All five sets are rewritten in every case, so an active set left over from an earlier
        // case cannot decide a later one.
        for (int i = 0; i < 5; ++i) SetActiveValue(i, i == c.activeSet ? c.activeValue : 0);
        // Page 2 is never an expected result, so starting from it proves that SetMainTabIndex
        // really moved the page.
        t.pctrlMain->SetActivePageIndex(2);
        t.SetMainTabIndex();
        EXPECT_EQ(t.pctrlMain->ActivePageIndex(), c.page);
    }
    // A hidden toolbar keeps its page.
    t.Hide();
    // Page 2 is again a page the rule would not choose, so it staying there shows that the rule
    // was skipped.
    t.pctrlMain->SetActivePageIndex(2);
    t.SetMainTabIndex();
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 2);
}

TEST_F(TabsTest, TheUsersTabIsRememberedExceptWhileTheDialogShows) {
    auto& t = Start();
    // A user's pick updates the field and is also written to frmstorConfiguration under
    // "LastSelectedTab".
    t.pctrlMain->UserSelectTab(1);
    EXPECT_EQ(t.LastSelectedTab, 1);
    EXPECT_EQ(t.frmstorConfiguration->StoredInt("LastSelectedTab"), 1);

    // btnAdvSettings opens the adv dialog. While that dialog is visible, a tab pick must change
    // neither the field nor the stored value.
    t.btnAdvSettings->UserClick();
    ASSERT_TRUE(adv->Visible());
    t.pctrlMain->UserSelectTab(0);
    EXPECT_EQ(t.LastSelectedTab, 1);
    EXPECT_EQ(t.frmstorConfiguration->StoredInt("LastSelectedTab"), 1);
}

TEST_F(TabsTest, RestingOnATabSwitchesToItOnlyWithMouseOverControlAndTabSwitchingAllowed) {
    struct Case {
        const char* what;
        bool mouseControl;
        bool noTabSwitching;
        bool switches;
    };
    // With these defaults the switch stays off. Only mouse-over control on together with tab
    // switching allowed makes resting on a tab switch pages.
    const Case cases[] = {
        {"defaults: no tab switching", true, true, false},
        {"tab switching allowed", true, false, true},
        {"mouse-over control off", false, false, false},
    };
    auto& t = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        adv->generalPage->Controls().chkMouseControl->SetChecked(c.mouseControl);
        adv->generalPage->Controls().chkNoTabControlOnMouse->SetChecked(c.noTabSwitching);
        // The page and LastSelectedTab are reset to 0 in every case, so a switch made in an
        // earlier case cannot pass for this case's switch.
        t.pctrlMain->SetActivePageIndex(0);
        t.LastSelectedTab = 0;
        sim.SetCursorPos(OnTab(1));
        // This check confirms the pointer really is on tab 1, so a missing switch cannot be blamed
        // on the geometry.
        ASSERT_EQ(t.pctrlMain->TabAt(sim.CursorPos()), 1);
        // A switch is made as one simulated click at the pointer, so the click count rises by
        // exactly one when the page changes.
        const int clicks = sim.MouseClicks();
        t.pctrlMain->UserTabEnter(1);
        EXPECT_EQ(t.pctrlMain->ActivePageIndex(), c.switches ? 1 : 0);
        EXPECT_EQ(sim.MouseClicks(), clicks + (c.switches ? 1 : 0));
        EXPECT_EQ(t.LastSelectedTab, c.switches ? 1 : 0);
    }
    // The pointer moved on during the short wait: no click lands where it is now.
    adv->generalPage->Controls().chkMouseControl->SetChecked(true);
    adv->generalPage->Controls().chkNoTabControlOnMouse->SetChecked(false);
    t.pctrlMain->SetActivePageIndex(0);
    // This is the same far-off point that PointerAway uses, well away from tab 1.
    sim.SetCursorPos({5, 5});
    const int clicks = sim.MouseClicks();
    t.pctrlMain->UserTabEnter(1);
    EXPECT_EQ(sim.MouseClicks(), clicks);
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 0);
}

}  // namespace
