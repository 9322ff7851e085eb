// The desktop state of the toolbar window: the start snapshot, the state mask read back after messages,
// the blinking restore button on virtual time, the restoration and the slideshow file.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "toolbar/ElementsView.h"

using namespace zl::desktop;
using platform::RegRoot;
using zl::test::DesktopFixture;

namespace {

// Fixture that adds the slideshow backup path, formed by appending ".bak" to kSlideshow; the
// restore tests copy this file back over kSlideshow.
struct StateTest : DesktopFixture {
    const std::string bak = std::string(kSlideshow) + ".bak";
};

// Icons hidden before StartProgram come back visible: the list view is shown, the hide flag reads
// 0 and STATE_ICONS is 1. So the start undoes a hidden-icons setting rather than recording it.
TEST_F(StateTest, IconsHiddenBeforeTheStartAreVisibleAfterIt) {
    SetDesktopIconsVisible(os(), false);
    auto& m = StartProgram();
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_EQ(GetHideIconsFlag(sim), 0);
    EXPECT_EQ(m.svc.elements.STATE_ICONS, 1);
    EXPECT_TRUE(m.btnIcons->Enabled());
    EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
}

// Each case starts a fresh program, so the start snapshot DSK_STATE_START is taken again. The
// masks imply the icons weigh 1, the gadgets 2 and the taskbar 4: 15 - 2 = 13 without gadgets and
// 15 - 4 = 11 with the taskbar hidden.
TEST_F(StateTest, TheSnapshotRecordsEveryElementAndItsGlyph) {
    struct Case {
        const char* what;
        bool taskbarVisible;
        bool sidebarRunning;
        int mask;
    };
    const Case cases[] = {
        {"everything shown", true, true, 15},
        {"no gadgets", true, false, 13},
        {"taskbar hidden", false, true, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping the program before reinstalling the sidebar makes StartProgram build a new one,
        // so no state carries over between cases.
        prog.reset();
        InstallSidebar(c.sidebarRunning);
        sim.Window(taskbar).visible = c.taskbarVisible;
        // Cleared before the start so that the journal check at the end sees only what the start
        // itself does.
        sim.ClearJournal();
        auto& m = StartProgram();
        EXPECT_EQ(m.svc.elements.DSK_STATE_START, c.mask);
        EXPECT_EQ(m.svc.elements.STATE_TASKBAR, c.taskbarVisible ? 1 : 0);
        EXPECT_EQ(m.svc.elements.IsSidebarRunningAtStart, c.sidebarRunning);
        // The taskbar glyph is 73 when the taskbar is shown and 72 when it is hidden, matching
        // ElementGlyph at the end of this file.
        EXPECT_EQ(m.btnTaskbar->ImageIndex(), c.taskbarVisible ? 73 : 72);
        EXPECT_EQ(m.pupTaskbar->ImageIndex, c.taskbarVisible ? 73 : 72);
        EXPECT_EQ(m.btnGadgets->ImageIndex(), c.sidebarRunning ? 73 : 72);
        // The colour selector takes the desktop colour read at the start, the same value the
        // restore later writes back.
        EXPECT_EQ(m.sColorSelect1->ColorValue(), 0x00A0B0C0u);
        EXPECT_EQ(m.imgBgColorSel->ImageIndex(), 4);
        // Taking the snapshot changes nothing on the desktop but the icons.
        EXPECT_TRUE(JournalOf({"SetSysColor", "SetDeskWallpaper", "Execute", "ShowWindow Shell_TrayWnd"}).empty());
    }
}

// Fixture with the toolbar shown and both secondary windows hidden, since the blink test shows
// that either of them being visible freezes the glyph.
struct BlinkTest : DesktopFixture {
    zl::TfrmMain* m = nullptr;
    void SetUp() override {
        InstallSidebar(true);
        m = &StartProgram();
        m->Show();
        prog->frmAbout->Hide();
        prog->frmAdvSettings->Hide();
    }
    // The restore button's current glyph, the one the blink timer swaps.
    int Glyph() const { return m->btnRestoreOriginalSettings->ImageIndex(); }
};

TEST_F(BlinkTest, HidingTheIconsMakesTheMask14AndTheRestoreButtonBlinksUntilTheyAreBack) {
    prog->Skins.SetSkin("XPLuna");  // a skin that shows the light pictures
    ASSERT_EQ(m->svc.elements.DSK_STATE_START, 15);
    // The mask is read back only by RefreshDesktopState, so each change below is followed by a
    // call to it before the state is checked.
    m->svc.elements.RefreshDesktopState();
    EXPECT_EQ(m->svc.elements.DSK_STATE, 15);
    EXPECT_FALSE(m->tBlinkRestorebtn->Enabled());

    // doIcons alone leaves the blink timer off; only the refresh compares DSK_STATE with the start
    // mask and starts the timer.
    m->svc.elements.doIcons(zl::zlacHide);
    EXPECT_FALSE(m->tBlinkRestorebtn->Enabled());  // the mask follows on the next processed message
    m->svc.elements.RefreshDesktopState();
    EXPECT_EQ(m->svc.elements.DSK_STATE, 14);
    // DSK_STATE_BEFORE keeps the previous reading, 15, while DSK_STATE drops by the icons' weight
    // of 1 to 14.
    EXPECT_EQ(m->svc.elements.DSK_STATE_BEFORE, 15);
    EXPECT_EQ(m->btnIcons->ImageIndex(), 72);
    EXPECT_EQ(m->pupHideIcons->ImageIndex, 72);
    EXPECT_TRUE(m->tBlinkRestorebtn->Enabled());

    // With the light pictures the glyph alternates every 1000 ms of virtual time, 11, 31, 11, 31,
    // and the hot glyph follows it.
    EXPECT_EQ(Glyph(), 11);
    host.RunFor(1000);
    EXPECT_EQ(Glyph(), 31);
    EXPECT_EQ(m->btnRestoreOriginalSettings->HotImageIndex(), 31);
    host.RunFor(1000);
    EXPECT_EQ(Glyph(), 11);
    host.RunFor(1000);
    EXPECT_EQ(Glyph(), 31);

    // The dialog or the about window keep the glyph as it is.
    prog->frmAdvSettings->Show();
    // 3000 ms with the settings window shown would be three ticks, yet the glyph stays at 31.
    host.RunFor(3000);
    EXPECT_EQ(Glyph(), 31);
    prog->frmAdvSettings->Hide();
    prog->frmAbout->Show();
    host.RunFor(3000);
    EXPECT_EQ(Glyph(), 31);
    prog->frmAbout->Hide();

    // Once the mask is back at the start value the timer stops and both glyphs are reset to 11, so
    // a later 3000 ms changes nothing.
    m->svc.elements.doIcons(zl::zlacShow);
    m->svc.elements.RefreshDesktopState();
    EXPECT_EQ(m->svc.elements.DSK_STATE, 15);
    EXPECT_FALSE(m->tBlinkRestorebtn->Enabled());
    EXPECT_EQ(Glyph(), 11);
    EXPECT_EQ(m->btnRestoreOriginalSettings->HotImageIndex(), 11);
    EXPECT_EQ(m->btnIcons->ImageIndex(), 73);
    host.RunFor(3000);
    EXPECT_EQ(Glyph(), 11);
}

// With the config sets button on glyph 48 the alternation runs between 31 and 47 instead of 31 and
// 11. The hide flag is set in the registry directly, and the refresh alone picks it up.
TEST_F(BlinkTest, TheDarkGlyphSetBlinksBetween47And31) {
    m->btnConfigSets->SetImageIndex(48);  // the dark set is in use
    sim.SetRegDword(RegRoot::CurrentUser, kExplorerAdvancedKey, "HideIcons", 1);
    m->svc.elements.RefreshDesktopState();
    host.RunFor(1000);
    EXPECT_EQ(Glyph(), 31);
    host.RunFor(1000);
    EXPECT_EQ(Glyph(), 47);
}

// Every element except the background is changed from outside, and the refresh reports each one:
// Fences counts as hidden icons, ShowGadgets 0 as gadgets off, and a hidden tray window as taskbar
// off.
TEST_F(BlinkTest, TheStateReadBackCoversIconsGadgetsAndTheTaskbarButNotTheBackground) {
    InstallFences(1);
    sim.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", 0);
    sim.ShowWindow(taskbar, platform::ShowCmd::Hide);  // by another program
    // Zeroed by hand because the refresh never reads the background. The field keeps whatever
    // value it holds, here 0, and its glyph follows that value.
    m->svc.elements.STATE_BACKGROUND = 0;  // never read back: only the program replaces the background
    m->svc.elements.RefreshDesktopState();
    EXPECT_EQ(m->svc.elements.STATE_ICONS, 0);  // Fences hides the icons
    EXPECT_EQ(m->svc.elements.STATE_GADGETS, 0);
    EXPECT_EQ(m->svc.elements.STATE_TASKBAR, 0);
    EXPECT_EQ(m->svc.elements.STATE_BACKGROUND, 0);
    EXPECT_EQ(m->svc.elements.DSK_STATE, 0);
    EXPECT_EQ(m->btnTaskbar->ImageIndex(), 72);
    EXPECT_EQ(m->pupGadgets->ImageIndex, 72);
    EXPECT_EQ(m->btnBackground->ImageIndex(), 72);
    // Showing the taskbar again is enough for the next refresh to set its bit and its glyph.
    sim.ShowWindow(taskbar, platform::ShowCmd::Show);
    m->svc.elements.RefreshDesktopState();
    EXPECT_EQ(m->svc.elements.STATE_TASKBAR, 1);
    EXPECT_EQ(m->btnTaskbar->ImageIndex(), 73);
}

// All four elements are hidden. The restore must then replay them in a fixed order and leave the
// mask at the start value 15.
TEST_F(StateTest, TheRestoreRunsInItsOrderAndBringsTheStartDesktopBack) {
    InstallSidebar(true);
    auto& m = StartProgram();
    m.Show();
    m.svc.elements.doTaskbar(zl::zlacHide);
    m.svc.elements.doBackground(zl::zlacHide);
    m.svc.elements.doIcons(zl::zlacHide);
    m.svc.elements.doGadgets(zl::zlacHide);
    // An empty state file with a filled backup is the only pairing that leads to a copy, as the
    // slideshow test below shows.
    sim.PutFile(kSlideshow, "");
    sim.PutFile(bak, "[Slideshow]");
    sim.ClearJournal();

    m.RestoreInitialSettings();

    // JournalOf keeps only the entries with these prefixes, in the order they happened.
    const auto order = JournalOf({"SetSysColor", "SetDeskWallpaper", "ShowWindow Shell_TrayWnd",
                                  "ShowWindow SysListView32", "Execute", "ShellCopy"});
    const std::vector<std::string> expected = {
        "SetSysColor 1 0xA0B0C0",                         // the start colour
        "SetDeskWallpaper C:\\Windows\\Web\\lake.jpg 2",  // the background, because it was changed
        "SetSysColor 1 0xA0B0C0",
        "ShellCopy " + bak + " -> " + std::string(kSlideshow),  // with the background
        "ShowWindow Shell_TrayWnd 5",
        "ShowWindow SysListView32 5",
        "Execute C:\\Program Files\\Windows Sidebar\\sidebar.exe",  // running at start
    };
    EXPECT_EQ(order, expected);
    // The restore clears the wallpaper-changed flag, so a later restore rewrites no wallpaper, as
    // the next test shows.
    EXPECT_FALSE(prog->elements.WallpaperChanged);
    EXPECT_EQ(m.svc.elements.StateMask(), 15);
    EXPECT_TRUE(m.btnTray->Enabled());
    EXPECT_TRUE(m.mnuToggleZephLoom->Enabled);
    EXPECT_TRUE(m.Enabled());
    EXPECT_TRUE(m.btnRestoreOriginalSettings->Enabled());
    EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
    EXPECT_EQ(sim.FileContent(kSlideshow), "[Slideshow]");
    // The toolbar's top edge went into the settings document (not yet the file).
    const auto* options = m.AppXMLFileStorage1->Document().Root().Find("Options");
    // The Options node and its frmTopPos child must both exist before the value is compared.
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->Find("frmTopPos"), nullptr);
    EXPECT_EQ(options->Find("frmTopPos")->Value(), std::to_string(m.Top()));
}

// The program changed nothing, so no wallpaper is written. Gadgets that were off at the start are
// stopped even though someone started them later.
TEST_F(StateTest, RestoringAnUntouchedDesktopRewritesNoWallpaperAndStopsGadgetsThatWereOff) {
    InstallSidebar(false);
    auto& m = StartProgram();
    sim.Window(taskbar).visible = false;  // hidden by someone else: shown by the restore
    sim.SetRegDword(RegRoot::CurrentUser, kSidebarSettingsKey, "ShowGadgets", 1);
    // The sidebar was not running at the start, so the restore runs taskkill on it and ShowGadgets
    // ends as 0.
    sim.AddProcess(kSidebarExe);  // started by someone else after the start
    sim.PutFile(kSlideshow, "");
    sim.PutFile(bak, "[Slideshow]");
    sim.ClearJournal();
    m.RestoreInitialSettings();
    // There is no wallpaper call of either kind, because WallpaperChanged was never set.
    EXPECT_TRUE(JournalOf({"SetDeskWallpaper", "ActiveDesktop"}).empty());
    const auto order = JournalOf({"SetSysColor", "ShowWindow Shell_TrayWnd", "Execute", "ShellCopy"});
    const std::vector<std::string> expected = {"SetSysColor 1 0xA0B0C0", "ShowWindow Shell_TrayWnd 5",
                                               "Execute " + std::string(kTaskkill) + " /f /im sidebar.exe",
                                               "ShellCopy " + bak + " -> " + std::string(kSlideshow)};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(sim.IsVisible(taskbar));
    EXPECT_EQ(m.svc.elements.STATE_GADGETS, 0);
    EXPECT_FALSE(IsProcessRunning(sim, "sidebar.exe"));
    EXPECT_EQ(ReadShowGadgets(sim), 0);
}

// Only the first case copies: the state file must exist and be empty, and the backup must exist
// and be non-empty. In every other case the state file keeps its content or stays absent.
TEST_F(StateTest, TheSlideshowIsPutBackOnlyIntoAnEmptiedStateFile) {
    struct Case {
        std::optional<std::string> ini, backup;
        bool copied;
    };
    const Case cases[] = {
        {std::string(""), std::string("[Slideshow]"), true},
        {std::string("[Mine]"), std::string("[Slideshow]"), false},
        {std::string(""), std::string(""), false},
        {std::nullopt, std::string("[Slideshow]"), false},
        {std::string(""), std::nullopt, false},
    };
    auto& m = StartProgram();
    for (const auto& c : cases) {
        // Both files are removed first, so a missing value in a case means a missing file.
        sim.Delete(kSlideshow);
        sim.Delete(bak);
        if (c.ini) sim.PutFile(kSlideshow, *c.ini);
        if (c.backup) sim.PutFile(bak, *c.backup);
        sim.ClearJournal();
        m.svc.elements.RestoreWallpaperSlideShow();
        EXPECT_EQ(!JournalOf({"ShellCopy"}).empty(), c.copied) << c.ini.value_or("(none)") << " / "
                                                              << c.backup.value_or("(none)");
        // A copied case ends with the backup's content; the others keep the state file's content
        // unchanged.
        EXPECT_EQ(sim.FileContent(kSlideshow), c.copied ? c.backup : c.ini);
    }
}

// With Fences installed and QuickHideActive set to "1", the restore fails. The failure, which
// names that value, reaches the OnException hook exactly once, and the toolbar, its buttons and
// the cursor are back to normal afterwards.
TEST_F(StateTest, AFailureInsideTheRestoreReachesTheHookAndLeavesTheToolbarUsable) {
    auto& m = StartProgram();
    std::vector<std::string> failures;
    app.OnException = [&](std::exception_ptr e) { failures.push_back(ui::DescribeException(e)); };
    InstallFences(std::nullopt);
    sim.SetRegString(RegRoot::CurrentUser, kFencesSettingsKey, "QuickHideActive", "1");
    // Dispatch runs the restore the way a UI message would, so the exception goes to OnException
    // instead of escaping the test.
    app.Dispatch([&] { m.RestoreInitialSettings(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("QuickHideActive"), std::string::npos);
    EXPECT_TRUE(m.Enabled());
    EXPECT_TRUE(m.btnRestoreOriginalSettings->Enabled());
    EXPECT_TRUE(m.btnIcons->Enabled());
    EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
    // The hook took the failure, so nothing is counted as unhandled.
    EXPECT_TRUE(app.UnhandledFailures().empty());
}

// Only state 1 gives the on glyph 73; 0 and any other value, such as 2, give 72.
TEST(ElementGlyphs, StatesOtherThanOnShowTheOffGlyph) {
    EXPECT_EQ(zl::ElementGlyph(0), 72);
    EXPECT_EQ(zl::ElementGlyph(1), 73);
    EXPECT_EQ(zl::ElementGlyph(2), 72);
}

}  // namespace
