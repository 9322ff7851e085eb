// The toolbar window's look and place: borderless strip of fixed size in the screen's middle, the
// expanded body kept on the screen, collapse refused while the dialog or the menu is open, snapping.
#include <gtest/gtest.h>

#include "ToolbarFixture.h"

using zl::test::ToolbarFixture;

namespace {

struct GeometryTest : ToolbarFixture {};

TEST_F(GeometryTest, TheToolbarStartsExpandedInTheScreensMiddleAsABorderlessTopmostWindow) {
    auto& t = Start();
    EXPECT_TRUE(t.Visible());
    EXPECT_FALSE(t.Collapsed);
    EXPECT_EQ(t.Width(), 122);
    EXPECT_EQ(t.Height(), 190);
    // Centred as the collapsed strip it is created as; the body hangs below the head.
    EXPECT_EQ(t.Left(), (kW - 122) / 2);
    EXPECT_EQ(t.Top(), (kH - 20) / 2);
    EXPECT_EQ(t.HeadTop, t.Top());
    EXPECT_EQ(t.Border, ui::BorderStyle::None);
    EXPECT_TRUE(t.DropShadow);
    EXPECT_TRUE(t.AlphaBlend);
    EXPECT_EQ(t.AlphaBlendValue(), 255);
    EXPECT_TRUE(t.ScreenSnap);
    EXPECT_EQ(t.SnapBuffer, 10);
    EXPECT_EQ(t.Style(), ui::FormStyle::StayOnTop);
    EXPECT_EQ(sim.ExStyle(t.Handle()) & platform::kWsExTopmost, platform::kWsExTopmost);
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 0);
    EXPECT_TRUE(host.TrayShown());
    EXPECT_EQ(host.TrayHint(), "zephLoom utility");
    EXPECT_NE(app.Images, nullptr);
}

TEST_F(GeometryTest, ExpandingNearTheBottomStaysOnTheScreenAndCollapsingReturnsToTheStripsTop) {
    struct Case {
        int stripTop;
        int expandedTop;
    };
    auto& t = Start();
    for (const Case& c : {Case{100, 100}, Case{kH - 190, kH - 190}, Case{700, kH - 190}, Case{kH - 20, kH - 190}}) {
        SCOPED_TRACE(c.stripTop);
        t.HeadTop = c.stripTop;
        t.doCollapse();
        ASSERT_EQ(t.Top(), c.stripTop);
        ASSERT_EQ(t.Height(), 20);
        t.doExpand();
        EXPECT_EQ(t.Top(), c.expandedTop);
        EXPECT_EQ(t.Height(), 190);
        EXPECT_FALSE(t.Collapsed);
        // A second expansion (a command that expands an open toolbar) keeps the strip's top.
        t.doExpand();
        t.doCollapse();
        EXPECT_EQ(t.Top(), c.stripTop);
        EXPECT_TRUE(t.Collapsed);
    }
}

TEST_F(GeometryTest, CollapseIsRefusedWhileTheDialogShowsOrTheMenuIsOpen) {
    auto& t = Start();
    adv->Show();
    t.doCollapse();
    EXPECT_EQ(t.Height(), 190);
    EXPECT_FALSE(t.Collapsed);
    adv->Hide();

    int heightInMenu = 0;
    host.OnPopupMenu = [&](ui::PopupMenu&) {
        t.doCollapse();
        heightInMenu = t.Height();
    };
    t.PopupMenu->Popup({700, 500});
    EXPECT_EQ(heightInMenu, 190);

    t.doCollapse();
    EXPECT_EQ(t.Height(), 20);
    EXPECT_TRUE(t.Collapsed);
}

TEST(ScreenSnap, AWindowCloserThanTheBufferSnapsToTheNearestEdge) {
    const platform::Rect area{0, 0, 1280, 760};
    struct Case {
        platform::Rect moving;
        platform::Rect landed;
    };
    const Case cases[] = {
        {{9, 300, 131, 320}, {0, 300, 122, 320}},          // 9 px from the left edge
        {{10, 300, 132, 320}, {10, 300, 132, 320}},        // 10 px: too far
        {{-7, 300, 115, 320}, {0, 300, 122, 320}},         // partly off the screen
        {{1150, 3, 1272, 23}, {1158, 0, 1280, 20}},        // right and top at once
        {{500, 745, 622, 935}, {500, 745, 622, 935}},      // the bottom 175 px off: no edge near
        {{500, 565, 622, 755}, {500, 570, 622, 760}},      // bottom 5 px above the work area's end
        {{4, 2, 1276, 20}, {0, 0, 1272, 18}},              // both sides near: the nearer one wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moving.left << "," << c.moving.top);
        EXPECT_EQ(ui::SnapToEdges(c.moving, area, 10), c.landed);
    }
}

}  // namespace
