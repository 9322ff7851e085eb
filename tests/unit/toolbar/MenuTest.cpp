// The popup menu and the tray icon, the toggle command, and the message hook that keeps the element
// pictures current and swallows Alt+F4 while the toolbar can be seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ToolbarFixture.h"

using platform::RegRoot;
using zl::test::ToolbarFixture;

namespace {

struct MenuTest : ToolbarFixture {
    void HideIconsBehindTheProgramsBack() {
        sim.SetRegDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons", 1);
    }
};

TEST_F(MenuTest, TheMenuHoldsItsItemsInOrderWithTheirPictures) {
    auto& t = Start();
    struct Item {
        const char* name;
        const char* caption;
        int image;
    };
    // The shortcut texts of the entry fields follow the element captions (default shortcuts for
    // the toolbar, Minimize All, Clean Desktop and Restore; none for the elements).
    const Item expected[] = {
        {"mnuToggleZephLoom", "Show/Hide zephLoom [Ctrl+Shift+T]", 13},
        {"mnuRestoreOriginalSettings", "Restore Original Desktop [Ctrl+Shift+R]", 11},
        {"", "-", -1},
        {"CleanDesktop", "Clean Desktop [Ctrl+Shift+D]", 14},
        {"ToggleMinimizeAll", "Minimize All [Ctrl+Shift+M]", 16},
        {"", "-", -1},
        {"pupHideIcons", "Icons [no HotKey]", 73},
        {"pupGadgets", "Gadgets [no HotKey]", 72},
        {"pupTaskbar", "Taskbar [no HotKey]", 73},
        {"pupBackground", "Background [no HotKey]", 73},
        {"", "-", -1},
        {"mnuSets", "Sets", 9},
        {"", "-", -1},
        {"Configuration", "Configuration", 12},
        {"", "-", -1},
        {"AboutZephloom1", "About zephLoom", 4},
        {"Help1", "Documentation", 15},
        {"", "-", -1},
        {"Exit1", "Exit Program", 10},
        {"ShutdownWindows1", "Sleep", 22},  // the caption of the chosen Exit Windows action
    };
    const auto& items = t.PopupMenu->Items;
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->Caption(), expected[i].caption);
        if (*expected[i].name) {
            EXPECT_EQ(items[i]->Name(), expected[i].name);
        }
        if (expected[i].image >= 0) {
            EXPECT_EQ(items[i]->ImageIndex, expected[i].image);
        }
    }
    std::vector<std::string> sets;
    for (auto* item : t.mnuSets->Items) sets.push_back(item->Caption());
    // The set items carry number, name and shortcut of the loaded sets (all unnamed, without shortcut here).
    EXPECT_EQ(sets, (std::vector<std::string>{"Set 1: ... []", "Set 2: ... []", "Set 3: ... []", "Set 4: ... []",
                                              "Set 5: ... []", "-", "Configure Sets"}));
    EXPECT_EQ(t.mnuConfigSets->ImageIndex, 12);
    EXPECT_EQ(t.PopupMenu->Images, ui::ImageListKind::Small10);
}

TEST_F(MenuTest, OpeningTheMenuMarksItOpenAndShowsTheElementsAsTheyAreNow) {
    auto& t = Start();
    HideIconsBehindTheProgramsBack();
    int tagInMenu = -1, iconsPicture = -1;
    host.OnPopupMenu = [&](ui::PopupMenu& menu) {
        EXPECT_EQ(&menu, t.PopupMenu);
        tagInMenu = menu.Tag;
        iconsPicture = t.pupHideIcons->ImageIndex;
    };
    t.btnPopupMenu->UserMouseUp(Left());
    EXPECT_EQ(host.PopupCount(), 1);
    EXPECT_EQ(tagInMenu, 1);
    EXPECT_EQ(iconsPicture, 72);
    EXPECT_EQ(t.PopupMenu->Tag, 0);

    // The tray icon opens the same menu, 300 ms after the right click; its double click toggles the
    // toolbar.
    EXPECT_EQ(t.TrayIcon->Menu, t.PopupMenu);
    t.TrayIcon->UserRightClick({1250, 790});
    host.RunFor(299);
    EXPECT_EQ(host.PopupCount(), 1);
    host.RunFor(1);
    EXPECT_EQ(host.PopupCount(), 2);
    host.RunFor(1000);
    EXPECT_EQ(host.PopupCount(), 2);  // once
    t.TrayIcon->UserDblClick();
    EXPECT_FALSE(t.Visible());
    t.TrayIcon->UserDblClick();
    EXPECT_TRUE(t.Visible());
}

TEST_F(MenuTest, ASecondClickOnTheTrayIconWhileItsMenuWaitsCancelsTheMenu) {
    auto& t = Start();
    struct Case {
        const char* second;
        std::function<void()> click;
        bool toggled;  // the second click is a double click, which runs its own command
    };
    const Case cases[] = {
        {"right click", [&] { t.TrayIcon->UserRightClick({1250, 790}); }, false},
        {"left click", [&] { t.TrayIcon->UserClick(); }, false},
        {"double click", [&] { t.TrayIcon->UserDblClick(); }, true},
    };
    for (const Case& c : cases) {
        const int before = host.PopupCount();
        const bool visible = t.Visible();
        t.TrayIcon->UserRightClick({1250, 790});
        host.RunFor(150);
        c.click();
        EXPECT_FALSE(t.TrayIcon->PopupPending()) << c.second;
        host.RunFor(1000);
        EXPECT_EQ(host.PopupCount(), before) << c.second;
        EXPECT_EQ(t.Visible(), c.toggled ? !visible : visible) << c.second;
    }
    // After a cancelled one, the next right click opens the menu again.
    t.TrayIcon->UserRightClick({1250, 790});
    host.RunFor(300);
    EXPECT_EQ(host.PopupCount(), 1);
}

TEST_F(MenuTest, TheIconsTaskbarOptionDecidesWhetherTheApplicationKeepsItsTaskbarButton) {
    auto& t = Start();
    for (const bool option : {true, false}) {
        app.ShowApplicationWindow(true);
        t.TrayIcon->VisibleTaskBar = option;
        t.TrayIcon->OptionsChanged();
        EXPECT_EQ(app.ApplicationWindowVisible(), option) << option;
    }
}

TEST_F(MenuTest, EveryMenuItemRunsItsCommand) {
    auto& t = Start();
    struct Case {
        ui::MenuItem* item;
        std::function<bool()> done;
    };
    int shutdowns = 0;
    t.btnShutdown->OnClick = [&] { ++shutdowns; };
    // Set 3, active, hides the icons.
    adv->frmstorSets->SetStoredValue("chkActivateSet2", std::int64_t{1});
    adv->frmstorSets->SetStoredValue("chkHideIconsSet2", std::int64_t{1});
    const Case cases[] = {
        {t.pupHideIcons, [&] { return !sim.IsVisible(listView); }},
        {t.pupHideIcons, [&] { return sim.IsVisible(listView); }},
        {t.pupTaskbar, [&] { return !sim.IsVisible(taskbar) && t.svc.elements.STATE_TASKBAR == 0; }},
        {t.mnuRestoreOriginalSettings, [&] { return sim.IsVisible(taskbar) && t.svc.elements.STATE_TASKBAR == 1; }},
        {t.ShutdownWindows1, [&] { return shutdowns == 1; }},
        {t.mnuSet[2], [&] { return !sim.IsVisible(listView) && sim.IsVisible(taskbar); }},
        {t.mnuToggleZephLoom, [&] { return !t.Visible(); }},
        {t.Configuration, [&] { return t.Visible() && adv->Visible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->Caption());
        c.item->UserClick();
        EXPECT_TRUE(c.done());
    }
}

TEST_F(MenuTest, TheToggleCommandHidesShowsOrBringsTheDialogsToolbarForward) {
    auto& t = Start();
    t.mnuToggleZephLoomClick();
    EXPECT_FALSE(t.Visible());

    // Shown again with the pointer on the head; with mouse-over control off it comes collapsed.
    adv->generalPage->Controls().chkMouseControl->SetChecked(false);
    PointerAway();
    const auto editor = sim.AddWindow("Notepad", "notes.txt", 0, {10, 10, 600, 400});
    sim.SetForeground(editor);
    t.mnuToggleZephLoomClick();
    EXPECT_TRUE(t.Visible());
    EXPECT_EQ(sim.CursorPos(), (platform::Point{t.Left() + 41, t.Top() + t.btnHead->Height()}));
    EXPECT_TRUE(t.Collapsed);
    EXPECT_EQ(sim.TopLevelWindows().front(), t.Handle());
    EXPECT_EQ(sim.Foreground(), t.Handle());  // on top and taking the keys, not only on top

    // With the dialog open the toolbar stays, expanded and on top, the dialog in front of it.
    t.btnAdvSettings->UserClick();
    t.chkStayOnTop->SetChecked(false);
    t.mnuToggleZephLoomClick();
    EXPECT_TRUE(t.Visible());
    EXPECT_FALSE(t.Collapsed);
    EXPECT_EQ(t.Style(), ui::FormStyle::StayOnTop);
    EXPECT_EQ(sim.TopLevelWindows()[0], adv->Handle());
    EXPECT_EQ(sim.TopLevelWindows()[1], t.Handle());
    EXPECT_EQ(sim.Foreground(), adv->Handle());
}

TEST_F(MenuTest, WhileTheToolbarCanBeSeenTheStateFollowsOutsideChangesAndAltF4IsSwallowed) {
    auto& t = Start();
    std::vector<unsigned> toolbar, dialog;
    t.OnWindowMessage = [&](const ui::Message& msg) {
        toolbar.push_back(msg.msg);
        return true;
    };
    adv->OnWindowMessage = [&](const ui::Message& msg) {
        dialog.push_back(msg.msg);
        return true;
    };
    auto post = [&](ui::Form& f, unsigned msg, std::uint64_t wp) {
        host.PostMessage({f.Handle(), msg, wp, 0});
        host.Pump();
    };
    HideIconsBehindTheProgramsBack();
    post(t, ui::kWmUser, 0);
    EXPECT_EQ(t.svc.elements.STATE_ICONS, 0);
    EXPECT_EQ(t.btnIcons->ImageIndex(), 72);
    EXPECT_TRUE(t.tBlinkRestorebtn->Enabled());
    EXPECT_EQ(toolbar, (std::vector<unsigned>{ui::kWmUser}));

    post(t, ui::kWmSysKeyDown, ui::kVkF4);
    post(*adv, ui::kWmSysKeyDown, ui::kVkF4);
    post(t, ui::kWmSysKeyDown, 0x41);  // Alt+A goes through
    EXPECT_EQ(toolbar, (std::vector<unsigned>{ui::kWmUser, ui::kWmSysKeyDown}));
    EXPECT_TRUE(dialog.empty());
    EXPECT_TRUE(t.Visible());

    // Entirely covered, the toolbar keeps Alt+F4 from no window; the state still follows the change
    // (it is read when the change is reported, not when a message comes).
    const auto cover = sim.AddWindow("Notepad", "cover", 0, {0, 0, kW, kH});
    post(t, ui::kWmSysKeyDown, ui::kVkF4);
    EXPECT_EQ(toolbar.back(), ui::kWmSysKeyDown);
    EXPECT_EQ(toolbar.size(), 3u);
    sim.SetRegDword(RegRoot::CurrentUser, zl::desktop::kExplorerAdvancedKey, "HideIcons", 0);
    host.Pump();
    EXPECT_EQ(t.svc.elements.STATE_ICONS, 1);
    EXPECT_FALSE(t.tBlinkRestorebtn->Enabled());
    sim.RemoveWindow(cover);
}

}  // namespace
