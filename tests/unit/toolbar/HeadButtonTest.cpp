// The head button on virtual time: a press released within 200 ms toggles, a longer one does not; a
// drag moves the window (and toggles too when it was quick); a click that collapsed the toolbar keeps
// mouse-over from opening it until the pointer has been away.
#include <gtest/gtest.h>

#include <algorithm>

#include "ToolbarFixture.h"

using zl::test::ToolbarFixture;

namespace {

struct HeadButtonTest : ToolbarFixture {};

TEST_F(HeadButtonTest, OnlyAPressReleasedWithin200MillisecondsToggles) {
    struct Case {
        std::uint32_t holdMs;
        bool toggles;
    };
    auto& t = Start();
    PointerOnHead();
    for (const Case& c : {Case{0, true}, Case{150, true}, Case{199, true}, Case{200, false}, Case{250, false},
                          Case{2000, false}}) {
        SCOPED_TRACE(c.holdMs);
        const bool wasCollapsed = t.Collapsed;
        HeadClick(c.holdMs);
        EXPECT_EQ(t.Collapsed, c.toggles ? !wasCollapsed : wasCollapsed);
        EXPECT_EQ(t.Height(), t.Collapsed ? 20 : 190);
        EXPECT_FALSE(t.tBtnHead->Enabled());
        // The head's hint stays away while the button is pressed, and comes back over the panel.
        EXPECT_EQ(t.btnHead->Hint(), "");
        t.pnlMain->UserMouseEnter();
        EXPECT_EQ(t.btnHead->Hint(), "Click short to Expand/Collapse zephLoom or click, hold and drag to move it.");
    }
}

TEST_F(HeadButtonTest, ADragMovesTheWindowAndAQuickOneTogglesItToo) {
    struct Case {
        std::uint32_t dragMs;
        bool toggles;
    };
    auto& t = Start();
    PointerOnHead();
    for (const Case& c : {Case{60, true}, Case{400, false}}) {
        SCOPED_TRACE(c.dragMs);
        const bool wasCollapsed = t.Collapsed;
        const int left = t.Left(), top = t.Top();
        // The move loop: the window follows the pointer while timers keep ticking; the view reports
        // where the window went.
        sim.OnSystemMove = [&](platform::WindowId w) {
            EXPECT_EQ(w, t.Handle());
            EXPECT_EQ(host.LastCursor(), ui::Cursor::Drag);
            host.RunFor(c.dragMs);
            t.SetBounds(left - 40, top - 30, t.Width(), t.Height());
        };
        const int moves = sim.SystemMoves();
        t.btnHead->UserMouseDown(Left(true));
        t.btnHead->UserMouseMove(Left(true, 14, 9));
        EXPECT_EQ(sim.SystemMoves(), moves + 1);
        EXPECT_EQ(t.Left(), left - 40);
        EXPECT_EQ(t.HeadTop, top - 30);
        EXPECT_EQ(t.Collapsed, c.toggles ? !wasCollapsed : wasCollapsed);
        t.btnHead->UserMouseLeave();
        EXPECT_EQ(host.LastCursor(), ui::Cursor::Default);
    }
    // A move with no button held is only a move of the pointer, and a "move" to where the button was
    // pressed moves nothing: the click stays a click.
    const int moves = sim.SystemMoves();
    const bool wasCollapsed = t.Collapsed;
    t.btnHead->UserMouseMove(Left(false, 30, 9));
    t.btnHead->UserMouseDown(Left(true));
    t.btnHead->UserMouseMove(Left(true));
    t.btnHead->UserMouseUp(Left());
    EXPECT_EQ(sim.SystemMoves(), moves);
    EXPECT_NE(t.Collapsed, wasCollapsed);
}

TEST_F(HeadButtonTest, AHeadClickThatCollapsedKeepsMouseOverFromReopeningUntilThePointerLeft) {
    auto& t = Start();
    PointerOnHead();
    HeadClick(50);
    ASSERT_TRUE(t.Collapsed);
    EXPECT_TRUE(t.HeadClickCollapsed);

    t.btnHead->UserMouseEnter();
    host.Pump();  // an idle moment with the pointer still on the head keeps the latch
    t.btnTray->UserMouseEnter();
    EXPECT_TRUE(t.Collapsed);
    EXPECT_TRUE(t.HeadClickCollapsed);

    PointerAway();
    host.Pump();
    EXPECT_FALSE(t.HeadClickCollapsed);
    PointerOnHead();
    t.btnHead->UserMouseEnter();
    EXPECT_FALSE(t.Collapsed);
    EXPECT_EQ(t.Height(), 190);
}

TEST_F(HeadButtonTest, MouseOverExpandsOnlyACollapsedToolbarUnderThePointerWithMouseOverControlOn) {
    struct Case {
        const char* what;
        bool mouseControl;
        bool pointerInside;
        bool expands;
    };
    const Case cases[] = {
        {"all conditions hold", true, true, true},
        {"mouse-over control off", false, true, false},
        {"pointer outside the window", true, false, false},
    };
    auto& t = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        adv->generalPage->Controls().chkMouseControl->SetChecked(c.mouseControl);
        t.doCollapse();
        t.HeadClickCollapsed = false;
        if (c.pointerInside) {
            PointerOnHead();
        } else {
            PointerAway();
        }
        for (ui::Button* b : {t.btnPopupMenu, t.btnHead, t.btnAutoControl, t.btnTray}) {
            t.doCollapse();
            b->UserMouseEnter();
            EXPECT_EQ(!t.Collapsed, c.expands) << b->Name();
        }
    }
}

}  // namespace
