// The toolbar's commands: Clean Desktop by its five options, the configuration button's two clicks,
// "Advanced" and the configuration mode, the about box, autostart and the skin's pictures.
#include <gtest/gtest.h>

#include "ToolbarFixture.h"

using platform::RegRoot;
using zl::test::ToolbarFixture;

namespace {

struct CommandsTest : ToolbarFixture {};

TEST_F(CommandsTest, CleanDesktopActsByItsFiveOptions) {
    // `icons`, `gadgets` and `taskbar` are the expected element states after the command; a state
    // of 1 matches the element being visible.
    struct Case {
        const char* what;
        bool allOff;
        bool iconsHiddenBefore;
        bool taskbarHiddenBefore;
        int icons, gadgets, taskbar;
        bool minimised;
    };
    const Case cases[] = {
        // Defaults: icons, gadgets and taskbar go, the windows are minimised, the background stays.
        {"defaults", false, false, false, 0, 0, 0, true},
        // All off: icons and gadgets are left as they are, background and taskbar are shown.
        {"all off", true, true, true, 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a fresh program with a visible taskbar and the sidebar installed. An
        // editor window is added so that minimising shows.
        prog.reset();
        sim.Window(taskbar).visible = true;
        InstallSidebar(true);
        auto& t = Start();
        const auto editor = sim.AddWindow("Notepad", "notes.txt - Notepad", 0, {100, 100, 500, 400});
        // Clears all five option boxes on the dialog's page.
        if (c.allOff) {
            const auto& page = adv->cleanDesktopPage->Controls();
            for (auto* chk : {page.chkClrDskHideIcons, page.chkClrDskHideGadgets, page.chkClrDskMinimizeAll,
                              page.chkClnDskHideWallpaper, page.chkClnDskHideTaskbar})
                chk->SetChecked(false);
        }
        // Icons and taskbar are hidden first, so "all off" can show the command leaving the icons
        // hidden but showing the taskbar.
        if (c.iconsHiddenBefore) t.svc.elements.doIcons(zl::zlacHide);
        if (c.taskbarHiddenBefore) t.svc.elements.doTaskbar(zl::zlacHide);
        // Cleared so the wallpaper check sees only calls made by the command.
        sim.ClearJournal();

        t.btnCleanDesktop->UserMouseUp(Left());
        EXPECT_EQ(t.svc.elements.STATE_ICONS, c.icons);
        EXPECT_EQ(sim.IsVisible(listView), c.icons == 1);
        EXPECT_EQ(t.svc.elements.STATE_GADGETS, c.gadgets);
        EXPECT_EQ(t.svc.elements.STATE_TASKBAR, c.taskbar);
        EXPECT_EQ(sim.IsVisible(taskbar), c.taskbar == 1);
        EXPECT_EQ(sim.IsIconic(editor), c.minimised);
        // The background is shown either way, and nothing rewrote the untouched wallpaper.
        EXPECT_EQ(t.svc.elements.STATE_BACKGROUND, 1);
        EXPECT_TRUE(JournalOf({"SetDeskWallpaper"}).empty());
        // After the command, the button is usable again and the cursor is back to default.
        EXPECT_TRUE(t.btnCleanDesktop->Enabled());
        EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
        // Removed so the next case starts without it.
        sim.RemoveWindow(editor);
    }
}

TEST_F(CommandsTest, CleanDesktopThatFailsLeavesItsButtonUsable) {
    auto& t = Start();
    InstallFences(std::nullopt);
    // A broken value under the Fences key makes the icons step fail.
    sim.SetRegString(RegRoot::CurrentUser, zl::desktop::kFencesSettingsKey, "QuickHideActive", "broken");
    t.CleanDesktop->UserClick();
    // The icons' failure ended the command before the taskbar.
    EXPECT_TRUE(sim.IsVisible(taskbar));
    EXPECT_TRUE(t.btnCleanDesktop->Enabled());
    EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
}

TEST_F(CommandsTest, TheConfigurationButtonOpensTheDialogOnItsSecondClick) {
    auto& t = Start();
    // The first click only switches the toolbar to page 2; the second opens the dialog.
    t.btnConfigSets->UserClick();
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 2);
    EXPECT_FALSE(adv->Visible());
    t.btnConfigSets->UserClick();
    EXPECT_TRUE(adv->Visible());
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 2);
    // With the dialog open it stays on the small page and brings the dialog forward.
    t.pctrlMain->SetActivePageIndex(0);
    t.btnConfigSets->UserClick();
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 2);
    EXPECT_EQ(sim.TopLevelWindows().front(), adv->Handle());
}

TEST_F(CommandsTest, AdvancedWithShiftRevealsTheRelaunchOption) {
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        prog.reset();
        auto& t = Start();
        // Shift must be down at the click. It is released afterwards so the next start sees it up.
        sim.SetKeyDown(platform::kVkShift, shift);
        t.btnAdvSettings->UserClick();
        EXPECT_TRUE(adv->Visible());
        EXPECT_EQ(adv->generalPage->Controls().chkRestartOnError->Visible(), shift);
        sim.SetKeyDown(platform::kVkShift, false);
    }
}

TEST_F(CommandsTest, TheDialogOpensBesideTheToolbarOnTheScreen) {
    struct Case {
        int left, top;
        bool right;   // the dialog to the toolbar's right
        bool lifted;  // moved up to end at the screen's bottom
    };
    for (const Case& c : {Case{100, 100, true, false}, Case{kW - 300, 100, false, false}, Case{100, 600, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
        prog.reset();
        auto& t = Start();
        t.SetBounds(c.left, c.top, t.Width(), t.Height());
        t.btnAdvSettings->UserClick();
        // For example, a toolbar at left 100 puts the dialog at 225 (100 + 122 + 3). Near the
        // right edge, the dialog ends 3 pixels left of the toolbar.
        EXPECT_EQ(adv->Left(), c.right ? c.left + 122 + 3 : c.left - 3 - adv->Width());
        // A toolbar low on the screen lifts the dialog so its bottom meets the screen's bottom at
        // `kH`; otherwise the top matches the toolbar's.
        EXPECT_EQ(adv->Top(), c.lifted ? kH - adv->Height() : c.top);
    }
}

TEST_F(CommandsTest, TheConfigurationModeLocksTheHeadRowAndItsEndRestoresIt) {
    auto& t = Start();
    // Collapsed, not on top and at opacity 150 before entering, so the mode is seen to expand the
    // toolbar, make it opaque and keep it on top.
    t.doCollapse();
    t.chkStayOnTop->SetChecked(false);
    t.SetAlphaBlendValue(150);
    t.btnAdvSettings->UserClick();
    EXPECT_TRUE(adv->Visible());
    EXPECT_FALSE(t.Collapsed);
    EXPECT_EQ(t.AlphaBlendValue(), 255);
    EXPECT_EQ(t.Style(), ui::FormStyle::StayOnTop);
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 2);
    EXPECT_EQ(adv->treeAdvConfig->Selected(), 0);
    EXPECT_EQ(adv->pctrlAdvConfig->ActivePageIndex(), 0);
    EXPECT_FALSE(t.btnTray->Enabled());
    EXPECT_FALSE(t.btnHead->Enabled());
    EXPECT_FALSE(t.btnRestoreOriginalSettings->Enabled());
    EXPECT_FALSE(t.mnuToggleZephLoom->Enabled);
    EXPECT_EQ(t.SavedSkinName, prog->Skins.SkinName());
    EXPECT_TRUE(t.SavedTrayEnabled);
    // Clicking "Advanced" again only brings the open dialog forward, with the keys.
    sim.SetForeground(t.Handle());
    t.btnAdvSettings->UserClick();
    EXPECT_EQ(sim.TopLevelWindows().front(), adv->Handle());
    EXPECT_EQ(sim.Foreground(), adv->Handle());

    // The dialog is left at 120 and hidden; ending the mode must make it opaque again.
    adv->SetAlphaBlendValue(120);
    adv->Hide();
    // The hints that carry shortcut texts are made anew.
    t.btnCleanDesktop->SetHint("stale");
    t.EndConfigMode();
    EXPECT_EQ(t.btnCleanDesktop->Hint(), "Apply 'Clean Desktop' function[Ctrl+Shift+D]");
    EXPECT_TRUE(t.btnTray->Enabled());
    EXPECT_TRUE(t.mnuToggleZephLoom->Enabled);
    EXPECT_TRUE(t.btnHead->Enabled());
    EXPECT_TRUE(t.btnRestoreOriginalSettings->Enabled());
    EXPECT_EQ(adv->AlphaBlendValue(), 255);
    EXPECT_EQ(t.Style(), ui::FormStyle::Normal);
    EXPECT_EQ(sim.CursorPos(), (platform::Point{t.Left() + 41, t.Top() + t.btnHead->Height()}));
    EXPECT_EQ(sim.Foreground(), t.Handle());
    EXPECT_FALSE(app.ApplicationWindowVisible());
}

TEST_F(CommandsTest, TheTrayButtonKeepsTheStateItHadBeforeTheConfigurationMode) {
    auto& t = Start();
    // With the taskbar hidden, the tray button starts disabled, and ending the mode must restore
    // that state rather than enabling it.
    t.svc.elements.doTaskbar(zl::zlacHide);  // without a taskbar the tray is out of reach: the button is off
    ASSERT_FALSE(t.btnTray->Enabled());
    t.ConfigurationClick();
    adv->Hide();
    t.EndConfigMode();
    EXPECT_FALSE(t.btnTray->Enabled());
    EXPECT_FALSE(t.mnuToggleZephLoom->Enabled);
}

TEST_F(CommandsTest, ConfigureSetsOpensTheDialogOnSet1AndTheToolbarOnItsSetsTab) {
    auto& t = Start();
    // Releasing the mouse on the tray button opens its menu, where the configure-sets item is
    // clicked.
    t.btnTray->UserMouseUp(Left());
    t.mnuConfigSets->UserClick();
    EXPECT_TRUE(t.Visible());
    EXPECT_FALSE(t.Collapsed);
    EXPECT_TRUE(adv->Visible());
    EXPECT_EQ(adv->treeAdvConfig->Selected(), 4);
    EXPECT_EQ(t.pctrlMain->ActivePageIndex(), 1);
}

TEST_F(CommandsTest, TheAboutBoxIsModalAndDimsAnOpenDialog) {
    auto& t = Start();
    t.btnAdvSettings->UserClick();
    bool toolbarEnabled = true, dialogEnabled = true;
    int dialogAlpha = 0;
    // Runs while the about box is modal and records the state of both windows at that moment, for
    // the checks after the click.
    host.OnModal = [&](ui::Form& f) {
        EXPECT_EQ(&f, about);
        EXPECT_TRUE(about->Visible());
        toolbarEnabled = t.Enabled();
        dialogEnabled = adv->Enabled();
        dialogAlpha = adv->AlphaBlendValue();
    };
    t.btnInfo->UserClick();
    EXPECT_EQ(host.ModalCount(), 1);
    EXPECT_FALSE(toolbarEnabled);
    EXPECT_FALSE(dialogEnabled);
    EXPECT_EQ(dialogAlpha, 100);
    EXPECT_FALSE(about->Visible());
    EXPECT_TRUE(t.Enabled());
    EXPECT_TRUE(adv->Enabled());
    EXPECT_EQ(adv->AlphaBlendValue(), 255);
    // The about box is centred horizontally: (kW - width) / 2.
    EXPECT_EQ(about->Left(), (kW - about->Width()) / 2);

    // The menu item opens the same modal box a second time.
    t.AboutZephloom1->UserClick();
    EXPECT_EQ(host.ModalCount(), 2);
}

TEST_F(CommandsTest, AutostartFollowsTheBoxAndIsStoredWithTheAboutWindow) {
    // The Run key exists before start-up, so autostart can write its value there.
    sim.CreateRegKey(RegRoot::CurrentUser, zl::desktop::kRunKey);
    auto& t = Start();
    t.chkAutoStart->UserClick();
    // The value is the executable's path in quotes. Unchecking deletes the value, and the about
    // window's storage follows the box both times.
    EXPECT_EQ(sim.ReadString(RegRoot::CurrentUser, zl::desktop::kRunKey, "zephLoom"),
              "\"" + sim.ExecutablePath() + "\"");
    EXPECT_EQ(about->frmstorAbout->StoredBool("Autostart"), true);
    t.chkAutoStart->UserClick();
    EXPECT_FALSE(sim.ValueExists(RegRoot::CurrentUser, zl::desktop::kRunKey, "zephLoom"));
    EXPECT_EQ(about->frmstorAbout->StoredBool("Autostart"), false);
}

TEST_F(CommandsTest, TheButtonsShowThePicturesOfTheSkinsRow) {
    struct Case {
        const char* skin;
        int menu, head, headHot, autoControl, autoControlHot, cleanHot;
    };
    auto& t = Start();
    // Each row gives the skin's picture indices for the menu, head, auto-control and clean-desktop
    // buttons. The rows are applied through the engine directly, not through the dialog.
    for (const Case& c : {Case{"XPLuna", 3, 1, 0, 6, 6, 14}, Case{"Aluminium", 39, 3, 2, 42, 42, 50},
                          Case{"LikeiOS4", 39, 3, 0, 42, 6, 14}}) {
        SCOPED_TRACE(c.skin);
        prog->Skins.SetSkin(c.skin);
        EXPECT_EQ(t.btnPopupMenu->ImageIndex(), c.menu);
        EXPECT_EQ(t.btnHead->ImageIndex(), c.head);
        EXPECT_EQ(t.btnHead->HotImageIndex(), c.headHot);
        EXPECT_EQ(t.btnAutoControl->ImageIndex(), c.autoControl);
        EXPECT_EQ(t.btnAutoControl->HotImageIndex(), c.autoControlHot);
        EXPECT_EQ(t.btnCleanDesktop->HotImageIndex(), c.cleanHot);
    }
}

}  // namespace
