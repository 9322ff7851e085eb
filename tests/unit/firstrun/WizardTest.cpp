// The first-run wizard: when it comes instead of the normal start, its pages and buttons, the
// configuration it creates, Finish, Cancel, and the installer's left-overs removed at the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FirstRunFixture.h"
#include "desktop/WindowUtils.h"

using zl::test::FirstRunFixture;
using zl::test::kFirstRunCfg;
using zl::test::kFirstRunExe;
using zl::test::SettingsOfVersion;

namespace {

struct WizardTest : FirstRunFixture {};

TEST_F(WizardTest, WithoutASettingsFileTheWizardShowsItsFirstPageAndNothingElseOfTheProgram) {
    FirstStart();
    Start();
    EXPECT_TRUE(about->WizardRunning);
    EXPECT_TRUE(about->Visible());
    EXPECT_TRUE(about->pnlInstProc->Visible());
    EXPECT_FALSE(about->pnlAbout->Visible());
    EXPECT_EQ(about->pctrlInstProc->ActivePageIndex(), 0);
    // Every page hides its tab, so the user can move between pages only with the wizard's own
    // buttons.
    for (auto* page : about->pctrlInstProc->Pages()) EXPECT_FALSE(page->TabVisible) << page->Name();
    // The dialog's own language list, moved onto the first page.
    EXPECT_EQ(adv->languagePage->List().Parent(), about->pnlLanguage1);
    EXPECT_TRUE(adv->languagePage->List().Showing());
    EXPECT_EQ(adv->languagePage->List().Text(), "English");
    EXPECT_FALSE(about->btnPrev->Visible());
    EXPECT_TRUE(about->btnNext->Visible() && about->btnNext->Enabled());
    EXPECT_EQ(about->btnNext->Caption(), "Next >");
    EXPECT_EQ(about->btnCancel_Finish->Caption(), "Cancel");
    // The design height of 290 shows on the 96 pixels per inch screen as 290 * 96 / 120 = 232
    // pixels.
    EXPECT_EQ(about->Height(), Scaled(290));
    EXPECT_EQ(about->Style(), ui::FormStyle::Normal);
    EXPECT_FALSE(about->tClose->Enabled());
    // The toolbar, its tray icon and the start actions stay off.
    EXPECT_FALSE(main->Visible());
    EXPECT_FALSE(host.TrayShown());
    // Starting stays true and the start barrier stays shut, so the normal start actions wait until
    // the wizard is done. The settings file is not written before the last page.
    EXPECT_TRUE(prog->Starting);
    EXPECT_FALSE(prog->startBarrier.Passed());
    EXPECT_FALSE(sim.Exists(kFirstRunCfg));
}

TEST_F(WizardTest, TheStoredVersionDecidesBetweenTheWizardAndTheNormalStart) {
    struct Case {
        const char* what;
        platform::VersionNumbers exe;
        const char* lastVersion;  // nullptr: no settings file
        bool wizard;
    };
    // Only the first three version numbers count: build 77 against a stored 1.0.0 is still the
    // same release. Any difference in major, minor or release, an empty LastVersion or no file at
    // all brings the wizard.
    const Case cases[] = {
        {"no file", {1, 0, 0, 1}, nullptr, true},
        {"the same release", {1, 0, 0, 1}, "1.0.0", false},
        {"another build of the same release", {1, 0, 0, 77}, "1.0.0", false},
        {"an older release", {1, 0, 1, 1}, "1.0.0", true},
        {"a newer minor version", {1, 1, 0, 1}, "1.0.0", true},
        {"no version recorded", {1, 0, 0, 1}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh system, host and application, attached to each other, so
        // that files and windows of one case don't carry into the next.
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        s.SetVersion(c.exe);
        if (c.lastVersion) s.PutFile(kFirstRunCfg, SettingsOfVersion(c.lastVersion));
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        EXPECT_EQ(p.frmAbout->WizardRunning, c.wizard);
        EXPECT_EQ(p.frmAbout->Visible(), c.wizard);
        EXPECT_EQ(p.frmMain->Visible(), !c.wizard);
        EXPECT_EQ(p.startBarrier.Passed(), !c.wizard);
        EXPECT_TRUE(p.startBarrier.Faults().empty());
        // The about box is a normal window while it serves as the wizard and stays on top
        // otherwise.
        EXPECT_EQ(p.frmAbout->Style(), c.wizard ? ui::FormStyle::Normal : ui::FormStyle::StayOnTop);
    }
}

TEST_F(WizardTest, NextLeadsToTheLastPageOnlyWithTheAgreementAccepted) {
    FirstStart();
    Start();
    about->btnNext->UserClick();
    ASSERT_EQ(about->pctrlInstProc->ActivePageIndex(), 1);
    // The agreement begins not accepted, so Next on the second page starts disabled.
    EXPECT_TRUE(about->rdbtnNotAccept->Checked());
    EXPECT_TRUE(about->btnPrev->Visible());
    EXPECT_FALSE(about->btnNext->Enabled());
    // Even a Next that arrives while it is disabled goes nowhere.
    about->btnNextClick();
    EXPECT_EQ(about->pctrlInstProc->ActivePageIndex(), 1);

    struct Step {
        ui::RadioButton* click;
        bool nextEnabled;
    };
    // Each radio button click updates Next at once: accepting enables it, not accepting disables
    // it again.
    for (const Step& s : {Step{about->rdbtnReadAndAcceppt, true}, Step{about->rdbtnNotAccept, false},
                          Step{about->rdbtnReadAndAcceppt, true}}) {
        s.click->UserClick();
        EXPECT_EQ(about->btnNext->Enabled(), s.nextEnabled) << s.click->Name();
    }
    // Back on the first page Next is always enabled; forward again the choice is looked at anew.
    about->rdbtnNotAccept->UserClick();
    about->btnPrev->UserClick();
    EXPECT_EQ(about->pctrlInstProc->ActivePageIndex(), 0);
    EXPECT_FALSE(about->btnPrev->Visible());
    EXPECT_TRUE(about->btnNext->Enabled());
    about->btnNext->UserClick();
    EXPECT_EQ(about->pctrlInstProc->ActivePageIndex(), 1);
    EXPECT_FALSE(about->btnNext->Enabled());
    about->rdbtnReadAndAcceppt->UserClick();
    about->btnNext->UserClick();
    // Page 2 is the last: Previous and Next hide, the Cancel button becomes Finish, and the
    // application window now shows.
    EXPECT_EQ(about->pctrlInstProc->ActivePageIndex(), 2);
    EXPECT_FALSE(about->btnPrev->Visible());
    EXPECT_FALSE(about->btnNext->Visible());
    EXPECT_EQ(about->btnCancel_Finish->Caption(), "Finish");
    EXPECT_TRUE(host.AppWindowShown());
}

TEST_F(WizardTest, TheLanguageListIsTheDialogsOwnWhichGoesBackOnTheLastPage) {
    FirstStart();
    Start();
    auto& list = adv->languagePage->List();
    // Two items give the list an index 1 to choose. The selection then goes through the dialog's
    // own change handler, which stores the index in the dialog's General storage.
    list.SetItems({"English", "German"});
    list.SetItemIndex(0);
    // Chosen on the first page: the dialog's own handler takes the choice.
    list.UserSelect(1);
    EXPECT_EQ(adv->frmstorGeneral->StoredInt("cmbLanguages_ItemIndex"), 1);
    // Previous and Next between the first two pages leave the list where it is.
    about->btnNext->UserClick();
    about->btnPrev->UserClick();
    EXPECT_EQ(list.Parent(), about->pnlLanguage1);
    EXPECT_EQ(list.ItemIndex(), 1);
    about->btnNext->UserClick();
    about->rdbtnReadAndAcceppt->UserClick();
    about->btnNext->UserClick();
    // Reaching the last page hands the list back to the dialog's language panel and form. It
    // leaves the about box with no guest controls and writes the chosen index into the file.
    EXPECT_EQ(list.Parent(), &adv->languagePage->ListPanel());
    EXPECT_EQ(list.ParentForm(), adv);
    EXPECT_TRUE(about->Guests().empty());
    EXPECT_TRUE(FileHas("<cmbLanguages_ItemIndex>1</cmbLanguages_ItemIndex>")) << File();
    // The dialog's language page works as before.
    list.UserSelect(0);
    EXPECT_EQ(adv->frmstorGeneral->StoredInt("cmbLanguages_ItemIndex"), 0);
    // Index 0, English, is expected to give the code "en".
    EXPECT_EQ(adv->languagePage->SelectedCode(), "en");
}

TEST_F(WizardTest, TheLicenceBoxScrollsThroughTheWholeLicenceAndStartsAtItsTop) {
    FirstStart();
    Start();
    about->btnNext->UserClick();
    auto& box = *about->scrlbxEula;
    ASSERT_GT(box.Range(), 0);
    // The scroll range is the part of the content that doesn't fit: content height minus the box's
    // visible height.
    EXPECT_EQ(box.Range(), box.ContentHeight() - box.Height());
    const int labelTop = about->RTFLabel1->Top();
    // A negative wheel step scrolls down and raises the position, and the licence label moves up
    // by the same amount.
    box.UserWheel(-2);
    EXPECT_GT(box.Position(), 0);
    EXPECT_EQ(about->RTFLabel1->Top(), labelTop - box.Position());
    // Back and forward again: the licence shows from its top.
    about->btnPrev->UserClick();
    about->btnNext->UserClick();
    // Leaving and re-entering the licence page resets the position to 0 and the label to its first
    // top.
    EXPECT_EQ(box.Position(), 0);
    EXPECT_EQ(about->RTFLabel1->Top(), labelTop);
}

TEST_F(WizardTest, TheLastPageWritesAWholeConfigurationOfThisVersion) {
    FirstStart();
    Start();
    // The box is checked before the wizard ends, yet the new file records Autostart FALSE and the
    // box ends unchecked: the wizard's configuration does not take the toolbar's current check.
    main->chkAutoStart->SetChecked(true);
    ThroughToLastPage();
    const std::string text = File();
    // Every section, in the order a new file has them.
    std::vector<std::size_t> at;
    for (const char* section : {"<Setup>", "<Options>", "<GeneralConfig>", "<Sets_Configuration>", "<SkinConfig>"}) {
        at.push_back(text.find(section));
        EXPECT_NE(at.back(), std::string::npos) << section;
    }
    // Sorting the positions proves the section order. A missing section would give npos, which the
    // check above already reports.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;
    for (const char* key : {"<LastVersion>1.0.0</LastVersion>", "<Autostart>FALSE</Autostart>", "<InstallerDir/>",
                            "<rbtnStartExpanded_Checked>TRUE</rbtnStartExpanded_Checked>",
                            "<cmbLanguages_ItemIndex>0</cmbLanguages_ItemIndex>",
                            "<edthkCleanDesktop_HotKey>24644</edthkCleanDesktop_HotKey>", "<btnNameSet4>...</btnNameSet4>",
                            "<trbAlphaBlend_Position>40</trbAlphaBlend_Position>"})
        EXPECT_TRUE(FileHas(key)) << key;
    EXPECT_FALSE(main->chkAutoStart->Checked());
    // rfind from position 0 can match only at the start, so this checks that the file begins with
    // the XML declaration and its CRLF.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n", 0), 0u);
}

TEST_F(WizardTest, AnOlderFilesSettingsAndLanguageSurviveTheWizard) {
    StartWith(SettingsOfVersion("0.9.0", "    <Autostart>TRUE</Autostart>\r\n",
                                "    <chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>\r\n"
                                "    <cmbLanguages_ItemIndex>1</cmbLanguages_ItemIndex>\r\n",
                                "    <btnNameSet2>Office</btnNameSet2>\r\n"));
    // 0.9.0 differs from the program's 1.0.0, so the wizard runs despite the file.
    ASSERT_TRUE(about->WizardRunning);
    // The wizard itself starts in English.
    EXPECT_EQ(adv->languagePage->List().ItemIndex(), 0);
    ThroughToLastPage();
    // The stored hint balloon, language and Set 2 name survive. Keys the old file lacks, such as
    // btnNameSet0 and frmTopPos, get their defaults, and Autostart goes back to FALSE although the
    // old file held TRUE.
    for (const char* key : {"<LastVersion>1.0.0</LastVersion>", "<Autostart>FALSE</Autostart>",
                            "<chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>",
                            "<cmbLanguages_ItemIndex>1</cmbLanguages_ItemIndex>", "<btnNameSet2>Office</btnNameSet2>",
                            "<btnNameSet0>...</btnNameSet0>", "<frmTopPos>0</frmTopPos>"})
        EXPECT_TRUE(FileHas(key)) << key << "\n" << File();
    // No trace of the old version string stays in the file.
    EXPECT_FALSE(FileHas("0.9.0"));
}

TEST_F(WizardTest, FinishLetsGoOfTheHotkeysAndTheGuardThenStartsTheProgramAgain) {
    FirstStart();
    // The running executable must exist at its full path for the restart.
    sim.PutFile(kFirstRunExe, "MZ");
    Start();
    ThroughToLastPage();
    // The wizard's hotkeys are registered at this point, so the recorded state below shows that
    // Finish gave them back.
    ASSERT_FALSE(sim.HotKeys().Registrations().empty());
    std::vector<std::string> order;
    // The handler records the state at the moment the new instance is launched. The expected
    // record has the hotkeys and the mutex released and the dialog destroyed before the launch.
    sim.OnExecute = [&](const platform::sim::SimWindows::Executed& e) {
        order.push_back(std::string("start, hotkeys ") + (sim.HotKeys().Registrations().empty() ? "free" : "held") +
                        ", mutex " + (sim.MutexHeld() ? "held" : "free") + ", dialog " +
                        (prog->frmAdvSettings ? "alive" : "gone"));
        // The running executable by its full path: the current folder need not be the program's.
        EXPECT_EQ(e.file, kFirstRunExe);
        EXPECT_EQ(e.params, "");
        EXPECT_EQ(e.dir, "");
        EXPECT_EQ(e.show, platform::ShowCmd::ShowNormal);
        // The launch is owned by the application's window, not by no window.
        EXPECT_NE(e.owner, platform::kNoWindow);
        EXPECT_EQ(e.owner, host.ApplicationWindow());
    };
    about->btnCancel_Finish->UserClick();
    // Exactly one launch happens, then the application ends without any message box, and the file
    // already holds the new version.
    EXPECT_EQ(order, (std::vector<std::string>{"start, hotkeys free, mutex free, dialog gone"}));
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_TRUE(FileHas("<LastVersion>1.0.0</LastVersion>"));
}

TEST_F(WizardTest, CancelAsksAndRemovesOnlyASettingsFileTooShortToHoldSettings) {
    struct Case {
        const char* what;
        platform::MsgResult answer;
        std::size_t fileSize;  // of a file that appeared while the wizard showed; 0: none
        bool ended;
        bool fileKept;
    };
    // The limit lies between 79 and 80 bytes: after Yes, a file shorter than 80 bytes is deleted
    // and one of 80 bytes or more is kept. After No, nothing is deleted and the program keeps
    // running. Yes with no file simply ends.
    const Case cases[] = {
        {"No", platform::MsgResult::No, 50, false, true},
        {"Yes, 50 bytes", platform::MsgResult::Yes, 50, true, false},
        {"Yes, 79 bytes", platform::MsgResult::Yes, 79, true, false},
        {"Yes, 80 bytes", platform::MsgResult::Yes, 80, true, true},
        {"Yes, 2 KB", platform::MsgResult::Yes, 2048, true, true},
        {"Yes, no file", platform::MsgResult::Yes, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        // The file is put only after Start, as one that appeared while the wizard showed; a
        // fileSize of 0 puts none.
        if (c.fileSize) s.PutFile(kFirstRunCfg, std::string(c.fileSize, ' '));
        // The queued answer is what the host returns for the next message box.
        h.Answers.push_back(c.answer);
        p.frmAbout->btnCancel_Finish->UserClick();
        ASSERT_EQ(h.Boxes().size(), 1u);
        EXPECT_EQ(h.Boxes()[0].caption, "Exit Setup");
        EXPECT_EQ(h.Boxes()[0].text,
                  "Setup is not complete. If you exit now, the program will not be installed.\r\n\r\nYou may run "
                  "Setup again at another time to complete the installation.\r\n\r\nExit Setup?");
        EXPECT_EQ(h.Boxes()[0].flags, 0x59000u | 0x20u | 0x04u);
        // The question has no owner window.
        EXPECT_EQ(h.Boxes()[0].owner, platform::kNoWindow);
        EXPECT_EQ(a.Terminated(), c.ended);
        EXPECT_EQ(s.Exists(kFirstRunCfg), c.fileKept);
        // Cancel, answered either way, leaves the wizard on its first page and launches nothing.
        EXPECT_EQ(p.frmAbout->pctrlInstProc->ActivePageIndex(), 0);
        EXPECT_TRUE(s.ExecutedCommands().empty());
    }
}

TEST_F(WizardTest, ClosingTheWizardsWindowIsItsCancelAndRecordsNoVersion) {
    FirstStart();
    Start();
    host.Answers.push_back(platform::MsgResult::No);
    // Closing the form asks the same Exit Setup question. No keeps the wizard open, and neither
    // answer writes a settings file.
    about->Close();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "Exit Setup");
    EXPECT_TRUE(about->Visible());
    EXPECT_FALSE(sim.Exists(kFirstRunCfg));
    // The corner button asks the same.
    host.Answers.push_back(platform::MsgResult::Yes);
    about->btnClose1->UserClick();
    EXPECT_EQ(host.Boxes().size(), 2u);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(sim.Exists(kFirstRunCfg));
}

TEST_F(WizardTest, TheInstallersCopiesGoAtTheNextStartAndTheFolderIsForgotten) {
    const std::string dir = "C:\\Users\\user\\Downloads\\zephLoomSetup\\";
    sim.PutFile(dir + "zephLoom.exe", "MZ");
    sim.PutFile(dir + "zephLoomCfg.xml", "<Configuration/>");
    sim.PutFile(dir + "readme.txt", "kept");
    // The stored InstallerDir names the folder the installer ran from. A normal start of the same
    // version deletes only the program's own executable and settings file there, and readme.txt
    // stays.
    StartWith(SettingsOfVersion("1.0.0", "    <InstallerDir>" + dir + "</InstallerDir>\r\n"));
    EXPECT_FALSE(sim.Exists(dir + "zephLoom.exe"));
    EXPECT_FALSE(sim.Exists(dir + "zephLoomCfg.xml"));
    EXPECT_TRUE(sim.Exists(dir + "readme.txt"));
    EXPECT_TRUE(sim.Exists(kFirstRunCfg));
    EXPECT_FALSE(about->WizardRunning);
    // The key is emptied in the about box's storage at once.
    EXPECT_EQ(about->frmstorAbout->StoredString("InstallerDir"), "");
    // The emptied key reaches the file with its next write.
    main->Close();
    EXPECT_TRUE(FileHas("<InstallerDir/>")) << File();
    EXPECT_FALSE(FileHas("zephLoomSetup"));
}

TEST_F(WizardTest, TheProgramsOwnFolderIsNeverCleanedUpAsTheInstallers) {
    // Every spelling of the program's folder: as text, short (8.3) names, "." and ".." steps, relative
    // to the current folder.
    for (const char* dir :
         {"C:\\Program Files\\zephLoom\\", "c:/program files/ZEPHLOOM", "C:\\Program Files\\zephLoom",
          "C:\\PROGRA~1\\zephLoom\\", "C:\\PROGRA~1\\ZEPHLO~1\\", "c:\\progra~1\\zephlo~1",
          "C:\\Program Files\\Common Files\\..\\zephLoom\\", "C:\\Program Files\\.\\zephLoom\\.\\",
          "C:\\Windows\\..\\PROGRA~1\\zephLoom\\", "..\\..\\Program Files\\zephLoom\\", "C:\\..\\Program Files\\zephLoom\\"}) {
        SCOPED_TRACE(dir);
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        // The short names map PROGRA~1 and ZEPHLO~1 to their long folders, so the 8.3 spellings
        // resolve to the program folder; a ".." at the root of C: stays at the root.
        s.SetShortName("C:\\PROGRA~1", "C:\\Program Files");
        s.SetShortName("C:\\Program Files\\ZEPHLO~1", "C:\\Program Files\\zephLoom");
        s.PutFile(kFirstRunExe, "MZ");
        s.PutFile(kFirstRunCfg, SettingsOfVersion("1.0.0", std::string("    <InstallerDir>") + dir + "</InstallerDir>\r\n"));
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        // Whatever the spelling, the program's own executable and settings file stay, yet the
        // stored folder is still cleared.
        EXPECT_TRUE(s.Exists(kFirstRunExe));
        EXPECT_TRUE(s.Exists(kFirstRunCfg));
        EXPECT_FALSE(p.frmAbout->WizardRunning);
        EXPECT_EQ(p.frmAbout->frmstorAbout->StoredString("InstallerDir"), "");
    }
}

TEST_F(WizardTest, TheNormalStartTakesTheStoredAutostart) {
    // The Run key exists beforehand so the autostart value can be written into it.
    sim.CreateRegKey(platform::RegRoot::CurrentUser, zl::desktop::kRunKey);
    StartWith("<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration>\r\n"
              "  <Setup>\r\n    <FormVersion>0</FormVersion>\r\n    <Autostart>TRUE</Autostart>\r\n"
              "    <LastVersion>1.0.0</LastVersion>\r\n  </Setup>\r\n  <Options>\r\n"
              "    <FormVersion>0</FormVersion>\r\n  </Options>\r\n"
              "</Configuration>\r\n");
    EXPECT_TRUE(main->chkAutoStart->Checked());
    // A stored Autostart TRUE on a normal start checks the box and writes the executable's quoted
    // full path under the program's name.
    EXPECT_EQ(sim.ReadString(platform::RegRoot::CurrentUser, zl::desktop::kRunKey, "zephLoom"),
              std::string("\"") + kFirstRunExe + "\"");
    EXPECT_EQ(about->Style(), ui::FormStyle::StayOnTop);
    EXPECT_FALSE(about->Visible());
    // The caption shows all four version numbers, build included, while LastVersion keeps three.
    EXPECT_EQ(about->lblVersion->Caption(), "Version 1.0.0.1");
}

}  // namespace
