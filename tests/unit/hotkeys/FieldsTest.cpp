// The Hotkeys page and its fields: rows and tab order, Enter, the option that needs a toolbar or
// taskbar hotkey, the set field, and the shortcut texts in the toolbar's hints and menu.
#include "HotkeysFixture.h"
#include "toolbar/MainForm.h"

namespace {

using namespace zl::test;

TEST_F(HotkeysTest, ThePageHasOneRowPerHotkeyTopToBottomInTabOrder) {
    Start();
    ASSERT_NE(dlg->hotkeysPage, nullptr);
    ui::GroupBox* group = &dlg->hotkeysPage->Group();
    EXPECT_EQ(group->Caption(), "General Desktop HotKeys");
    struct Row {
        const char* label;
        const char* field;
        const char* lamp;
    };
    const Row rows[] = {{"Toggle zephLoom:", "edthkZephLoom", "ledHkZephLoom"},
                        {"Minimize All:", "edthkMinMaxAll", "ledHkMinMaxAll"},
                        {"Toggle Icons:", "edthkIcons", "ledHkIcons"},
                        {"Toggle Gadgets:", "edthkGadgets", "ledHkGadgets"},
                        {"Toggle Taskbar:", "edthkTaskbar", "ledHkTaskBar"},
                        {"Toggle Background:", "edthkBackground", "ledHkWallpaper"},
                        {"Restore original desktop settings:", "edthkOriginalSettings", "ledHkOriginalSettings"}};
    std::vector<std::string> labels, fields;
    int lastTop = -1;
    for (ui::Control* c : dlg->ChildrenOf(group)) {
        if (dynamic_cast<ui::Label*>(c)) labels.push_back(c->Caption());
        if (dynamic_cast<ui::HotKeyEdit*>(c)) {
            fields.push_back(c->Name());
            EXPECT_GT(c->Top(), lastTop) << c->Name() << " sits below the field before it";
            lastTop = c->Top();
        }
    }
    std::vector<std::string> wantLabels, wantFields;
    for (const Row& r : rows) {
        wantLabels.push_back(r.label);
        wantFields.push_back(r.field);
        auto& field = Field(r.field);
        auto& lamp = Lamp(r.lamp);
        EXPECT_EQ(lamp.Parent(), group) << r.lamp;
        EXPECT_LT(std::abs((lamp.Top() + lamp.Height() / 2) - (field.Top() + field.Height() / 2)), 3) << r.lamp;
        EXPECT_GT(lamp.Left(), field.Left() + field.Width() - 1) << r.lamp;
        EXPECT_EQ(lamp.Hint(), "Shows the state of the hotkey: \r\nred: inactive, green: active");
    }
    EXPECT_EQ(labels, wantLabels);
    EXPECT_EQ(fields, wantFields) << "the fields are made, and so tabbed through, in row order";
    EXPECT_EQ(dlg->FindAs<ui::Label>("lblZephLoom")->Hint(), "Show or Minimize zephLoom Window");
    EXPECT_EQ(Field("edthkZephLoom").Parent(), group);
}

TEST_F(HotkeysTest, EnterMovesToTheNextFieldAndFromTheLastBackToTheFirst) {
    Start();
    Open();
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case c : {Case{"edthkZephLoom", "edthkMinMaxAll"}, Case{"edthkMinMaxAll", "edthkIcons"},
                         // The disabled gadgets field (no sidebar here) is passed over.
                         Case{"edthkIcons", "edthkTaskbar"}, Case{"edthkTaskbar", "edthkBackground"},
                         Case{"edthkBackground", "edthkOriginalSettings"},
                         Case{"edthkOriginalSettings", "edthkZephLoom"}}) {
        auto& from = Field(c.from);
        dlg->FocusControl(&from);
        int key = 13;
        ASSERT_TRUE(from.OnKeyDown) << c.from;
        from.OnKeyDown(key);
        EXPECT_EQ(key, 0) << c.from << ": Enter is swallowed";
        EXPECT_EQ(dlg->ActiveControl, &Field(c.to)) << c.from;
    }
    // Other keys are the field's own; the Clean Desktop field keeps even Enter.
    int other = 'A';
    Field("edthkIcons").OnKeyDown(other);
    EXPECT_EQ(other, 'A');
    EXPECT_FALSE(Field("edthkCleanDesktop").OnKeyDown);
}

TEST_F(HotkeysTest, TheDoNotForceOptionNeedsAToolbarOrTaskbarHotkey) {
    Start();
    Open();
    auto& option = *dlg->generalPage->Controls().chkNoForceShowzephLoom;

    // With the toolbar's hotkey it stays checked after a warning.
    option.UserClick();
    EXPECT_TRUE(option.Checked());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom Warning!");
    EXPECT_EQ(host.Boxes()[0].text,
              "If you activate the function \"Do not force zephLoom to show, if the taskbar is hidden\", zephLoom "
              "stays minimized when hiding the taskbar. This option can only activate if shortcuts for the functions "
              "'hide/show zephLoom' or 'hide/show taskbar' are defined.\r\rAttention! You can locked out of the "
              "operation of the desktop if you don't know the shortcuts for show the taskbar or zephLoom!");
    EXPECT_EQ(host.Boxes()[0].owner, dlg->Handle());
    EXPECT_EQ(host.Boxes()[0].flags & 0xFFu, platform::kMbIconWarning);
    EXPECT_TRUE(dlg->btnSave->Enabled());

    // Clearing the taskbar field (already empty) leaves it; clearing the toolbar's as well unchecks it.
    host.ClearBoxes();
    Type(Field("edthkTaskbar"), 0);
    EXPECT_TRUE(option.Checked()) << "the toolbar's hotkey is still there";
    Type(Field("edthkZephLoom"), 0);
    EXPECT_FALSE(option.Checked());
    EXPECT_TRUE(host.Boxes().empty()) << "unchecking says nothing";

    // With both empty, checking it is refused with an information.
    option.UserClick();
    EXPECT_FALSE(option.Checked());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom Information!");
    EXPECT_EQ(host.Boxes()[0].text,
              "This option is only configurable if shortcuts for the functions 'hide/show zephLoom' or 'hide/show "
              "taskbar' are defined.");
    EXPECT_EQ(host.Boxes()[0].flags & 0xFFu, platform::kMbIconInformation);

    // The taskbar's hotkey alone is enough.
    host.ClearBoxes();
    Type(Field("edthkTaskbar"), 0x4000 | 'B');
    option.UserClick();
    EXPECT_TRUE(option.Checked());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "zephLoom Warning!");
}

TEST_F(HotkeysTest, TheDoNotForceOptionAsksNothingWhileStartingOrCancelling) {
    Start(AdvSettingsFile("    <chkNoForceShowzephLoom_Checked>TRUE</chkNoForceShowzephLoom_Checked>\r\n" +
                          GeneralHotKey("edthkZephLoom", 0)));
    EXPECT_TRUE(dlg->generalPage->Controls().chkNoForceShowzephLoom->Checked()) << "loading at start questions nothing";
    EXPECT_TRUE(host.Boxes().empty());
    Open();
    dlg->generalPage->Controls().chkNoForceShowzephLoom->UserClick();  // unchecked by the user
    host.Answers.push_back(platform::MsgResult::Ok);
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_TRUE(dlg->generalPage->Controls().chkNoForceShowzephLoom->Checked())
        << "Cancel puts it back without a question";
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "Cancel zephLoom Configuration");
}

TEST_F(HotkeysTest, TheToolbarsHintsAndCaptionsCarryTheShortcutTexts) {
    Start(AdvSettingsFile(GeneralHotKey("edthkIcons", 0x8000 | 'I')));
    struct Target {
        std::string what;
        std::string text;
    };
    const auto targets = [&] {
        return std::vector<Target>{
            {"mnuToggleZephLoom", main->mnuToggleZephLoom->Caption()},
            {"btnTray", main->btnTray->Hint()},
            {"CleanDesktop", main->CleanDesktop->Caption()},
            {"btnCleanDesktop", main->btnCleanDesktop->Hint()},
            {"btnIcons", main->btnIcons->Hint()},
            {"pupHideIcons", main->pupHideIcons->Caption()},
            {"btnGadgets", main->btnGadgets->Hint()},
            {"pupGadgets", main->pupGadgets->Caption()},
            {"btnTaskbar", main->btnTaskbar->Hint()},
            {"pupTaskbar", main->pupTaskbar->Caption()},
            {"btnMinimizeAll", main->btnMinimizeAll->Hint()},
            {"ToggleMinimizeAll", main->ToggleMinimizeAll->Caption()},
            {"btnBackground", main->btnBackground->Hint()},
            {"pupBackground", main->pupBackground->Caption()},
            {"mnuRestoreOriginalSettings", main->mnuRestoreOriginalSettings->Caption()},
            {"btnRestoreOriginalSettings", main->btnRestoreOriginalSettings->Hint()},
            {"ShutdownWindows1", main->ShutdownWindows1->Caption()},
        };
    };
    const std::vector<std::string> plain = {
        "Show/Hide zephLoom [Ctrl+Shift+T]",
        "Minimize to Tray [Ctrl+Shift+T]",
        "Clean Desktop [Ctrl+Shift+D]",
        "Apply 'Clean Desktop' function[Ctrl+Shift+D]",
        "Hide/Show Icons [Alt+I]",
        "Icons [Alt+I]",
        "Hide/Show Gadgets [no HotKey]",
        "Gadgets [no HotKey]",
        "Hide/Show Taskbar [no HotKey]",
        "Taskbar [no HotKey]",
        "Minimize Applications [Ctrl+Shift+M]",
        "Minimize All [Ctrl+Shift+M]",
        "Hide/Show original desktop Background, apply desktop color [no HotKey]",
        main->btnBackground->Caption() + " [no HotKey]",
        "Restore Original Desktop [Ctrl+Shift+R]",
        "Restore original desktop settings [Ctrl+Shift+R]",
        "Sleep",
    };
    auto got = targets();
    ASSERT_EQ(got.size(), plain.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].text, plain[i]) << got[i].what;

    // Which fixed texts go through the catalogue: marked ones do, the others stay as they are.
    prog->Translate = [](const std::string& s) { return "~" + s; };
    main->RefreshShortcutTexts();
    const std::vector<std::string> translated = {
        "~Show/Hide zephLoom [~Ctrl+~Shift+T]",
        "~Minimize to Tray [~Ctrl+~Shift+T]",
        "Clean Desktop [~Ctrl+~Shift+D]",
        "~Apply 'Clean Desktop' function[~Ctrl+~Shift+D]",
        "~Hide/Show Icons [~Alt+I]",
        "Icons [~Alt+I]",
        "~Hide/Show Gadgets ~[no HotKey]",
        "Gadgets ~[no HotKey]",
        "~Hide/Show Taskbar ~[no HotKey]",
        "~Taskbar ~[no HotKey]",
        "~Minimize Applications [~Ctrl+~Shift+M]",
        "~Minimize All [~Ctrl+~Shift+M]",
        "~Hide/Show original desktop Background, apply desktop color ~[no HotKey]",
        main->btnBackground->Caption() + " ~[no HotKey]",
        "~Restore Original Desktop [~Ctrl+~Shift+R]",
        "~Restore original desktop settings [~Ctrl+~Shift+R]",
        "~Sleep",
    };
    got = targets();
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].text, translated[i]) << got[i].what;
}

TEST_F(HotkeysTest, TheTextsFollowTheFieldsEvenWhenTheSystemRefusedTheShortcut) {
    HoldElsewhere(0x4000 | 'B');
    Start();
    Open();
    Type(Field("edthkTaskbar"), 0x4000 | 'B');
    EXPECT_FALSE(Lamp("ledHkTaskBar").Green());
    Save();  // the close rebuilds the texts
    EXPECT_EQ(main->btnTaskbar->Hint(), "Hide/Show Taskbar [Ctrl+B]");
    EXPECT_EQ(main->pupTaskbar->Caption(), "Taskbar [Ctrl+B]");
    // The Exit Windows texts come with them whenever the action changes.
    Open();
    dlg->generalPage->Controls().cmbActionForExitWin->UserSelect(2);
    EXPECT_EQ(main->ShutdownWindows1->Caption(), "Shut Down");
}

}  // namespace
