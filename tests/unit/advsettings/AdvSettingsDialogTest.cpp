// The advanced configuration dialog opened from the toolbar: the snapshot Cancel returns to, Save
// writing the settings file, the close that gives the toolbar its state back, the run-at-start
// activation question and the behaviour of the General and Clean Desktop pages.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "AdvSettingsTest.h"

using platform::MsgResult;
using zl::test::AdvSettingsFile;

namespace {

// Adds two snapshot helpers to the shared fixture so a test can compare everything the dialog
// keeps, and the tree's texts, before and after an action.
struct AdvSettingsDialogTest : zl::test::AdvSettingsTest {
    // Every setting the dialog keeps, as "control.Property" -> value text, plus the stored values.
    std::map<std::string, std::string> Settings() {
        // The three storages feed one map, so a name stored in two of them keeps the value of the
        // later storage (General, then Sets, then Skin).
        std::map<std::string, std::string> out;
        for (auto* storage : {dlg->frmstorGeneral, dlg->frmstorSets, dlg->frmstorSkin}) {
            for (const auto& stored : storage->StoredProps) {
                // Each stored property is written as "control.Property" and is split at its first
                // dot into the component name and the property name.
                const auto dot = stored.find('.');
                auto* c = dlg->FindComponent(stored.substr(0, dot));
                auto v = c ? c->GetProperty(stored.substr(dot + 1)) : std::nullopt;
                out[stored] = v ? ui::AsString(*v) : "<none>";
            }
            // Stored values that belong to no control, such as the set names, are added under
            // their own names.
            for (const auto& value : storage->StoredValues())
                out[value.name] = storage->StoredString(value.name).value_or("<none>");
        }
        return out;
    }
    // The texts are kept in tree order, so both a renamed node and a reordered node show up as a
    // difference.
    std::vector<std::string> NodeTexts() {
        std::vector<std::string> out;
        for (const auto& n : dlg->treeAdvConfig->Nodes()) out.push_back(n.Text);
        return out;
    }
};

TEST_F(AdvSettingsDialogTest, OpeningAndCancellingWithoutAnEditAsksNothingAndChangesNothing) {
    // The file sets a 7-second auto-collapse, hints off and the name "Work" for the second set, so
    // the comparisons below are not just between default values.
    Start(AdvSettingsFile("    <edtAutoCollapseTime_Value>7</edtAutoCollapseTime_Value>\r\n"
                          "    <chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>\r\n",
                          "    <btnNameSet1>Work</btnNameSet1>\r\n"));
    // The snapshots are taken before Open, so anything that opening writes back into the controls
    // or the file would break the equalities after Cancel.
    const auto settings = Settings();
    const auto nodes = NodeTexts();
    const std::string file = File();
    const std::uint32_t interval = main->tAppIdle->Interval();

    Open();
    // Opening alone is no edit, so Save starts disabled and Cancel must not ask anything.
    EXPECT_FALSE(dlg->btnSave->Enabled());
    // While it is shown the dialog is fully opaque, at alpha 255.
    EXPECT_EQ(dlg->AlphaBlendValue(), 255);
    EXPECT_EQ(dlg->ActiveControl, dlg->treeAdvConfig);
    dlg->btnCancel->UserPress();
    host.Pump();

    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(NodeTexts(), nodes);
    EXPECT_EQ(File(), file);
    EXPECT_EQ(main->tAppIdle->Interval(), interval);
    // The 7 seconds from the file reach the idle timer as 7 × 1000 = 7000 ms.
    EXPECT_EQ(interval, 7000u);
    // The hints stored as FALSE reach the toolbar.
    EXPECT_FALSE(main->ShowHint);
}

TEST_F(AdvSettingsDialogTest, CancelAfterEditsAsksAndPutsEverySettingAndSetNameBack) {
    // btnNameSet1 is the second set, which the tree shows as "Set2: Work" and the toolbar shows on
    // btnSet[1].
    Start(AdvSettingsFile("", "    <btnNameSet1>Work</btnNameSet1>\r\n"));
    // The menu from the stored names, as the sets section's after-load work rebuilds it.
    int menuBuilds = 0;
    // The hook counts each run of the sets section's after-load work and rebuilds the menu caption
    // from the stored name, so Cancel's reload can be counted and its effect on the menu seen.
    dlg->OnSetsLoaded = [&] {
        ++menuBuilds;
        main->mnuSet[1]->SetCaption("Set 2: " + dlg->frmstorSets->StoredString("btnNameSet1").value_or(""));
    };
    auto& tabs = SetsTabs();
    const auto settings = Settings();
    const int autoImage = main->btnAutoControl->ImageIndex();

    Open();
    // The stored name already reaches the toolbar before any edit.
    EXPECT_EQ(main->btnSet[1]->Caption(), "Work");
    // The edits touch the General, Clean Desktop and Skin Style pages, so the reverted snapshot
    // covers all three storages.
    General().cmbStartWithTab->UserSelect(1);
    General().cmbActionForExitWin->UserSelect(2);
    General().chkAutoCollapseTimer->UserClick();
    General().edtAutoCollapseTime->SetText("12");
    General().chkMouseControl->UserClick();
    General().chkNoTabControlOnMouse->UserClick();
    General().chkHintBalloons->UserClick();
    CleanDesktop().chkClrDskHideIcons->UserClick();
    CleanDesktop().chkClnDskHideWallpaper->UserClick();
    dlg->skinStylePage->Controls().trbAlphaBlend->SetPosition(120);
    // Set 2 renamed on the sets page, then set 4 chosen in the tree.
    dlg->frmstorSets->SetStoredValue("btnNameSet1", std::string("Play"));
    tabs.SetTabText(1, "Play");
    dlg->RefreshSetNodes();
    dlg->setsPage->SyncSetBtns();
    dlg->treeAdvConfig->SetSelected(7);
    ASSERT_TRUE(dlg->btnSave->Enabled());
    // Typed seconds act at once: "12" gives 12000 ms before anything is saved.
    ASSERT_EQ(main->tAppIdle->Interval(), 12000u);
    ASSERT_EQ(main->btnSet[1]->Caption(), "Play");

    // The Ok answer confirms the discard question.
    host.Answers = {MsgResult::Ok};
    // The counter is reset so that only the reload done by Cancel is counted.
    menuBuilds = 0;
    dlg->btnCancel->UserPress();
    host.Pump();

    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Do you want to discard the changes?");
    EXPECT_EQ(host.Boxes()[0].caption, "Cancel zephLoom Configuration");
    // The flags are compared as a whole value. The activation question checked later has the same
    // value except for the last term.
    EXPECT_EQ(host.Boxes()[0].flags, 0x59000u | 0x20u | 0x01u);
    // This question has no owner window, unlike the activation question, which the dialog owns.
    EXPECT_EQ(host.Boxes()[0].owner, platform::kNoWindow);
    EXPECT_FALSE(dlg->Visible());
    EXPECT_FALSE(dlg->btnSave->Enabled());
    // Cancelling stays set after the dialog has closed.
    EXPECT_TRUE(dlg->Cancelling);
    // Every stored property and value is back to what it was before Open.
    EXPECT_EQ(Settings(), settings);
    // What the restored settings drive.
    EXPECT_EQ(main->tAppIdle->Interval(), 5000u);
    // The seconds box and the tab-switching box are enabled again because the clicks that disabled
    // them, on the collapse and mouse-over boxes, are undone.
    EXPECT_TRUE(General().edtAutoCollapseTime->Enabled());
    EXPECT_TRUE(General().chkNoTabControlOnMouse->Enabled());
    EXPECT_EQ(main->btnAutoControl->ImageIndex(), autoImage);
    // Tag is 1 with mouse-over control on; the General options test shows 0 when it is off.
    EXPECT_EQ(main->btnAutoControl->Tag, 1);
    EXPECT_TRUE(main->ShowHint);
    EXPECT_TRUE(dlg->ShowHint);
    // Set 2 has its former name wherever it shows.
    EXPECT_EQ(dlg->treeAdvConfig->Nodes()[5].Text, "Set2: Work");
    EXPECT_EQ(tabs.Tabs()[1], "Work");
    EXPECT_EQ(main->btnSet[1]->Caption(), "Work");
    EXPECT_EQ(main->mnuSet[1]->Caption(), "Set 2: Work");
    // The sets section's after-load work runs exactly once during the Cancel.
    EXPECT_EQ(menuBuilds, 1);
}

TEST_F(AdvSettingsDialogTest, DecliningTheDiscardQuestionKeepsTheDialogOpenWithItsEdits) {
    Start();
    Open();
    CleanDesktop().chkClnDskHideTaskbar->UserClick();
    // Answering Cancel to the discard question keeps the dialog open and keeps the edits.
    host.Answers = {MsgResult::Cancel};
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_TRUE(dlg->Visible());
    EXPECT_TRUE(dlg->btnSave->Enabled());
    // One click unchecks the box, which starts checked, so the edit is still there.
    EXPECT_FALSE(CleanDesktop().chkClnDskHideTaskbar->Checked());
    // The head button stays disabled while the dialog is open and is enabled again only when it
    // closes.
    EXPECT_FALSE(main->btnHead->Enabled());  // still in the configuration mode
}

TEST_F(AdvSettingsDialogTest, OnlyTheUsersEditsEnableSaveAndEveryEditOfThesePagesDoes) {
    Start();
    // Reading the file at start fires no edit, so Save stays off before the first Open.
    EXPECT_FALSE(dlg->btnSave->Enabled());  // the loads at start are no edits
    struct Edit {
        const char* what;
        std::function<void(zl::TfrmAdvSettings&)> edit;
    };
    // There is one edit for each control of the General and Clean Desktop pages, and each one must
    // enable Save on its own.
    const Edit edits[] = {
        {"run at start", [](auto& d) { d.generalPage->Controls().cmbRunAtStartup->UserSelect(5); }},
        {"active tab", [](auto& d) { d.generalPage->Controls().cmbStartWithTab->UserSelect(0); }},
        {"exit action", [](auto& d) { d.generalPage->Controls().cmbActionForExitWin->UserSelect(4); }},
        {"collapse", [](auto& d) { d.generalPage->Controls().chkAutoCollapseTimer->UserClick(); }},
        {"seconds", [](auto& d) { d.generalPage->Controls().edtAutoCollapseTime->SetText("9"); }},
        {"mouse-over", [](auto& d) { d.generalPage->Controls().chkMouseControl->UserClick(); }},
        {"tab switching", [](auto& d) { d.generalPage->Controls().chkNoTabControlOnMouse->UserClick(); }},
        {"hints", [](auto& d) { d.generalPage->Controls().chkHintBalloons->UserClick(); }},
        {"relaunch", [](auto& d) { d.generalPage->Controls().chkRestartOnError->UserClick(); }},
        {"hide icons", [](auto& d) { d.cleanDesktopPage->Controls().chkClrDskHideIcons->UserClick(); }},
        {"hide taskbar", [](auto& d) { d.cleanDesktopPage->Controls().chkClnDskHideTaskbar->UserClick(); }},
        {"minimise", [](auto& d) { d.cleanDesktopPage->Controls().chkClrDskMinimizeAll->UserClick(); }},
        {"wallpaper", [](auto& d) { d.cleanDesktopPage->Controls().chkClnDskHideWallpaper->UserClick(); }},
    };
    // Each edit runs in a fresh Open. The Ok-confirmed Cancel reverts it, so the next round again
    // starts with Save off.
    for (const auto& e : edits) {
        Open();
        // ASSERT stops the loop if the previous round's Cancel left Save enabled, since every
        // later result would then prove nothing.
        ASSERT_FALSE(dlg->btnSave->Enabled()) << e.what;
        e.edit(*dlg);
        EXPECT_TRUE(dlg->btnSave->Enabled()) << e.what;
        host.Answers = {MsgResult::Ok};
        dlg->btnCancel->UserPress();
        host.Pump();
        ASSERT_FALSE(dlg->Visible()) << e.what;
    }
}

TEST_F(AdvSettingsDialogTest, SaveWritesTheSectionsToTheFileAndClosesTheDialog) {
    Start();
    Open();
    // Refusals on record from before: the save forgets them before it registers again (a refusal still
    // on record would be reported in a message). The toolbar's binding taken off shows the registration.
    auto& bindings = *dlg->hotkeyBindings;
    // Refusals recorded before the save must be cleared by it, otherwise the save would report
    // them in a message box.
    bindings.RecordRefusal(zl::hotkeys::kHkIcons, 24649);
    bindings.RecordRefusal(zl::hotkeys::kHkSet1 + 3, 8);
    // With the toolbar's binding off, the save's single RegisterHotKey call is the one counted
    // below.
    bindings[zl::hotkeys::kHkZephLoom]->SetActive(false);
    // Only calls made after this point are counted, so registrations done at start are ignored.
    const std::size_t callsBefore = sim.HotKeys().Calls().size();
    General().cmbStartWithTab->UserSelect(1);
    General().edtAutoCollapseTime->SetText("12");
    General().chkHintBalloons->UserClick();
    CleanDesktop().chkClnDskHideTaskbar->UserClick();
    CleanDesktop().chkClnDskHideWallpaper->UserClick();
    dlg->btnSave->UserPress();
    host.Pump();

    const auto& calls = sim.HotKeys().Calls();
    // rfind with position 0 matches only at the start of the string, so this counts the calls that
    // begin with "RegisterHotKey ".
    const auto registrations = std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end(),
                                             [](const std::string& c) { return c.rfind("RegisterHotKey ", 0) == 0; });
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(bindings.Refusal(zl::hotkeys::kHkIcons), 0);
    EXPECT_EQ(bindings.Refusal(zl::hotkeys::kHkSet1 + 3), 0);
    EXPECT_FALSE(dlg->Visible());
    EXPECT_FALSE(dlg->btnSave->Enabled());
    EXPECT_TRUE(main->btnHead->Enabled());
    // The audio device index depends on the simulated machine, so the expected text takes it from
    // the control.
    const std::string audio = std::to_string(dlg->volumePage->Controls().cmbAudioDevices->ItemIndex());
    // The section is compared whole, including order and CRLF line ends. StartWithTab 1 and 12
    // seconds come from the edits. Hints FALSE, taskbar FALSE and wallpaper TRUE are each the
    // default flipped by one click. The other values are the defaults.
    EXPECT_EQ(Section("GeneralConfig"),
              "  <GeneralConfig>\r\n"
              "    <FormVersion>0</FormVersion>\r\n"
              "    <cmbRunAtStartup_ItemIndex>5</cmbRunAtStartup_ItemIndex>\r\n"
              "    <cmbStartWithTab_ItemIndex>1</cmbStartWithTab_ItemIndex>\r\n"
              "    <cmbAudioDevices_ItemIndex>" + audio + "</cmbAudioDevices_ItemIndex>\r\n"
              "    <cmbActionForExitWin_ItemIndex>0</cmbActionForExitWin_ItemIndex>\r\n"
              "    <chkAutoCollapseTimer_Checked>TRUE</chkAutoCollapseTimer_Checked>\r\n"
              "    <edtAutoCollapseTime_Value>12</edtAutoCollapseTime_Value>\r\n"
              "    <edtVolumeStepWidth_Value>5</edtVolumeStepWidth_Value>\r\n"
              "    <chkMouseControl_Checked>TRUE</chkMouseControl_Checked>\r\n"
              "    <chkNoTabControlOnMouse_Checked>TRUE</chkNoTabControlOnMouse_Checked>\r\n"
              "    <chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>\r\n"
              "    <chkNoForceShowzephLoom_Checked>FALSE</chkNoForceShowzephLoom_Checked>\r\n"
              "    <edthkIcons_HotKey>0</edthkIcons_HotKey>\r\n"
              "    <edthkGadgets_HotKey>0</edthkGadgets_HotKey>\r\n"
              "    <edthkTaskbar_HotKey>0</edthkTaskbar_HotKey>\r\n"
              "    <edthkBackground_HotKey>0</edthkBackground_HotKey>\r\n"
              "    <edthkZephLoom_HotKey>24660</edthkZephLoom_HotKey>\r\n"
              "    <edthkMinMaxAll_HotKey>24653</edthkMinMaxAll_HotKey>\r\n"
              "    <edthkCleanDesktop_HotKey>24644</edthkCleanDesktop_HotKey>\r\n"
              "    <edthkOriginalSettings_HotKey>24658</edthkOriginalSettings_HotKey>\r\n"
              "    <edthkSpeaker_HotKey>0</edthkSpeaker_HotKey>\r\n"
              "    <edthkIncSpeaker_HotKey>0</edthkIncSpeaker_HotKey>\r\n"
              "    <edthkDecSpeaker_HotKey>0</edthkDecSpeaker_HotKey>\r\n"
              "    <chkClrDskHideIcons_Checked>TRUE</chkClrDskHideIcons_Checked>\r\n"
              "    <chkClnDskHideTaskbar_Checked>FALSE</chkClnDskHideTaskbar_Checked>\r\n"
              "    <chkClrDskHideGadgets_Checked>TRUE</chkClrDskHideGadgets_Checked>\r\n"
              "    <chkClrDskMinimizeAll_Checked>TRUE</chkClrDskMinimizeAll_Checked>\r\n"
              "    <chkClnDskHideWallpaper_Checked>TRUE</chkClnDskHideWallpaper_Checked>\r\n"
              "    <chkRestartOnError_Checked>FALSE</chkRestartOnError_Checked>\r\n"
              "    <cmbLanguages_ItemIndex>0</cmbLanguages_ItemIndex>\r\n"
              "  </GeneralConfig>\r\n");
    // The other two sections of the dialog are written with it.
    EXPECT_NE(Section("Sets_Configuration").find("<btnNameSet4>...</btnNameSet4>"), std::string::npos);
    // Set 4 is unnamed and is written as "...", and the skin section keeps its transparency of 40.
    EXPECT_NE(Section("SkinConfig").find("<trbAlphaBlend_Position>40</trbAlphaBlend_Position>"), std::string::npos);

    // A later cancel goes back to what was saved, not to the first opening.
    Open();
    // After Save the snapshot that Cancel returns to is the saved state: 12 seconds and hints off,
    // not the 5 seconds and hints on of the first opening.
    General().edtAutoCollapseTime->SetText("3");
    host.Answers = {MsgResult::Ok};
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_EQ(General().edtAutoCollapseTime->Value(), 12);
    EXPECT_FALSE(General().chkHintBalloons->Checked());
}

TEST_F(AdvSettingsDialogTest, ASaveThatCannotWriteTheFileIsReportedAndTheDialogClosesAllTheSame) {
    Start();
    Open();
    // One click turns minimise-all from TRUE to FALSE.
    CleanDesktop().chkClrDskMinimizeAll->UserClick();
    const std::string file = File();
    // A read-only install directory makes the write of the settings file fail.
    sim.SetReadOnlyDirectory("C:\\Program Files\\zephLoom", true);
    dlg->btnSave->UserPress();
    host.Pump();
    ASSERT_EQ(host.Boxes().size(), 1u);
    // The error is reported in a message box with this caption, and the dialog closes anyway.
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom Error");
    EXPECT_FALSE(dlg->Visible());
    // The file on disk is unchanged.
    EXPECT_EQ(File(), file);
    // The failed save still leaves the edit in force in the dialog.
    EXPECT_FALSE(CleanDesktop().chkClrDskMinimizeAll->Checked());  // still in effect

    sim.SetReadOnlyDirectory("C:\\Program Files\\zephLoom", false);
    Open();
    // The new snapshot holds the unsaved edit, so Cancel has nothing to discard and no answers
    // need to be queued.
    dlg->btnCancel->UserPress();  // nothing changed since the show: no question
    // Flushing the storage now writes the edit kept from the failed save.
    main->AppXMLFileStorage1->Flush();
    EXPECT_NE(Section("GeneralConfig").find("<chkClrDskMinimizeAll_Checked>FALSE</"), std::string::npos);
}

TEST_F(AdvSettingsDialogTest, ClosingGivesTheToolbarItsOwnStateBack) {
    // The third section stores stay-on-top as FALSE. During configuration the toolbar is made
    // StayOnTop anyway, and closing returns it to Normal.
    Start(AdvSettingsFile("", "", "    <chkStayOnTop_Checked>FALSE</chkStayOnTop_Checked>\r\n"));
    // Closing must give each toolbar button back its own state, so this button, disabled before
    // Open, stays disabled afterwards.
    main->btnTray->SetEnabled(false);  // as it was before the configuration began
    sim.SetKeyDown(0x10, true);        // Shift shows the relaunch option
    Open();
    sim.SetKeyDown(0x10, false);
    // The relaunch option is shown only when Shift is down at Open, and closing hides it again.
    EXPECT_TRUE(General().chkRestartOnError->Visible());
    EXPECT_EQ(main->Style(), ui::FormStyle::StayOnTop);
    EXPECT_FALSE(main->btnHead->Enabled());
    EXPECT_FALSE(main->btnRestoreOriginalSettings->Enabled());
    // A button disabled during configuration is enabled at close, so the state comes from before
    // the configuration began, not from the moment of closing.
    main->btnKiosk->SetEnabled(false);
    // Closing resets the alpha to 255.
    dlg->SetAlphaBlendValue(100);
    // The pointer is moved away so the check below shows that closing puts it back on the head
    // button.
    sim.SetCursorPos({5, 5});

    dlg->btnCancel->UserPress();
    host.Pump();

    EXPECT_FALSE(General().chkRestartOnError->Visible());
    EXPECT_FALSE(main->btnTray->Enabled());
    EXPECT_FALSE(main->mnuToggleZephLoom->Enabled);
    EXPECT_TRUE(main->btnHead->Enabled());
    EXPECT_TRUE(main->btnKiosk->Enabled());
    EXPECT_TRUE(main->btnRestoreOriginalSettings->Enabled());
    EXPECT_EQ(dlg->AlphaBlendValue(), 255);
    EXPECT_EQ(main->Style(), ui::FormStyle::Normal);
    EXPECT_EQ(sim.CursorPos(), (platform::Point{main->Left() + 41, main->Top() + main->btnHead->Height()}));
    // Closing does not show the application window.
    EXPECT_FALSE(host.AppWindowShown());
}

TEST_F(AdvSettingsDialogTest, ChoosingAnInactiveSetToRunAtStartOffersToActivateIt) {
    struct Case {
        MsgResult answer;
        int itemAfter;
        int pageAfter;
        int tabAfter;
        bool activated;
    };
    // With Yes the choice stays at item 2 and the Sets page opens on tab 2. With No the list
    // returns to its former item 5 and the page and tab stay at 0.
    for (const Case c : {Case{MsgResult::Yes, 2, 3, 2, true}, Case{MsgResult::No, 5, 0, 0, false}}) {
        SCOPED_TRACE(c.answer == MsgResult::Yes ? "Yes" : "No");
        // Each case builds its own simulated machine, host, application and program, so nothing
        // carries over from the Yes case to the No case.
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        // btnNameSet2 names the third set "Office", which the question shows as "Set 3 (Office)".
        s.PutFile(zl::test::kAdvCfgPath, AdvSettingsFile("", "    <btnNameSet2>Office</btnNameSet2>\r\n"));
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        auto& d = *p.frmAdvSettings;
        auto& m = *p.frmMain;
        // The sets page's own tabs and Active box, or stand-ins where the page has none.
        auto* pageTabs = d.FindAs<ui::TabControl>("tabctrlSets");
        // When the page has no tab control of its own, one is made with the five set names in
        // order, so the tab index can be read back.
        auto& tabs = pageTabs ? *pageTabs : d.Make<ui::TabControl>("tabctrlSets", d.tsSetsConfig);
        if (!pageTabs) tabs.SetTabs({"Set 1", "Set 2", "Office", "Set 4", "Set 5"});
        auto* pageActive = d.FindAs<ui::CheckBox>("chkSetxActive");
        auto& active = pageActive ? *pageActive : d.Make<ui::CheckBox>("chkSetxActive", d.tsSetsConfig);
        // These bounds put the Active box where the pointer target checked below expects it.
        if (!pageActive) active.SetBounds(230, 70, 80, 20);
        int loads = 0;
        d.setsPage->OnSetShown = [&](int) { ++loads; };
        m.btnAdvSettings->UserPress();
        ASSERT_TRUE(d.Visible());
        // The toolbar's alpha is lowered so the check below shows that the question makes it
        // opaque again.
        m.SetAlphaBlendValue(120);
        // Loads done during Open are not counted.
        loads = 0;
        h.Answers = {c.answer};

        // Item 2 stands for the set at index 2, which is shown as Set 3.
        d.generalPage->Controls().cmbRunAtStartup->UserSelect(2);

        ASSERT_EQ(h.Boxes().size(), 1u);
        // The text is matched exactly, including the two spaces before "is".
        EXPECT_EQ(h.Boxes()[0].text, "Set 3 (Office)  is not Activated. Do you want to activate it?");
        EXPECT_EQ(h.Boxes()[0].caption, "Activate Set");
        EXPECT_EQ(h.Boxes()[0].flags, 0x59000u | 0x20u | 0x04u);
        // Unlike the discard question, this one is owned by the dialog window.
        EXPECT_EQ(h.Boxes()[0].owner, d.Handle());
        EXPECT_EQ(m.AlphaBlendValue(), 255);
        EXPECT_EQ(d.generalPage->Controls().cmbRunAtStartup->ItemIndex(), c.itemAfter);
        EXPECT_EQ(d.pctrlAdvConfig->ActivePageIndex(), c.pageAfter);
        EXPECT_EQ(tabs.TabIndex(), c.tabAfter);
        // Yes loads the sets page once, on the tab of the activated set. No loads nothing.
        EXPECT_EQ(loads, c.activated ? 1 : 0);
        EXPECT_EQ(active.Checked(), c.activated);
        EXPECT_EQ(d.setsPage->IsSetActive(2), c.activated);
        // The choice counts as an edit even when No returns the list to its former item.
        EXPECT_TRUE(d.btnSave->Enabled());
        if (c.activated) {
            // The pointer goes to the Active box. x is the dialog's left edge plus the tree width,
            // the box's left and 20; y is the dialog's top plus 110.
            EXPECT_EQ(s.CursorPos(), (platform::Point{d.Left() + d.treeAdvConfig->Width() + active.Left() + 20, d.Top() + 110}));
            // Now active: choosing it again asks nothing.
            d.generalPage->Controls().cmbRunAtStartup->UserSelect(5);
            d.generalPage->Controls().cmbRunAtStartup->UserSelect(2);
            EXPECT_EQ(h.Boxes().size(), 1u);
        }
    }
}

TEST_F(AdvSettingsDialogTest, ZephLoomOnlyOrAnActiveSetToRunAtStartAsksNothing) {
    // Any value but 0 makes a set active, also one that a hand-edited file left as 2 or as text.
    Start(AdvSettingsFile("", "    <chkActivateSet0>1</chkActivateSet0>\r\n"
                              "    <chkActivateSet1>2</chkActivateSet1>\r\n"
                              "    <chkActivateSet2>yes</chkActivateSet2>\r\n"));
    Open();
    // Each active set is accepted as it is chosen, with no question and no change of the item.
    for (const int k : {0, 1, 2}) {
        General().cmbRunAtStartup->UserSelect(k);
        EXPECT_EQ(General().cmbRunAtStartup->ItemIndex(), k);
    }
    // Item 5 runs only the toolbar at start and asks nothing.
    General().cmbRunAtStartup->UserSelect(5);
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(General().cmbRunAtStartup->ItemIndex(), 5);
}

TEST_F(AdvSettingsDialogTest, TheAutoCollapseSecondsSetTheToolbarsIdleInterval) {
    Start();
    Open();
    struct Case {
        const char* typed;
        std::uint32_t interval;
    };
    // The typed seconds are multiplied by 1000 and kept between 1 and 20 seconds: "0" gives 1000
    // ms and "35" gives 20000 ms.
    for (const Case c : {Case{"12", 12000}, Case{"1", 1000}, Case{"20", 20000}, Case{"0", 1000}, Case{"35", 20000}}) {
        General().edtAutoCollapseTime->SetText(c.typed);
        EXPECT_EQ(main->tAppIdle->Interval(), c.interval) << c.typed;
    }
}

TEST_F(AdvSettingsDialogTest, GeneralOptionsActOnTheToolbarAtOnce) {
    Start();
    Open();
    const int image = main->btnAutoControl->ImageIndex();

    // Turning mouse-over control off disables the tab-switching box, sets the button's Tag to 0
    // and moves its picture one index down.
    General().chkMouseControl->UserClick();
    EXPECT_FALSE(General().chkNoTabControlOnMouse->Enabled());
    EXPECT_EQ(main->btnAutoControl->Tag, 0);
    EXPECT_EQ(main->btnAutoControl->ImageIndex(), image - 1);
    // The toolbar's own button turns it back on through the same box.
    main->btnAutoControl->UserClick();
    EXPECT_TRUE(General().chkMouseControl->Checked());
    EXPECT_TRUE(General().chkNoTabControlOnMouse->Enabled());
    EXPECT_EQ(main->btnAutoControl->ImageIndex(), image);

    // Turning auto-collapse off disables the seconds box.
    General().chkAutoCollapseTimer->UserClick();
    EXPECT_FALSE(General().edtAutoCollapseTime->Enabled());
    General().chkHintBalloons->UserClick();
    // The hints option acts on both the toolbar and the dialog.
    EXPECT_FALSE(main->ShowHint);
    EXPECT_FALSE(dlg->ShowHint);

    // Closing one of the three lists hands the focus to the tree.
    for (ui::ComboBox* list : {General().cmbRunAtStartup, General().cmbStartWithTab, General().cmbActionForExitWin}) {
        dlg->FocusControl(list);
        list->UserCloseUp();
        EXPECT_EQ(dlg->ActiveControl, dlg->treeAdvConfig) << list->Name();
    }
    // The Exit Windows entry and button name the chosen action at once.
    General().cmbActionForExitWin->UserSelect(3);
    EXPECT_EQ(main->ShutdownWindows1->Caption(), "Sign Out");
    // 22 characters is the length of "Sign Out from Windows.", so only the start of the hint is
    // checked.
    EXPECT_EQ(main->btnShutdown->Hint().substr(0, 22), "Sign Out from Windows.");
}

// The options the other features act on follow the dialog: the section as read at the start, each
// edit at once, and the section again after Cancel.
TEST_F(AdvSettingsDialogTest, TheProgramsOptionsFollowTheSectionAndEveryEdit) {
    using Fields = std::tuple<bool, bool, bool, int>;
    // The four options are read as one tuple, so a single comparison covers all of them.
    const auto options = [this] {
        const auto& o = prog->options;
        return Fields{o.showHints, o.mouseControl, o.keepTabOnMouse, o.runAtStart};
    };
    // The unreadable "x" makes runAtStart -1. Mouse-over control, which the file leaves out, reads
    // as true.
    Start(AdvSettingsFile("    <chkHintBalloons_Checked>FALSE</chkHintBalloons_Checked>\r\n"
                          "    <chkNoTabControlOnMouse_Checked>FALSE</chkNoTabControlOnMouse_Checked>\r\n"
                          "    <cmbRunAtStartup_ItemIndex>x</cmbRunAtStartup_ItemIndex>\r\n"));
    EXPECT_EQ(options(), (Fields{false, true, false, -1}));

    Open();
    struct Edit {
        const char* what;
        std::function<void()> edit;
        Fields after;
    };
    // The edits build on one another, so each expected tuple keeps the results of the edits before
    // it.
    const Edit edits[] = {
        {"hints on", [this] { General().chkHintBalloons->UserClick(); }, {true, true, false, -1}},
        {"tab kept", [this] { General().chkNoTabControlOnMouse->UserClick(); }, {true, true, true, -1}},
        {"mouse-over off", [this] { General().chkMouseControl->UserClick(); }, {true, false, true, -1}},
        {"toolbar only at start", [this] { General().cmbRunAtStartup->UserSelect(5); }, {true, false, true, 5}},
        {"mouse-over on from the toolbar", [this] { main->btnAutoControl->UserClick(); }, {true, true, true, 5}},
    };
    for (const auto& e : edits) {
        e.edit();
        EXPECT_EQ(options(), e.after) << e.what;
    }

    host.Answers = {MsgResult::Ok};
    dlg->btnCancel->UserPress();
    host.Pump();
    // Cancel restores the values read at start, including the -1 from the unreadable index.
    EXPECT_EQ(options(), (Fields{false, true, false, -1}));
}

// Every other option the features read follows its control in the same way: as the sections are read
// at the start, as the control changes (by the user or from code, which fires no OnChange), and back
// with the sections after Cancel.
TEST_F(AdvSettingsDialogTest, EachOptionFollowsItsControlThroughTheSectionsAndEdits) {
    using zl::TfrmAdvSettings;
    using zl::config::Options;
    struct Case {
        const char* what;
        std::function<int(const Options&)> option;
        int fromFile;
        std::function<void(TfrmAdvSettings&)> edit;
        int edited;
    };
    // The "from code" cases use SetItemIndex and SetChecked, which fire no OnChange, so the option
    // must follow the control itself and not only its change event.
    const Case cases[] = {
        {"active tab, from code", [](const Options& o) { return o.startTab; }, 1,
         [](TfrmAdvSettings& d) { d.generalPage->Controls().cmbStartWithTab->SetItemIndex(2); }, 2},
        {"exit action", [](const Options& o) { return o.exitWindowsAction; }, 3,
         [](TfrmAdvSettings& d) { d.generalPage->Controls().cmbActionForExitWin->UserSelect(4); }, 4},
        {"auto-collapse", [](const Options& o) { return int{o.autoCollapse}; }, 0,
         [](TfrmAdvSettings& d) { d.generalPage->Controls().chkAutoCollapseTimer->UserClick(); }, 1},
        {"transparency", [](const Options& o) { return o.transparency; }, 120,
         [](TfrmAdvSettings& d) { d.skinStylePage->Controls().trbAlphaBlend->SetPosition(60); }, 60},
        {"relaunch on error", [](const Options& o) { return int{o.restartOnError}; }, 1,
         [](TfrmAdvSettings& d) { d.generalPage->Controls().chkRestartOnError->SetChecked(false); }, 0},
        {"no forced show", [](const Options& o) { return int{o.noForcedShow}; }, 1,
         [](TfrmAdvSettings& d) { d.generalPage->Controls().chkNoForceShowzephLoom->UserClick(); }, 0},
        {"clean desktop: icons", [](const Options& o) { return int{o.cleanDesktop.hideIcons}; }, 0,
         [](TfrmAdvSettings& d) { d.cleanDesktopPage->Controls().chkClrDskHideIcons->UserClick(); }, 1},
        {"clean desktop: gadgets", [](const Options& o) { return int{o.cleanDesktop.hideGadgets}; }, 0,
         [](TfrmAdvSettings& d) { d.cleanDesktopPage->Controls().chkClrDskHideGadgets->SetChecked(true); }, 1},
        {"clean desktop: taskbar", [](const Options& o) { return int{o.cleanDesktop.hideTaskbar}; }, 0,
         [](TfrmAdvSettings& d) { d.cleanDesktopPage->Controls().chkClnDskHideTaskbar->UserClick(); }, 1},
        {"clean desktop: minimise", [](const Options& o) { return int{o.cleanDesktop.minimizeAll}; }, 0,
         [](TfrmAdvSettings& d) { d.cleanDesktopPage->Controls().chkClrDskMinimizeAll->UserClick(); }, 1},
        {"clean desktop: wallpaper", [](const Options& o) { return int{o.cleanDesktop.hideWallpaper}; }, 1,
         [](TfrmAdvSettings& d) { d.cleanDesktopPage->Controls().chkClnDskHideWallpaper->UserClick(); }, 0},
        {"language, from code", [](const Options& o) { return o.languageIndex; }, 0,
         [](TfrmAdvSettings& d) { d.languagePage->List().SetItemIndex(-1); }, -1},
    };
    // Each value in the file differs from the value that case's edit produces, so both the read
    // and the edit show.
    std::string file = AdvSettingsFile("    <cmbStartWithTab_ItemIndex>1</cmbStartWithTab_ItemIndex>\r\n"
                                       "    <cmbActionForExitWin_ItemIndex>3</cmbActionForExitWin_ItemIndex>\r\n"
                                       "    <chkAutoCollapseTimer_Checked>FALSE</chkAutoCollapseTimer_Checked>\r\n"
                                       "    <chkNoForceShowzephLoom_Checked>TRUE</chkNoForceShowzephLoom_Checked>\r\n"
                                       "    <chkClrDskHideIcons_Checked>FALSE</chkClrDskHideIcons_Checked>\r\n"
                                       "    <chkClnDskHideTaskbar_Checked>FALSE</chkClnDskHideTaskbar_Checked>\r\n"
                                       "    <chkClrDskHideGadgets_Checked>FALSE</chkClrDskHideGadgets_Checked>\r\n"
                                       "    <chkClrDskMinimizeAll_Checked>FALSE</chkClrDskMinimizeAll_Checked>\r\n"
                                       "    <chkClnDskHideWallpaper_Checked>TRUE</chkClnDskHideWallpaper_Checked>\r\n"
                                       "    <chkRestartOnError_Checked>TRUE</chkRestartOnError_Checked>\r\n");
    // The skin section is spliced in just before the closing Configuration tag, so the
    // transparency of 120 is read at start.
    file.insert(file.find("</Configuration>"), "  <SkinConfig>\r\n    <FormVersion>0</FormVersion>\r\n"
                                               "    <trbAlphaBlend_Position>120</trbAlphaBlend_Position>\r\n"
                                               "  </SkinConfig>\r\n");
    Start(file);
    for (const auto& c : cases) EXPECT_EQ(c.option(prog->options), c.fromFile) << c.what << ", from the file";

    Open();
    // The edits are applied in order and all stay in force, and each case checks only its own
    // option.
    for (const auto& c : cases) {
        c.edit(*dlg);
        EXPECT_EQ(c.option(prog->options), c.edited) << c.what << ", edited";
    }

    host.Answers = {MsgResult::Ok};
    dlg->btnCancel->UserPress();
    host.Pump();
    // The Ok-confirmed Cancel returns every option to the value read from the file.
    for (const auto& c : cases) EXPECT_EQ(c.option(prog->options), c.fromFile) << c.what << ", after Cancel";
}

TEST_F(AdvSettingsDialogTest, TheLastSelectedToolbarTabIsTakenFromTheSettingsFile) {
    struct Case {
        const char* stored;
        int tab;
    };
    // "7", which is out of range, and the unreadable "x" both fall back to tab 0. Only
    // LastSelectedTab decides, even though the file also holds a start tab of 2.
    for (const Case c : {Case{"1", 1}, Case{"0", 0}, Case{"7", 0}, Case{"x", 0}}) {
        platform::sim::SimWindows s;
        ui::headless::HeadlessHost h(s);
        ui::Application a(h);
        h.Attach(a);
        s.PutFile(zl::test::kAdvCfgPath,
                  AdvSettingsFile("    <cmbStartWithTab_ItemIndex>2</cmbStartWithTab_ItemIndex>\r\n", "",
                                  std::string("    <LastSelectedTab>") + c.stored + "</LastSelectedTab>\r\n"));
        zl::Program p(s.AsPlatform(), a);
        ASSERT_TRUE(p.Start());
        EXPECT_EQ(p.frmMain->LastSelectedTab, c.tab) << c.stored;
        EXPECT_EQ(p.frmMain->pctrlMain->ActivePageIndex(), c.tab) << c.stored;
    }
}

}  // namespace
