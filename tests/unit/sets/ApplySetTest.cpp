// Applying a set from the toolbar: what it launches and how a failure reads, the question for an
// inactive set, the click while the dialog is open, the desktop elements and the background, the
// set at start, and the "Sets" submenu.
#include <gtest/gtest.h>

#include "SetsFixture.h"

using platform::MsgResult;
using platform::RegRoot;

namespace {

// Put changes a stored set value after Start, as text or as an integer, so each iteration can
// change the set's settings without restarting.
struct ApplySetTest : zl::test::SetsFixture {
    void Put(const std::string& key, const std::string& v) { adv->frmstorSets->SetStoredValue(key, v); }
    void Put(const std::string& key, std::int64_t v) { adv->frmstorSets->SetStoredValue(key, v); }
};

TEST_F(ApplySetTest, LaunchesAsTheRulesSayAndReportsAFailure) {
    struct Case {
        const char* what;
        const char* app;
        const char* file;
        std::uint32_t code;        // the shell's answer
        const char* runFile;       // nullptr: nothing is executed
        const char* runParams;
        const char* failureText;   // nullptr: no message
    };
    // The cases cover each launch rule. A program runs with the document quoted as its parameter,
    // and a shortcut with a document runs the document alone. A shortcut alone or empty fields run
    // nothing, and a web address runs as the file. The failure texts show the parameter without
    // its quotes.
    const Case cases[] = {
        {"program with document", "C:\\Tools\\my app.exe", "C:\\My Docs\\a.txt", 42, "C:\\Tools\\my app.exe",
         "\"C:\\My Docs\\a.txt\"", nullptr},
        {"program without extension", "C:\\Tools\\runner", "", 42, "C:\\Tools\\runner", "", nullptr},
        {"shortcut with document", "C:\\Links\\Ed.lnk", "C:\\My Docs\\a.txt", 42, "C:\\My Docs\\a.txt", "",
         nullptr},
        {"shortcut alone", "C:\\Links\\Ed.lnk", "", 42, nullptr, nullptr, nullptr},
        {"web address", "", "www.example.org", 42, "www.example.org", "", nullptr},
        {"nothing", "", "", 42, nullptr, nullptr, nullptr},
        {"missing program", "C:\\gone.exe", "C:\\My Docs\\a.txt", 2, "C:\\gone.exe", "\"C:\\My Docs\\a.txt\"",
         "ERROR\rThe specified file was not found.\r\rError On Executing\rApplication: C:\\gone.exe\r"
         "Parameter  : C:\\My Docs\\a.txt"},
        {"no association", "", "C:\\data.xyz", 31, "C:\\data.xyz", "",
         "ERROR\rThere is no application associated with the given file name extension.\r\rError On Executing\r"
         "Application: \rParameter  : C:\\data.xyz"},
    };
    // Only the first set is active; every case then uses its button.
    Start({{"chkActivateSet0", "1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts expanded and opaque, with the blend slider at 60. A launch collapses
        // the bar and sets the blend value to 195, while a failure or no launch leaves 255.
        m->doExpand();
        m->SetAlphaBlendValue(255);
        adv->skinStylePage->Controls().trbAlphaBlend->SetPosition(60);
        Put("edtAppnameSet0", std::string(c.app));
        Put("edtFilenameSet0", std::string(c.file));
        // The next simulated execution returns this code instead of a real shell result.
        sim.ForceExecuteResult(c.code);
        // The count before the click lets a case check only its own launches, since earlier ones
        // stay in the list.
        const auto before = sim.ExecutedCommands().size();
        host.ClearBoxes();

        m->btnSet[0]->UserClick();

        const auto& runs = sim.ExecutedCommands();
        if (!c.runFile) {
            EXPECT_EQ(runs.size(), before);
        } else {
            ASSERT_EQ(runs.size(), before + 1);
            EXPECT_EQ(runs.back().file, c.runFile);
            EXPECT_EQ(runs.back().params, c.runParams);
            EXPECT_EQ(runs.back().dir, "");
            EXPECT_EQ(runs.back().show, platform::ShowCmd::ShowNormal);
            EXPECT_EQ(runs.back().owner, host.ApplicationWindow());
            EXPECT_NE(runs.back().owner, platform::kNoWindow);
        }
        // The test treats a launch as done only when something ran and the code is above 32. So 42
        // collapses the bar, while 2 and 31 keep it and show the failure box.
        const bool launched = c.runFile && c.code > 32;
        EXPECT_EQ(m->Collapsed, launched);
        EXPECT_EQ(m->AlphaBlendValue(), launched ? 195 : 255);
        if (c.failureText) {
            ASSERT_EQ(host.Boxes().size(), 1u);
            const auto& box = host.Boxes()[0];
            EXPECT_EQ(box.caption, "zephLoom Failure");
            EXPECT_EQ(box.text, c.failureText);
            // The failure box has no owner window, unlike the inactive-set question, which the
            // main form owns.
            EXPECT_EQ(box.owner, platform::kNoWindow);
            EXPECT_EQ(box.flags, platform::kMbProgramFlags | platform::kMbIconWarning | platform::kMbOk);
        } else {
            EXPECT_TRUE(host.Boxes().empty());
        }
        // The common end: usable again, normal cursor.
        EXPECT_TRUE(m->Enabled());
        EXPECT_EQ(app.ScreenCursor(), ui::Cursor::Default);
    }
}

TEST_F(ApplySetTest, AnInactiveSetAsksAndLeavesTheDesktopAlone) {
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
        // Each answer gets a freshly started program, so the first iteration's dialog state cannot
        // carry into the second.
        prog.reset();
        Start({{"chkHideIconsSet1", "1"},
               {"chkHideTaskbarSet1", "1"},
               {"chkDisableWallpSet1", "1"},
               {"chkMinimizeAppsSet1", "1"},
               {"edtAppnameSet1", kNotepad}});
        const auto editor = sim.AddWindow("Notepad", "notes.txt - Notepad", 0, {100, 100, 500, 400});
        sim.ClearJournal();
        host.ClearBoxes();
        // The queued answer is returned by the next message box the host shows.
        host.Answers.push_back(answer);

        m->btnSet[1]->UserClick();

        EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"Set Configuration"});
        // Set indexes count from zero, while the message and the menu number sets from one.
        EXPECT_EQ(host.Boxes()[0].text, "Set 2 is not Activated. Do you want to activate/configure it?");
        EXPECT_EQ(host.Boxes()[0].owner, m->Handle());
        EXPECT_EQ(host.Boxes()[0].flags, platform::kMbProgramFlags | platform::kMbIconQuestion | platform::kMbYesNo);
        EXPECT_TRUE(sim.IsVisible(listView));
        EXPECT_TRUE(sim.IsVisible(taskbar));
        EXPECT_FALSE(sim.IsIconic(editor));
        // Neither answer applies the set. No wallpaper, system colour or execute call is
        // journalled, and the icons, the taskbar and the editor stay as they were.
        EXPECT_TRUE(JournalOf({"SetDeskWallpaper", "SetSysColor", "Execute"}).empty());
        EXPECT_FALSE(m->tAppIdle->Enabled());
        EXPECT_EQ(adv->setsPage->CurrentSet(), 1);
        EXPECT_EQ(adv->Visible(), answer == MsgResult::Yes);
        if (answer == MsgResult::Yes) {
            // Yes opens the advanced dialog on the Sets page with set 2's tab selected, and puts
            // the focus and a balloon hint on its activation checkbox.
            EXPECT_EQ(adv->pctrlAdvConfig->ActivePageIndex(), zl::TfrmAdvSettings::kSetsPage);
            EXPECT_EQ(Page().tabctrlSets->TabIndex(), 1);
            EXPECT_EQ(adv->ActiveControl, Page().chkSetxActive);
            EXPECT_EQ(adv->BalloonHintControl(), Page().chkSetxActive);
            EXPECT_EQ(adv->BalloonHintText(), "Activate this set here \rto use it!");
            // The cursor is moved onto the checkbox. x is the dialog's left edge plus the tree's
            // width plus the checkbox's left plus 20, and y is 110 below the dialog's top.
            const platform::Point at{adv->Left() + adv->treeAdvConfig->Width() + Page().chkSetxActive->Left() + 20,
                                     adv->Top() + 110};
            EXPECT_EQ(sim.CursorPos(), at);
        }
    }
}

TEST_F(ApplySetTest, WhileTheDialogShowsAClickOnlyChoosesTheSetToEdit) {
    Start({{"chkActivateSet2", "1"}, {"chkHideIconsSet2", "1"}, {"edtAppnameSet2", kNotepad},
           {"btnNameSet2", "Games"}});
    m->btnAdvSettings->UserPress();
    host.Pump();
    sim.ClearJournal();

    m->btnSet[2]->UserClick();

    EXPECT_EQ(Page().tabctrlSets->TabIndex(), 2);
    EXPECT_EQ(adv->setsPage->CurrentSet(), 2);
    EXPECT_EQ(Page().edtSetxName->Text(), "Games");
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_TRUE(sim.ExecutedCommands().empty());
    EXPECT_TRUE(host.Boxes().empty());
    // Choosing a set to edit is not a change, so Save stays disabled, and nothing is launched,
    // asked or hidden.
    EXPECT_FALSE(adv->btnSave->Enabled());
}

TEST_F(ApplySetTest, ElementFlagsHideOrShowEachElement) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "all hidden" : "all shown");
        prog.reset();
        InstallSidebar(true);
        const std::string v = hide ? "1" : "0";
        Start({{"chkActivateSet0", "1"}, {"chkHideIconsSet0", v}, {"chkHideGadgetsSet0", v},
               {"chkHideTaskbarSet0", v}});
        // The opposite of what the set wants, before it is applied.
        const auto other = hide ? zl::zlacShow : zl::zlacHide;
        m->svc.elements.doIcons(other);
        m->svc.elements.doGadgets(other);
        m->svc.elements.doTaskbar(other);

        m->btnSet[0]->UserClick();

        // A state of 0 means hidden and 1 means shown, for icons, gadgets and taskbar alike.
        EXPECT_EQ(m->svc.elements.STATE_ICONS, hide ? 0 : 1);
        EXPECT_EQ(sim.IsVisible(listView), !hide);
        EXPECT_EQ(m->svc.elements.STATE_GADGETS, hide ? 0 : 1);
        EXPECT_EQ(m->svc.elements.STATE_TASKBAR, hide ? 0 : 1);
        EXPECT_EQ(sim.IsVisible(taskbar), !hide);
        EXPECT_TRUE(host.Boxes().empty());
    }
}

TEST_F(ApplySetTest, MinimisesApplicationsOnlyWhenTheSetSaysSo) {
    for (const bool minimise : {false, true}) {
        prog.reset();
        Start({{"chkActivateSet4", "1"}, {"chkMinimizeAppsSet4", minimise ? "1" : "0"}});
        const auto editor = sim.AddWindow("Notepad", "notes.txt - Notepad", 0, {100, 100, 500, 400});
        m->btnSet[4]->UserClick();
        EXPECT_EQ(sim.IsIconic(editor), minimise);
        // The simulated desktop outlives prog.reset(), so the window is removed before the next
        // iteration adds another.
        sim.RemoveWindow(editor);
    }
}

TEST_F(ApplySetTest, BackgroundByTheSetsWallpaperChoice) {
    constexpr platform::Color kSetColour = 0x00123456;
    constexpr platform::Color kStartColour = 0x00A0B0C0;
    struct Case {
        const char* what;
        const char* disable;
        const char* wallpaper;
        const char* orientation;
        const char* wallpaperAfter;  // nullptr: untouched
        const char* styleAfter;
        platform::Color colourAfter;
        bool selectorEnabled;
    };
    // A disabled wallpaper writes an empty path, style 2 and the set's colour, whatever the path
    // and orientation say. An empty path changes no wallpaper and disables the colour selector.
    // Orientation 2 gives style 2 and keeps the starting colour. Orientation 0 gives style 0 and
    // orientation 4 gives style 6, both on the set's colour.
    const Case cases[] = {
        {"disabled: path and orientation ignored", "1", "C:\\Pics\\sea.jpg", "1", "", "2", kSetColour, true},
        {"no wallpaper: unchanged", "0", "", "0", nullptr, "2", kStartColour, false},
        {"stretched picture keeps the colour", "0", "C:\\Pics\\sea.jpg", "2", "C:\\Pics\\sea.jpg", "2", kStartColour,
         true},
        {"centred picture on the set's colour", "0", "C:\\Pics\\sea.jpg", "0", "C:\\Pics\\sea.jpg", "0", kSetColour,
         true},
        {"fitted picture on the set's colour", "0", "C:\\Pics\\sea.jpg", "4", "C:\\Pics\\sea.jpg", "6", kSetColour,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prog.reset();
        sim.SetSysColorValue(platform::kColorDesktop, kStartColour);
        Start({{"chkActivateSet0", "1"},
               {"chkDisableWallpSet0", c.disable},
               {"edtWallpaperSet0", c.wallpaper},
               {"cmbWallpaperOrientationSet0", c.orientation},
               {"colselDesktopSet0", std::to_string(kSetColour)}});
        // The selector starts in the opposite state, so each case proves that the click itself
        // enables or disables it.
        m->sColorSelect1->SetEnabled(!c.selectorEnabled);
        sim.ClearJournal();

        m->btnSet[0]->UserClick();

        const auto wallpaperCalls = JournalOf({"SetDeskWallpaper"});
        if (c.wallpaperAfter) {
            ASSERT_EQ(wallpaperCalls.size(), 1u);
            EXPECT_EQ(sim.DeskWallpaper(), c.wallpaperAfter);
            EXPECT_EQ(m->svc.elements.STATE_BACKGROUND, 0);
            EXPECT_EQ(m->btnBackground->ImageIndex(), 72);
        } else {
            EXPECT_TRUE(wallpaperCalls.empty());
            EXPECT_EQ(m->svc.elements.STATE_BACKGROUND, 1);
        }
        EXPECT_EQ(sim.RegValueOf(RegRoot::CurrentUser, zl::desktop::kDesktopKey, "WallpaperStyle")->text, c.styleAfter);
        EXPECT_EQ(sim.SysColor(platform::kColorDesktop), c.colourAfter);
        EXPECT_EQ(m->sColorSelect1->Enabled(), c.selectorEnabled);
    }
}

TEST_F(ApplySetTest, TheSetRunAtStartIsAppliedAndShownOnTheSetsPage) {
    // The extra stored line chooses set index 2 to run at start. It is applied while the program
    // starts, hiding the icons, and the Sets page already shows it.
    Start({{"chkActivateSet2", "1"}, {"chkHideIconsSet2", "1"}, {"btnNameSet2", "Work"}},
          "    <cmbRunAtStartup_ItemIndex>2</cmbRunAtStartup_ItemIndex>\r\n");
    EXPECT_EQ(m->svc.elements.STATE_ICONS, 0);
    EXPECT_EQ(adv->setsPage->CurrentSet(), 2);
    EXPECT_EQ(Page().edtSetxName->Text(), "Work");
    // Opened from "Advanced", the dialog starts on set 1.
    m->btnAdvSettings->UserPress();
    host.Pump();
    EXPECT_EQ(adv->setsPage->CurrentSet(), 0);
}

TEST_F(ApplySetTest, TheSetsMenuShowsNumberNameAndShortcutAndChecksActiveSets) {
    Start({{"chkActivateSet1", "1"}, {"btnNameSet1", "Work"}, {"btnNameSet2", "Games"}, {"hkHotkeySet2", "16455"},
           {"chkActivateSet3", "2"}});
    // Captions read "Set N: name [shortcut]", with N counted from one, "..." for an unnamed set
    // and empty brackets for no shortcut.
    EXPECT_EQ(m->mnuSet[0]->Caption(), "Set 1: ... []");
    EXPECT_FALSE(m->mnuSet[0]->Checked);
    EXPECT_EQ(m->mnuSet[1]->Caption(), "Set 2: Work []");
    EXPECT_TRUE(m->mnuSet[1]->Checked);
    // Only the value 1 checks the item; any other non-zero value still lets the set be applied.
    EXPECT_FALSE(m->mnuSet[3]->Checked);

    // Rebuilding the menu after Start fills set 3's brackets from its stored hotkey and leaves the
    // other captions as they were.
    m->GenerateSetsPupMenu();
    EXPECT_EQ(m->mnuSet[2]->Caption(), "Set 3: Games [Ctrl+G]");
    EXPECT_EQ(m->mnuSet[0]->Caption(), "Set 1: ... []");

    // The menu item does what the set's button does.
    adv->frmstorSets->SetStoredValue("chkActivateSet1", std::int64_t{1});
    adv->frmstorSets->SetStoredValue("chkHideTaskbarSet1", std::int64_t{1});
    m->mnuSet[1]->UserClick();
    EXPECT_FALSE(sim.IsVisible(taskbar));
    // The toolbar's buttons carry the names, "..." for the unnamed.
    EXPECT_EQ(m->btnSet[1]->Caption(), "Work");
    // Set 5 has no name.
    EXPECT_EQ(m->btnSet[4]->Caption(), "...");
}

}  // namespace
