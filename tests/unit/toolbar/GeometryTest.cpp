// The toolbar window's look and place: borderless strip of fixed size in the screen's middle, the
// expanded body kept on the screen, collapse refused while the dialog or the menu is open, snapping.
#include <gtest/gtest.h>

#include <cstdlib>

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

TEST_F(GeometryTest, TheScaledContentsAreLaidOutInTheWindowsOwnSize) {
    for (int ppi : {120, 96}) {
        SCOPED_TRACE(ppi);
        prog.reset();
        sim.SetPixelsPerInch(ppi);
        auto& t = Start();
        EXPECT_EQ(t.Width(), 122);
        EXPECT_EQ(t.Height(), 190);
        EXPECT_EQ(t.pnlMain->Width(), 122);
        EXPECT_EQ(t.pnlMain->Height(), 190);
        // The head row in the middle of the collapsed strip, the pages below it.
        const int leftMargin = t.btnPopupMenu->Left();
        const int rightMargin = 122 - (t.btnTray->Left() + t.btnTray->Width());
        EXPECT_LE(std::abs(leftMargin - rightMargin), 1);
        EXPECT_LE(std::abs(20 - (t.btnHead->Top() * 2 + t.btnHead->Height())), 1);
        EXPECT_EQ(t.btnRestoreOriginalSettings->Left(), t.btnKiosk->Left());
        EXPECT_EQ(t.pctrlMain->Top(), 20);
        EXPECT_EQ(t.pctrlMain->Height(), 170);
        EXPECT_EQ(t.pctrlMain->Width(), 122);
        // The small buttons below both tabs, one under the other, inside the window.
        EXPECT_GE(t.btnConfigSets->Top(), t.pctrlMain->Top() + 2 * t.pctrlMain->TabWidth);
        EXPECT_EQ(t.btnHelp->Top(), t.btnConfigSets->Top() + t.btnConfigSets->Height());
        EXPECT_LE(t.btnShutdown->Top() + t.btnShutdown->Height(), 190);
    }
    // At the design's own resolution the layout is the design.
    prog.reset();
    sim.SetPixelsPerInch(120);
    auto& t = Start();
    EXPECT_EQ(t.btnPopupMenu->Left(), 3);
    EXPECT_EQ(t.btnHead->Top(), 2);
    EXPECT_EQ(t.btnIcons->Left(), 3);
    EXPECT_EQ(t.btnConfigSets->Top(), 123);
    EXPECT_EQ(t.btnShutdown->Top(), 171);
    EXPECT_EQ(t.pctrlMain->TabWidth, 49);
    // Scaled, the page's controls stand in its middle.
    prog.reset();
    sim.SetPixelsPerInch(96);
    auto& s = Start();
    EXPECT_EQ(s.pctrlMain->TabWidth, 39);
    const int pageWidth = 122 - s.tsMainControl->Left() - 2;
    EXPECT_LE(std::abs(s.btnIcons->Left() - (pageWidth - s.btnIcons->Left() - s.btnIcons->Width())), 1);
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
