// The dialog's frame: the navigation tree and the pages it shows, the node pictures, the translated
// node texts, the pointer targets, the Enter key on the Clean Desktop options, and a layout in which
// every control lies inside its window at the designed and at a smaller screen resolution.
#include <string>
#include <vector>

#include "AdvSettingsTest.h"

using zl::TfrmAdvSettings;
using zl::test::AdvSettingsFile;

namespace {

using AdvSettingsNavigationTest = zl::test::AdvSettingsTest;

// The tree holds seven pages at level 0 and the five set nodes at level 1 under the Sets node. An
// empty stored name shows as "..." just like a missing one.
TEST_F(AdvSettingsNavigationTest, TheTreeHoldsTheSevenPagesAndTheFiveNamedSets) {
    Start(AdvSettingsFile("", "    <btnNameSet0>Work</btnNameSet0>\r\n    <btnNameSet3></btnNameSet3>\r\n"));
    const auto& nodes = dlg->treeAdvConfig->Nodes();
    const std::vector<std::pair<std::string, int>> expected = {
        {"General Settings", 0}, {"Hotkeys", 0},    {"Language", 0},      {"Sets Configuration", 0},
        {"Set1: Work", 1},       {"Set2: ...", 1},  {"Set3: ...", 1},     {"Set4: ...", 1},
        {"Set5: ...", 1},        {"Skin Style", 0}, {"Clean Desktop", 0}, {"Volume Control", 0}};
    // ASSERT stops the test before the indexed loop could read past the end of the nodes.
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].Text, expected[i].first) << i;
        EXPECT_EQ(nodes[i].Level, expected[i].second) << i;
        EXPECT_TRUE(nodes[i].Expanded) << i;
        // Only the Sets node has a picture, the expanded one (76). The other nodes have none and
        // show 74 when selected.
        if (i == 3) {
            EXPECT_EQ(nodes[i].ImageIndex, 76);  // expanded at creation
        } else {
            EXPECT_EQ(nodes[i].ImageIndex, -1) << i;
            EXPECT_EQ(nodes[i].SelectedIndex, 74) << i;
        }
    }
    EXPECT_EQ(dlg->treeAdvConfig->Selected(), 0);
    EXPECT_EQ(dlg->treeAdvConfig->Images, ui::ImageListKind::Small10);
    EXPECT_FALSE(dlg->treeAdvConfig->ShowLines);
    EXPECT_FALSE(dlg->treeAdvConfig->ShowButtons);
    EXPECT_EQ(dlg->treeAdvConfig->Indent, 10);
    // The page tabs are hidden, because the tree does the navigation, and each header repeats its
    // page's caption.
    for (std::size_t i = 0; i < dlg->pages.size(); ++i) {
        EXPECT_FALSE(dlg->pages[i]->TabVisible);
        EXPECT_EQ(dlg->headers[i]->Caption(), dlg->pages[i]->Caption());
        EXPECT_EQ(dlg->headers[i]->BackColor(), 0xF0CAA6u);  // sky blue
    }
    EXPECT_EQ(dlg->headers[6]->Name(), "pnlVolumeControl");
}

TEST_F(AdvSettingsNavigationTest, SelectingANodeShowsItsPageTheSetItStandsForAndTheToolbarsPage) {
    Start();
    auto& tabs = SetsTabs();
    // Each entry records the sets tab that was selected when the sets page loaded.
    std::vector<int> loaded;  // the sets tab each load of the sets page found selected
    dlg->setsPage->OnSetShown = [&](int) { loaded.push_back(tabs.TabIndex()); };
    Open();
    struct Case {
        int node;
        int page;
        int setsTab;
        int toolbarPage;
    };
    // Each row is node, page, sets tab and toolbar page. Nodes 4 to 8 all open page 3, on sets
    // tabs 0 to 4. The Sets nodes turn the toolbar to page 1 and every other node turns it to page
    // 2. Node 0 comes last so that leaving the Sets page is checked too.
    const Case cases[] = {
        {1, 1, 0, 2}, {2, 2, 0, 2}, {3, 3, 0, 1},  {4, 3, 0, 1},  {5, 3, 1, 1},  {6, 3, 2, 1},
        {7, 3, 3, 1}, {8, 3, 4, 1}, {9, 4, 0, 2},  {10, 5, 0, 2}, {11, 6, 0, 2}, {0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        loaded.clear();
        dlg->treeAdvConfig->SetSelected(c.node);
        EXPECT_EQ(dlg->pctrlAdvConfig->ActivePageIndex(), c.page) << c.node;
        EXPECT_EQ(tabs.TabIndex(), c.setsTab) << c.node;
        // Each selection loads the sets page exactly once, after its tab has been switched.
        EXPECT_EQ(loaded, std::vector<int>{c.setsTab}) << c.node;
        EXPECT_EQ(main->pctrlMain->ActivePageIndex(), c.toolbarPage) << c.node;
    }
}

TEST_F(AdvSettingsNavigationTest, WhileTheDialogIsHiddenANodeOnlyChoosesThePage) {
    Start();
    int loads = 0;
    dlg->setsPage->OnSetShown = [&](int) { ++loads; };
    main->pctrlMain->SetActivePageIndex(0);
    // With the dialog hidden, node 10 opens page 5 without loading the sets page or turning the
    // toolbar's page.
    dlg->treeAdvConfig->SetSelected(10);
    EXPECT_EQ(dlg->pctrlAdvConfig->ActivePageIndex(), 5);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(main->pctrlMain->ActivePageIndex(), 0);
}

TEST_F(AdvSettingsNavigationTest, ClicksExpandAndDoubleClicksCollapseWithTheMatchingPicture) {
    Start();
    Open();
    auto& tree = *dlg->treeAdvConfig;
    auto& sets = tree.Nodes()[3];

    tree.SetSelected(3);
    // A click on a node that is already expanded leaves it expanded.
    tree.UserClick();  // already expanded: stays so
    EXPECT_TRUE(sets.Expanded);
    // A double click collapses the node and sets both of its pictures to 75. A click later expands
    // it and sets them to 76.
    tree.OnDblClick();
    EXPECT_FALSE(sets.Expanded);
    EXPECT_EQ(sets.ImageIndex, 75);
    EXPECT_EQ(sets.SelectedIndex, 75);
    tree.UserClick();
    EXPECT_TRUE(sets.Expanded);
    EXPECT_EQ(sets.ImageIndex, 76);
    EXPECT_EQ(sets.SelectedIndex, 76);

    // A node without children has nothing to open or close.
    tree.SetSelected(1);
    // The leaf node stays expanded after a double click and a click.
    tree.OnDblClick();
    tree.UserClick();
    EXPECT_TRUE(tree.Nodes()[1].Expanded);

    // Collapsing the whole tree moves the selection off a hidden set node to its parent.
    tree.SetSelected(6);
    dlg->btnCollapse->UserPress();
    EXPECT_EQ(sets.ImageIndex, 75);
    EXPECT_EQ(tree.Selected(), 3);
    EXPECT_EQ(dlg->ActiveControl, &tree);
    // Expanding the whole tree also selects node 0 and opens its page.
    dlg->btnExpand->UserPress();
    EXPECT_EQ(sets.ImageIndex, 76);
    EXPECT_TRUE(sets.Expanded);
    EXPECT_EQ(tree.Selected(), 0);
    EXPECT_EQ(dlg->pctrlAdvConfig->ActivePageIndex(), 0);
}

TEST_F(AdvSettingsNavigationTest, TranslatedPageCaptionsBecomeTheNodeTextsAndSetNodesKeepTheirs) {
    Start(AdvSettingsFile("", "    <btnNameSet2>Settings: evening</btnNameSet2>\r\n"));
    // The seven captions are given in page order.
    const char* german[] = {"Allgemeine Einstellungen", "Tastenkürzel", "Sprache", "Set-Konfiguration",
                            "Oberfläche", "Desktop aufräumen", "Lautstärke"};
    for (std::size_t i = 0; i < dlg->pages.size(); ++i) dlg->pages[i]->SetCaption(german[i]);
    // Rebuilding the tree takes the page nodes' texts from the captions. The set nodes keep "SetN:
    // name", even when the name has a colon in it.
    dlg->HandleTreeView(*dlg->treeAdvConfig);
    const auto& nodes = dlg->treeAdvConfig->Nodes();
    EXPECT_EQ(nodes[3].Text, "Set-Konfiguration");
    EXPECT_EQ(nodes[6].Text, "Set3: Settings: evening");
    EXPECT_EQ(nodes[9].Text, "Oberfläche");
    EXPECT_EQ(nodes[11].Text, "Lautstärke");
    // The page of a node is found by its caption, in any case.
    Open();
    // Only ASCII letters change case here, since the "ä" is lowercase in both texts.
    dlg->pages[5]->SetCaption("DESKTOP AUFRäUMEN");
    dlg->treeAdvConfig->SetSelected(10);
    EXPECT_EQ(dlg->pctrlAdvConfig->ActivePageIndex(), 5);

    struct Case {
        const char* text;
        bool setNode;
    };
    // Only "Set", a digit and a colon start a set node text. "Set 1: x" with a space does not, and
    // neither does "Set-Konfiguration".
    for (const Case c : {Case{"Set1: ...", true}, Case{"Set5: a:b", true}, Case{"Sets Configuration", false},
                         Case{"Set-Konfiguration", false}, Case{"Hotkeys", false}, Case{"Set 1: x", false}})
        EXPECT_EQ(TfrmAdvSettings::IsSetNodeText(c.text), c.setNode) << c.text;
}

TEST_F(AdvSettingsNavigationTest, ThePointerGoesToTheHeadTheActiveBoxOrTheAboutWindow) {
    Start();
    Open();
    auto& active = SetActiveBox();
    prog->frmAbout->SetBounds(300, 200, 480, 360);
    struct Case {
        int target;
        platform::Point at;
    };
    // There are targets for 0, 2 and 3. Target 1 leaves the pointer where it was, as checked at
    // the end.
    const Case cases[] = {
        {0, {main->Left() + 41, main->Top() + main->btnHead->Height()}},  // 122 / 3 rounds to 41
        {2, {dlg->Left() + dlg->treeAdvConfig->Width() + active.Left() + 20, dlg->Top() + 110}},
        // The about box's design point (360, 210), scaled as the box is on this 96-dpi screen.
        {3, {300 + 288, 200 + 168}},
    };
    for (const Case& c : cases) {
        sim.SetCursorPos({1, 1});
        sim.SetForeground(0);
        dlg->PointCursorAt(c.target);
        EXPECT_EQ(sim.CursorPos(), c.at) << c.target;
        // The window the pointer goes to takes the keys; the about window is not showing here.
        const platform::WindowId front[] = {main->Handle(), 0, dlg->Handle(), 0};
        EXPECT_EQ(sim.Foreground(), front[c.target]) << c.target;
    }
    sim.SetCursorPos({1, 1});
    dlg->PointCursorAt(1);
    EXPECT_EQ(sim.CursorPos(), (platform::Point{1, 1}));
}

// Every control lies inside its parent, and the visible controls of the frame and of the two pages
// laid out here do not overlap one another.
void ExpectTidyLayout(const ui::Form& form, const std::vector<const ui::Control*>& parents, int clientW, int clientH) {
    // Edges may touch the parent's bounds, so a control exactly as large as its parent still
    // counts as inside.
    auto inside = [](const ui::Control& c, int w, int h) {
        return c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= w && c.Top() + c.Height() <= h;
    };
    for (const ui::Control* parent : parents) {
        // A null parent stands for the form itself, measured by the client size passed in.
        const int w = parent ? parent->Width() : clientW;
        const int h = parent ? parent->Height() : clientH;
        const auto kids = form.ChildrenOf(parent);
        for (const ui::Control* c : kids) {
            // Tab sheets are skipped, because they fill the page control and would overlap one
            // another.
            if (!c->Visible() || dynamic_cast<const ui::TabSheet*>(c)) continue;
            EXPECT_TRUE(inside(*c, w, h)) << c->Name() << " at " << c->Left() << "," << c->Top() << " "
                                          << c->Width() << "x" << c->Height() << " in " << w << "x" << h;
            for (const ui::Control* o : kids) {
                if (o == c || !o->Visible() || dynamic_cast<const ui::TabSheet*>(o)) continue;
                // Two boxes are apart when one lies wholly to the left of, right of, above or
                // below the other. A shared edge counts as apart.
                const bool apart = c->Left() + c->Width() <= o->Left() || o->Left() + o->Width() <= c->Left() ||
                                   c->Top() + c->Height() <= o->Top() || o->Top() + o->Height() <= c->Top();
                EXPECT_TRUE(apart) << c->Name() << " overlaps " << o->Name();
            }
        }
    }
}

TEST_F(AdvSettingsNavigationTest, TheWindowIsATopmostToolWindowAndItsControlsFitAtEachResolution) {
    struct Case {
        int ppi;
        int width;
    };
    // The dialog is 543 wide at 120 pixels per inch and 434 at 96, and 415 high at both.
    for (const Case c : {Case{120, 543}, Case{96, 434}}) {
        SCOPED_TRACE(c.ppi);
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        s.SetPixelsPerInch(c.ppi);
        s.PutFile(zl::test::kAdvCfgPath, AdvSettingsFile());
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        auto& d = *p.frmAdvSettings;
        EXPECT_EQ(d.Caption(), "zephLoom Advanced Configuration");
        EXPECT_EQ(d.Border, ui::BorderStyle::ToolWindow);
        EXPECT_EQ(d.Style(), ui::FormStyle::StayOnTop);
        EXPECT_TRUE(d.AlphaBlend);
        EXPECT_EQ(d.Height(), 415);
        EXPECT_EQ(d.Width(), c.width);
        // The header font is 16 at 120 ppi and scales with rounding: at 96 ppi, (1536 + 60) / 120
        // = 13.
        EXPECT_EQ(d.headers[0]->FontHeight(), (16 * c.ppi + 60) / 120);
        // The relaunch box, normally hidden, is shown so that its place in the layout is checked
        // as well.
        d.generalPage->ShowRestartOption(true);
        const auto& cleanDesktop = d.cleanDesktopPage->Controls();
        ExpectTidyLayout(d,
                         {nullptr, d.tsGeneralSettings, d.tsCleanDesktop, cleanDesktop.grpCleanDesktopHotKey,
                          cleanDesktop.grpCleanDesktopFunctions},
                         d.Width(), d.Height());
        // The buttons sit below the tree and the pages.
        EXPECT_GE(d.btnSave->Top(), d.pctrlAdvConfig->Top() + d.pctrlAdvConfig->Height());
        // Help lines up with the left edge of the pages and Save with their right edge.
        EXPECT_EQ(d.btnHelp->Left(), d.pctrlAdvConfig->Left());
        EXPECT_EQ(d.btnSave->Left() + d.btnSave->Width(), d.pctrlAdvConfig->Left() + d.pctrlAdvConfig->Width());
        // The pages' contents fit the pages' area.
        for (const auto* page : {d.tsGeneralSettings, d.tsCleanDesktop}) {
            for (const ui::Control* k : d.ChildrenOf(page)) {
                if (!k->Visible()) continue;
                // The contents are measured against the page control's size, so nothing runs past
                // the area where the pages show.
                EXPECT_LE(k->Top() + k->Height(), d.pctrlAdvConfig->Height()) << k->Name();
                EXPECT_LE(k->Left() + k->Width(), d.pctrlAdvConfig->Width()) << k->Name();
            }
        }
    }
}

}  // namespace
