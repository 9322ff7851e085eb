// The sets page of the configuration dialog: loading a set, the names on every surface, the Active box
// of the set run at start, the proposals and refusals of the file and application fields, the
// wallpaper controls, and Cancel.
#include <gtest/gtest.h>

#include "SetsFixture.h"

using platform::MsgResult;
using platform::RegRoot;

namespace {

// Adds a text document, a second program and a browser to the simulated desktop, where notepad is
// associated with .txt.
struct SetsPageTest : zl::test::SetsFixture {
    static constexpr const char* kDoc = "C:\\Users\\user\\notes.txt";
    static constexpr const char* kOther = "C:\\Tools\\other.exe";
    static constexpr const char* kBrowser = "C:\\Web\\browser.exe";

    SetsPageTest() {
        sim.PutFile(kDoc, "hello");
        sim.PutFile(kOther, "MZ");
        sim.PutFile(kBrowser, "MZ");
        // The HTTP open command names the browser, which is what makes a web address in the file
        // field propose the browser as its standard application.
        sim.SetRegString(RegRoot::ClassesRoot, "HTTP\\shell\\open\\command", "", "\"C:\\Web\\browser.exe\" -- \"%1\"");
    }
    // Leaving the file field is what triggers the standard-application proposal.
    void LeaveFile() { Page().edtSetxFile->UserExit(); }
};

TEST_F(SetsPageTest, LoadingASetFillsEveryFieldAndMarksNothing) {
    Start({{"btnNameSet3", "Film"},
           {"chkActivateSet3", "1"},
           {"hkHotkeySet3", "16455"},
           {"edtFilenameSet3", "C:\\Users\\user\\notes.txt"},
           {"edtAppnameSet3", "C:\\Tools\\other.exe"},
           {"edtWallpaperSet3", "C:\\Pics\\sea.jpg"},
           {"cmbWallpaperOrientationSet3", "2"},
           {"chkDisableWallpSet3", "0"},
           {"colselDesktopSet3", "4660"},
           {"chkHideIconsSet3", "1"},
           {"chkHideGadgetsSet3", "0"},
           {"chkHideTaskbarSet3", "1"},
           {"chkMinimizeAppsSet3", "1"}});
    // The settings file as written at start, compared after Cancel to show that loading the set
    // changed nothing on disk.
    const std::string file = sim.FileContent(kCfg).value_or("");
    OpenOnSet(3);

    EXPECT_EQ(Page().edtSetxName->Text(), "Film");
    EXPECT_TRUE(Page().chkSetxActive->Checked());
    EXPECT_EQ(Page().edtSetxhk->HotKey(), 16455);
    EXPECT_EQ(Page().edtSetxFile->Text(), kDoc);
    EXPECT_EQ(Page().edtSetxApp->Text(), kOther);
    EXPECT_EQ(Page().edtSetxWallpaper->Text(), "C:\\Pics\\sea.jpg");
    EXPECT_EQ(Page().cmbWallpaperOrientation->ItemIndex(), 2);
    EXPECT_FALSE(Page().chkSetxDisableWallpaper->Checked());
    EXPECT_EQ(Page().colselSetxDesktop->ColorValue(), 4660u);
    EXPECT_TRUE(Page().chkSetxHideIcons->Checked());
    EXPECT_FALSE(Page().chkSetxHideGadgets->Checked());
    EXPECT_TRUE(Page().chkSetxHideTaskbar->Checked());
    EXPECT_TRUE(Page().chkSetxMinApplications->Checked());
    EXPECT_TRUE(Page().btnSetxFileClear->Enabled());
    EXPECT_TRUE(Page().btnSetxAppReload->Enabled());
    EXPECT_TRUE(Page().btnSetxAppClear->Enabled());
    EXPECT_EQ(Page().tabctrlSets->Tabs()[3], "Film");
    // 7 is kFirstSetNode + 3, the node OpenOnSet selected for set 3.
    EXPECT_EQ(adv->treeAdvConfig->Selected(), 7);
    // The path fields show their ends.
    for (ui::Edit* e : {Page().edtSetxFile, Page().edtSetxApp, Page().edtSetxWallpaper}) {
        // The three path fields are right-aligned and move the caret to the end, so the end of a
        // long path stays visible.
        EXPECT_TRUE(e->RightAligned);
        EXPECT_GT(e->CaretToEndRequests(), 0);
    }
    // Save stays disabled: filling the fields from the stored set is not counted as an edit.
    EXPECT_FALSE(adv->btnSave->Enabled());
    EXPECT_TRUE(host.Boxes().empty());
    // Loading wrote back only what it read.
    adv->btnCancel->UserPress();
    host.Pump();
    EXPECT_EQ(Stored("edtAppnameSet3"), kOther);
    EXPECT_EQ(Stored("colselDesktopSet3"), "4660");
    EXPECT_EQ(sim.FileContent(kCfg).value_or(""), file);
}

TEST_F(SetsPageTest, ANameReachesEverySurfaceAndAnEmptyNameBecomesUnnamed) {
    Start({{"btnNameSet1", "Work"}});
    OpenOnSet(1);
    // Typing updates the toolbar button, the tab, the tree node and the stored value at once, and
    // it counts as an edit, so Save becomes enabled.
    Page().edtSetxName->UserType("Office");
    EXPECT_EQ(m->btnSet[1]->Caption(), "Office");
    EXPECT_EQ(Page().tabctrlSets->Tabs()[1], "Office");
    EXPECT_EQ(adv->treeAdvConfig->Nodes()[5].Text, "Set2: Office");
    EXPECT_EQ(Stored("btnNameSet1"), "Office");
    EXPECT_TRUE(adv->btnSave->Enabled());
    // The tray menu's caption changes only when the field is left, not while typing.
    Page().edtSetxName->UserExit();
    EXPECT_EQ(m->mnuSet[1]->Caption(), "Set 2: Office []");

    // An emptied name becomes "..." when the field is left. The tab then falls back to its default
    // "Set 2" label, while the button, the tree node and the menu show "...".
    Page().edtSetxName->UserType("");
    Page().edtSetxName->UserExit();
    EXPECT_EQ(Page().edtSetxName->Text(), "...");
    EXPECT_EQ(Page().tabctrlSets->Tabs()[1], "Set 2");
    EXPECT_EQ(m->btnSet[1]->Caption(), "...");
    EXPECT_EQ(adv->treeAdvConfig->Nodes()[5].Text, "Set2: ...");
    EXPECT_EQ(m->mnuSet[1]->Caption(), "Set 2: ... []");
    EXPECT_EQ(Stored("btnNameSet1"), "...");
}

TEST_F(SetsPageTest, CancelPutsTheNamesBackOnEverySurface) {
    Start({{"btnNameSet1", "Work"}});
    OpenOnSet(1);
    Page().edtSetxName->UserType("Renamed");
    Page().edtSetxName->UserExit();
    // Another set is selected before Cancel, so the names must be restored for a set that is no
    // longer shown.
    adv->treeAdvConfig->SetSelected(zl::TfrmAdvSettings::kFirstSetNode + 3);
    // Ok is queued as the answer to any box that Cancel shows.
    host.Answers.push_back(MsgResult::Ok);
    adv->btnCancel->UserPress();
    host.Pump();

    EXPECT_FALSE(adv->Visible());
    EXPECT_EQ(m->btnSet[1]->Caption(), "Work");
    EXPECT_EQ(Page().tabctrlSets->Tabs()[1], "Work");
    EXPECT_EQ(adv->treeAdvConfig->Nodes()[5].Text, "Set2: Work");
    EXPECT_EQ(m->mnuSet[1]->Caption(), "Set 2: Work []");
    // Nothing the cancel reloaded counts as an edit at the next opening.
    m->btnAdvSettings->UserPress();
    host.Pump();
    EXPECT_FALSE(adv->btnSave->Enabled());
}

TEST_F(SetsPageTest, UncheckingActiveOfTheSetRunAtStartAsks) {
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
        // The whole program is restarted each round, so both answers begin from the same settings
        // file.
        prog.reset();
        Start({{"chkActivateSet2", "1"}, {"btnNameSet2", "Games"}},
              "    <cmbRunAtStartup_ItemIndex>2</cmbRunAtStartup_ItemIndex>\r\n");
        OpenOnSet(2);
        host.ClearBoxes();
        host.Answers.push_back(answer);
        Page().chkSetxActive->UserClick();

        ASSERT_EQ(BoxCaptions(), std::vector<std::string>{"Set Autostart"});
        EXPECT_EQ(host.Boxes()[0].text,
                  "Set 3 (Games)  is Activated at the start of zephLoom. Do you want to deactivate it?");
        // Inside the real dialog, the question is owned by the configuration dialog's window.
        EXPECT_EQ(host.Boxes()[0].owner, adv->Handle());
        const bool yes = answer == MsgResult::Yes;
        EXPECT_EQ(Page().chkSetxActive->Checked(), !yes);
        EXPECT_EQ(Stored("chkActivateSet2"), yes ? "0" : "1");
        EXPECT_EQ(m->mnuSet[2]->Checked, !yes);
        // Yes moves the General page's run-at-start list to item 5 (no set), while No leaves it at
        // 2.
        EXPECT_EQ(adv->generalPage->Controls().cmbRunAtStartup->ItemIndex(), yes ? 5 : 2);
    }
    // Another set unchecks without a question.
    host.ClearBoxes();
    // Set 0 is not run at start and starts inactive: the first click checks it and the second
    // unchecks it, both without a question, and it is stored as "0".
    adv->treeAdvConfig->SetSelected(zl::TfrmAdvSettings::kFirstSetNode);
    Page().chkSetxActive->UserClick();
    Page().chkSetxActive->UserClick();
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(Stored("chkActivateSet0"), "0");
}

TEST_F(SetsPageTest, LeavingTheFileFieldProposesTheStandardApplication) {
    struct Case {
        const char* what;
        const char* file;
        const char* app;
        // Present when a question is expected; the value is the answer queued for it.
        std::optional<MsgResult> answer;  // a question is expected
        const char* appAfter;
    };
    const Case cases[] = {
        {"document, no application", kDoc, "", std::nullopt, kNotepad},
        {"document, its own program already", kDoc, kNotepad, std::nullopt, kNotepad},
        {"document, another program, Yes", kDoc, kOther, MsgResult::Yes, kNotepad},
        {"document, another program, No", kDoc, kOther, MsgResult::No, kOther},
        {"web address", "www.example.org", "", std::nullopt, kBrowser},
        {"no association: the application goes", "C:\\Users\\user\\data.zzz", kOther, std::nullopt, ""},
        {"empty file leaves the application", "", kOther, std::nullopt, kOther},
    };
    // A file whose extension has no association, so no standard application can be found for it.
    sim.PutFile("C:\\Users\\user\\data.zzz", "?");
    Start();
    OpenOnSet(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The application is typed before the file in each case, so each proposal starts from the
        // case's own application.
        Page().edtSetxApp->UserType(c.app);
        Page().edtSetxFile->UserType(c.file);
        host.ClearBoxes();
        if (c.answer) host.Answers.push_back(*c.answer);
        LeaveFile();
        EXPECT_EQ(Page().edtSetxApp->Text(), c.appAfter);
        EXPECT_EQ(Stored("edtAppnameSet0"), c.appAfter);
        if (c.answer) {
            ASSERT_EQ(BoxCaptions(), std::vector<std::string>{"replace with standard application?"});
            // The proposal names the current program, the standard one and the document, separated
            // by bare carriage returns.
            EXPECT_EQ(host.Boxes()[0].text, std::string("Do you want replace application \r") + kOther +
                                                "\rwith application \r" + kNotepad + "\rto open " + kDoc + " ?");
        } else {
            EXPECT_TRUE(host.Boxes().empty());
        }
    }
}

// Set 2 is loaded by OpenOnSet. The first leave of the file field after that proposes nothing;
// only the second leave fills in notepad.
TEST_F(SetsPageTest, TheFirstLeaveAfterAnotherSetWasLoadedProposesNothing) {
    Start();
    OpenOnSet(2);
    Page().edtSetxFile->UserType(kDoc);
    LeaveFile();
    EXPECT_EQ(Page().edtSetxApp->Text(), "");
    LeaveFile();
    EXPECT_EQ(Page().edtSetxApp->Text(), kNotepad);
}

TEST_F(SetsPageTest, OpenFileRefusesProgramsAndProposesForDocuments) {
    struct Case {
        const char* what;
        const char* chosen;
        const char* fileAfter;
        std::vector<std::string> boxes;
        const char* appAfter;
    };
    // Programs are refused and the field is left empty. A document asks "use standard
    // application?" and the queued Yes fills in notepad. The associated slide show asks nothing
    // and leaves the application empty.
    const std::vector<Case> cases = {
        {"program", "C:\\Tools\\Setup.ExE", "", {"Input not allowed"}, ""},
        {"batch file", "C:\\Tools\\go.bat", "", {"Input not allowed"}, ""},
        {"document", kDoc, kDoc, {"use standard application?"}, kNotepad},
        {"slide show", "C:\\Users\\user\\talk.PPSX", "C:\\Users\\user\\talk.PPSX", {}, ""},
    };
    sim.PutFile("C:\\Users\\user\\talk.PPSX", "pk");
    // The .ppsx extension gets its own association, so the slide-show case has a standard program.
    sim.Associate(".ppsx", "C:\\Office\\show.exe");
    Start();
    OpenOnSet(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page().edtSetxFile->UserType("");
        Page().edtSetxApp->UserType("");
        host.ClearBoxes();
        sim.OpenFileRequests.clear();
        sim.OpenFileAnswers.push_back(std::string(c.chosen));
        // Yes answers any question the choice raises; the leftover answers are cleared afterwards
        // so they cannot reach the next case.
        host.Answers.push_back(MsgResult::Yes);
        Page().btnSetxFileOpen->UserClick();
        host.Answers.clear();

        ASSERT_EQ(sim.OpenFileRequests.size(), 1u);
        const auto& req = sim.OpenFileRequests[0];
        EXPECT_EQ(req.title, "Select file to open");
        EXPECT_EQ(req.filter, "All files (*.*)|*.*");
        // With the field empty, the dialog starts in the user's home folder, written with a
        // trailing "\.".
        EXPECT_EQ(req.initialDir, "C:\\Users\\user\\.");
        EXPECT_EQ(req.fileName, "C:\\Users\\user\\.");
        EXPECT_EQ(req.owner, adv->Handle());
        // Only these three option bits are checked; any other bits may be set or not.
        EXPECT_EQ(req.options & (platform::kOfnNoDereferenceLinks | platform::kOfnEnableSizing |
                                 platform::kOfnDontAddToRecent),
                  platform::kOfnNoDereferenceLinks | platform::kOfnEnableSizing | platform::kOfnDontAddToRecent);
        EXPECT_EQ(Page().edtSetxFile->Text(), c.fileAfter);
        EXPECT_EQ(BoxCaptions(), c.boxes);
        EXPECT_EQ(Page().edtSetxApp->Text(), c.appAfter);
    }
    // An existing file in the field is where the dialog starts; a cancelled dialog changes nothing.
    Page().edtSetxFile->UserType(kDoc);
    sim.OpenFileRequests.clear();
    Page().edtSetxFile->UserDblClick();
    ASSERT_EQ(sim.OpenFileRequests.size(), 1u);
    EXPECT_EQ(sim.OpenFileRequests[0].fileName, kDoc);
    EXPECT_EQ(Page().edtSetxFile->Text(), kDoc);
}

TEST_F(SetsPageTest, OpenWithApplicationTakesOnlyPrograms) {
    Start();
    OpenOnSet(0);
    // Not a program: refused, the field emptied.
    Page().edtSetxApp->UserType(kOther);
    sim.OpenFileAnswers.push_back(std::string(kDoc));
    Page().btnSetxAppOpen->UserClick();
    EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"Input not allowed"});
    EXPECT_EQ(host.Boxes()[0].text,
              "Only executable files with Extension 'com/exe/bat' are allowed here.\rTo use the default application, "
              "leave this field blank\ror click the reload button");
    EXPECT_EQ(Page().edtSetxApp->Text(), "");
    EXPECT_EQ(sim.OpenFileRequests.back().initialDir, "C:\\Program Files\\.");
    EXPECT_EQ(sim.OpenFileRequests.back().title, "Select Application");

    // Without a file the program is taken as chosen; with one, the user is asked.
    host.ClearBoxes();
    sim.OpenFileAnswers.push_back(std::string(kOther));
    Page().btnSetxAppOpen->UserClick();
    EXPECT_EQ(Page().edtSetxApp->Text(), kOther);
    EXPECT_TRUE(host.Boxes().empty());
    // Once a file is set, choosing a program asks whether to replace; No keeps the program that
    // was there.
    Page().edtSetxFile->UserType(kDoc);
    sim.OpenFileAnswers.push_back(std::string(kNotepad));
    host.Answers.push_back(MsgResult::No);
    Page().btnSetxAppOpen->UserClick();
    EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"replace with standard application?"});
    EXPECT_EQ(Page().edtSetxApp->Text(), kOther);
}

TEST_F(SetsPageTest, ReloadAsksWithTheProgramsWindowsBehindTheQuestion) {
    Start();
    OpenOnSet(0);
    Page().edtSetxApp->UserType(kOther);
    Page().edtSetxFile->UserType("C:\\Users\\user\\data.zzz");
    std::vector<std::pair<ui::FormStyle, ui::FormStyle>> stylesWhileAsking;
    // Records the main window's and the dialog's styles at the moment the question is shown.
    host.OnBox = [&](const ui::headless::ShownBox&) { stylesWhileAsking.emplace_back(m->Style(), adv->Style()); };
    Page().btnSetxAppReload->UserClick();
    host.OnBox = nullptr;

    ASSERT_EQ(BoxCaptions(), std::vector<std::string>{"use configured application?"});
    // This message uses "\r\n" line breaks, unlike the bare "\r" of the proposal made on leaving
    // the file field.
    EXPECT_EQ(host.Boxes()[0].text, "No standard application defined to open \r\nC:\\Users\\user\\data.zzz");
    EXPECT_EQ(host.Boxes()[0].flags, platform::kMbProgramFlags | platform::kMbIconQuestion | platform::kMbOk);
    // With no standard application, the configured program is removed after the question.
    EXPECT_EQ(Page().edtSetxApp->Text(), "");
    ASSERT_EQ(stylesWhileAsking.size(), 1u);
    // Both windows drop from stay-on-top to normal while the question is shown and are back on top
    // afterwards.
    EXPECT_EQ(stylesWhileAsking[0].first, ui::FormStyle::Normal);
    EXPECT_EQ(stylesWhileAsking[0].second, ui::FormStyle::Normal);
    EXPECT_EQ(m->Style(), ui::FormStyle::StayOnTop);
    EXPECT_EQ(adv->Style(), ui::FormStyle::StayOnTop);

    // With a standard application and another program: the replace question with its line breaks.
    host.ClearBoxes();
    Page().edtSetxApp->UserType(kOther);
    Page().edtSetxFile->UserType(kDoc);
    host.Answers.push_back(MsgResult::Yes);
    Page().btnSetxAppReload->UserClick();
    // The first break here is "\n\r\n" and the others are "\r\n", unlike the "\r" breaks of the
    // leave proposal.
    EXPECT_EQ(host.Boxes()[0].text, std::string("Do you want replace application \n\r\n") + kOther +
                                        "\r\nwith application \r\n" + kNotepad + "\r\nto open " + kDoc + " ?");
    EXPECT_EQ(Page().edtSetxApp->Text(), kNotepad);
}

TEST_F(SetsPageTest, ClearFileAlsoClearsAnApplicationThatIsNoProgram) {
    Start();
    OpenOnSet(0);
    // A shortcut is cleared with the file. A program with an .exe extension stays, and so does one
    // with no extension, because having no extension still counts as a program.
    for (const auto& [app, after] : std::vector<std::pair<std::string, std::string>>{
             {"C:\\Links\\Ed.lnk", ""}, {kOther, kOther}, {"C:\\Tools\\runner", "C:\\Tools\\runner"}}) {
        Page().edtSetxFile->UserType(kDoc);
        Page().edtSetxApp->UserType(app);
        Page().btnSetxFileClear->UserClick();
        EXPECT_EQ(Page().edtSetxFile->Text(), "");
        EXPECT_EQ(Page().edtSetxApp->Text(), after) << app;
        // With the file gone, both the clear button and the reload button are disabled.
        EXPECT_FALSE(Page().btnSetxFileClear->Enabled());
        EXPECT_FALSE(Page().btnSetxAppReload->Enabled());
    }
}

TEST_F(SetsPageTest, OnlyTheWallpaperControlsThatApplyAreEnabled) {
    struct Case {
        bool disable;
        const char* wallpaper;
        int orientation;
        // Expected states: the colour selector and its label, the path field with its open button,
        // the clear button, the orientation list, and the three arrow panels.
        bool colour, field, clear, list, arrowWp, arrowOri, arrowDis;
    };
    const Case cases[] = {
        {true, "C:\\Pics\\a.jpg", 2, true, false, false, false, false, false, true},
        {true, "", 0, true, false, false, false, false, false, true},
        {false, "", 0, false, true, false, false, false, false, false},
        {false, "C:\\Pics\\a.jpg", 2, false, true, true, true, true, false, false},
        {false, "C:\\Pics\\a.jpg", 1, false, true, true, true, true, false, false},
        {false, "C:\\Pics\\a.jpg", 0, true, true, true, true, true, true, false},
        {false, "C:\\Pics\\a.jpg", 4, true, true, true, true, true, true, false},
    };
    Start();
    OpenOnSet(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wallpaper) + " orientation " + std::to_string(c.orientation) +
                     (c.disable ? " disabled" : ""));
        // The orientation is chosen while the list is enabled (a picture, the wallpaper on).
        Page().chkSetxDisableWallpaper->SetChecked(false);
        Page().edtSetxWallpaper->SetText("C:\\Pics\\chosen.jpg");
        Page().cmbWallpaperOrientation->UserSelect(c.orientation);
        Page().edtSetxWallpaper->SetText(c.wallpaper);
        Page().chkSetxDisableWallpaper->SetChecked(c.disable);
        // For example, a picture at orientation 2 or 1 enables the list and leaves the colour off,
        // while orientation 0 or 4 turns the colour on and shows the orientation-to-colour arrow.
        // Disable Wallpaper turns on the colour with its own arrow and disables the rest.
        EXPECT_EQ(Page().colselSetxDesktop->Enabled(), c.colour);
        EXPECT_EQ(Page().lblSetxDeskBGcolor->Enabled(), c.colour);
        EXPECT_EQ(Page().edtSetxWallpaper->Enabled(), c.field);
        EXPECT_EQ(Page().btnSetxWallpaperOpen->Enabled(), c.field);
        EXPECT_EQ(Page().btnSetxWallpClear->Enabled(), c.clear);
        EXPECT_EQ(Page().cmbWallpaperOrientation->Enabled(), c.list);
        EXPECT_EQ(Page().pnlArrowWp2Ori->Visible(), c.arrowWp);
        EXPECT_EQ(Page().pnlArrowOri2Col->Visible(), c.arrowOri);
        EXPECT_EQ(Page().pnlArrowDisbl2Col->Visible(), c.arrowDis);
        // The Disable box and the chosen orientation are stored as they change, as "1"/"0" and as
        // the index.
        EXPECT_EQ(Stored("chkDisableWallpSet0"), c.disable ? "1" : "0");
        EXPECT_EQ(Stored("cmbWallpaperOrientationSet0"), std::to_string(c.orientation));
    }
}

TEST_F(SetsPageTest, OpenWallpaperTakesTheTypesTheSystemShows) {
    struct Case {
        int major;
        const char* chosen;
        bool taken;
    };
    const Case cases[] = {
        {6, "C:\\Pics\\a.JPEG", true}, {6, "C:\\Pics\\a.bmp", true}, {6, "C:\\Pics\\a.png", false},
        {5, "C:\\Pics\\a.bmp", true},  {5, "C:\\Pics\\a.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen + std::string(" on major ") + std::to_string(c.major));
        // The program is restarted for each case so that the simulated version set just below
        // takes effect.
        prog.reset();
        platform::OsVersion v;
        v.major = c.major;
        v.minor = 1;
        sim.SetOsVersion(v);
        Start();
        OpenOnSet(0);
        // A previous wallpaper is set first, so the test can see that a refused choice leaves it
        // in place.
        Page().edtSetxWallpaper->SetText("C:\\Pics\\before.bmp");
        host.ClearBoxes();
        sim.OpenFileRequests.clear();
        sim.OpenFileAnswers.push_back(std::string(c.chosen));
        Page().btnSetxWallpaperOpen->UserClick();

        ASSERT_EQ(sim.OpenFileRequests.size(), 1u);
        // With major version 6 the dialog starts in the Windows wallpaper folder, and with 5 in
        // the Windows folder. Major 6 takes .bmp and .jpeg/.jpg but not .png, while major 5 takes
        // only .bmp.
        EXPECT_EQ(sim.OpenFileRequests[0].initialDir, c.major > 5 ? "C:\\Windows\\Web\\Wallpaper\\." : "C:\\Windows\\.");
        EXPECT_EQ(Page().edtSetxWallpaper->Text(), c.taken ? c.chosen : "C:\\Pics\\before.bmp");
        if (c.taken) {
            EXPECT_TRUE(host.Boxes().empty());
        } else {
            ASSERT_EQ(BoxCaptions(), std::vector<std::string>{"Wallpaper file type not enabled"});
            EXPECT_EQ(host.Boxes()[0].owner, adv->Handle());
            EXPECT_EQ(host.Boxes()[0].text,
                      std::string("Selected wallpaper file type is not enabled!\r\n") +
                          (c.major > 5 ? "Select a Windows Bitmap (*.bmp) or Jpeg (*.jpg, *.jpeg) File."
                                       : "Select a Windows Bitmap File (*.bmp)."));
        }
    }
}

TEST_F(SetsPageTest, BeforeWindows7TheOrientationListHasThreeChoices) {
    platform::OsVersion vista;
    vista.major = 6;
    vista.minor = 0;
    sim.SetOsVersion(vista);
    Start({{"edtWallpaperSet0", "C:\\Pics\\a.jpg"}, {"cmbWallpaperOrientationSet0", "4"}});
    EXPECT_EQ(Page().cmbWallpaperOrientation->Items(), (std::vector<std::string>{"Center", "Tile", "Stretch"}));
    // With three items, the stored index 4 matches none, so nothing is selected (-1).
    EXPECT_EQ(Page().cmbWallpaperOrientation->ItemIndex(), -1);
}

TEST_F(SetsPageTest, WithoutASidebarTheSetCannotHideGadgets) {
    Start();
    EXPECT_FALSE(Page().chkSetxHideGadgets->Enabled());
    prog.reset();
    // With the sidebar installed by this call before the restart, Hide Gadgets becomes enabled.
    InstallSidebar(false);
    Start();
    EXPECT_TRUE(Page().chkSetxHideGadgets->Enabled());
}

TEST_F(SetsPageTest, EnterMovesToTheNextControlInTabOrderAndFromTheLastActionBackToTheName) {
    // Set 2 has a file, an application and a wallpaper, so the buttons beside them are enabled;
    // without a sidebar "Hide Gadgets" is disabled and passed by.
    Start({{"edtFilenameSet1", "C:\\Users\\user\\notes.txt"},
           {"edtAppnameSet1", kNotepad},
           {"edtWallpaperSet1", "C:\\Windows\\Web\\Wallpaper\\img0.jpg"}});
    OpenOnSet(1);
    ASSERT_FALSE(Page().chkSetxHideGadgets->Enabled());
    auto* hotkey = adv->FindAs<ui::HotKeyEdit>("edtSetxhk");
    ASSERT_NE(hotkey, nullptr);
    // Sends Enter (13) through the handler each control type uses: OnKeyPress for edits and check
    // boxes, OnKeyDown for the hot-key edit. A returned 0 means the handler consumed the key.
    const auto press = [&](ui::Control* control) {
        int key = 13;
        if (auto* e = dynamic_cast<ui::Edit*>(control)) e->OnKeyPress(key);
        if (auto* c = dynamic_cast<ui::CheckBox*>(control)) c->OnKeyPress(key);
        if (auto* h = dynamic_cast<ui::HotKeyEdit*>(control)) h->OnKeyDown(key);
        return key;
    };
    struct Case {
        ui::Control* from;
        ui::Control* to;
    };
    // Hide Gadgets is disabled and skipped, Minimize Applications wraps back to the name field,
    // and each path field moves to the button beside it.
    const Case cases[] = {
        {Page().edtSetxName, Page().chkSetxActive},
        {Page().chkSetxActive, hotkey},
        {hotkey, Page().chkSetxHideIcons},
        {Page().chkSetxHideIcons, Page().chkSetxHideTaskbar},
        {Page().chkSetxHideTaskbar, Page().chkSetxMinApplications},
        {Page().chkSetxMinApplications, Page().edtSetxName},
        {Page().edtSetxFile, Page().btnSetxFileOpen},
        {Page().edtSetxApp, Page().btnSetxAppReload},
        {Page().edtSetxWallpaper, Page().btnSetxWallpaperOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->Name());
        adv->FocusControl(c.from);
        EXPECT_EQ(press(c.from), 0);  // consumed
        EXPECT_EQ(adv->ActiveControl, c.to) << (adv->ActiveControl ? adv->ActiveControl->Name() : "nothing");
    }

    // With the wallpaper switched off the colour selector follows "Disable Wallpaper"; with a
    // wallpaper shown stretched it is disabled, and the next stop lies beyond the page's groups.
    Page().chkSetxDisableWallpaper->UserClick();
    ASSERT_TRUE(Page().colselSetxDesktop->Enabled());
    press(Page().chkSetxDisableWallpaper);
    EXPECT_EQ(adv->ActiveControl, Page().colselSetxDesktop);
    Page().chkSetxDisableWallpaper->UserClick();
    Page().cmbWallpaperOrientation->UserSelect(2);
    ASSERT_FALSE(Page().colselSetxDesktop->Enabled());
    press(Page().chkSetxDisableWallpaper);
    ASSERT_NE(adv->ActiveControl, nullptr);
    EXPECT_NE(adv->ActiveControl, Page().colselSetxDesktop);
    EXPECT_NE(adv->ActiveControl->Parent(), Page().chkSetxDisableWallpaper->Parent());
    EXPECT_TRUE(adv->ActiveControl->Showing() && adv->ActiveControl->Enabled());
}

}  // namespace
