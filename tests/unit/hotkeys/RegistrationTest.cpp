// Registration of the sixteen hotkeys at start and at every save, the refusals reported and recorded,
// the lamps, fields cleared or edited, and Cancel bringing the registrations back to the fields.
#include "HotkeysFixture.h"

namespace {

using namespace zl::test;
using platform::kMbIconWarning;

TEST_F(HotkeysTest, TheDefaultShortcutsAreRegisteredForTheDialogAtStartWithoutAMessage) {
    Start();
    for (std::uint16_t shortcut : {kCtrlShiftD, kCtrlShiftT, kCtrlShiftM, kCtrlShiftR})
        EXPECT_TRUE(Registered(shortcut)) << shortcut;
    EXPECT_EQ(sim.HotKeys().Registrations().size(), 4u) << "empty fields are not registered";
    EXPECT_TRUE(host.Boxes().empty());

    struct Lit {
        const char* lamp;
        bool green;
    };
    for (const Lit l : {Lit{"ledHkClearDesktop", true}, Lit{"ledHkZephLoom", true}, Lit{"ledHkMinMaxAll", true},
                        Lit{"ledHkOriginalSettings", true}, Lit{"ledHkIcons", false}, Lit{"ledHkTaskBar", false},
                        Lit{"ledHkWallpaper", false}, Lit{"ledHkGadgets", false}})
        EXPECT_EQ(Lamp(l.lamp).Green(), l.green) << l.lamp;
}

TEST_F(HotkeysTest, AShortcutAnotherProgramHoldsIsReportedAtStartAndAtEverySaveUntilChanged) {
    HoldElsewhere(kCtrlShiftT);
    Start();
    auto errors = RegistrationErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, RegistrationErrorText("Toggle zephLoom", "Ctrl+Shift+T"));
    EXPECT_EQ(errors[0].owner, platform::kNoWindow);
    EXPECT_EQ(errors[0].flags & 0xFFu, kMbIconWarning | platform::kMbOk);
    EXPECT_EQ(dlg->hotkeyBindings->Refusal(zl::hotkeys::kHkZephLoom), kCtrlShiftT);
    EXPECT_FALSE(Lamp("ledHkZephLoom").Green());
    auto* hk = (*dlg->hotkeyBindings)[zl::hotkeys::kHkZephLoom];
    EXPECT_FALSE(hk->Active());
    EXPECT_EQ(hk->HotKey(), 0) << "the refused binding is reset";
    EXPECT_EQ(Field("edthkZephLoom").HotKey(), kCtrlShiftT) << "the field keeps what the user chose";

    for (int save = 1; save <= 2; ++save) {
        host.ClearBoxes();
        Open();
        // Some other edit, so that there is something to save.
        dlg->generalPage->Controls().chkHintBalloons->UserClick();
        Save();
        errors = RegistrationErrors();
        ASSERT_EQ(errors.size(), 1u) << "save " << save;
        EXPECT_EQ(errors[0].text, RegistrationErrorText("Toggle zephLoom", "Ctrl+Shift+T"));
    }

    // A free shortcut typed in turns the lamp green at once; the next save has nothing to report.
    host.ClearBoxes();
    Open();
    Type(Field("edthkZephLoom"), 0x4000 | 'Z');
    EXPECT_TRUE(Lamp("ledHkZephLoom").Green());
    EXPECT_TRUE(Registered(0x4000 | 'Z'));
    Save();
    EXPECT_TRUE(RegistrationErrors().empty());
    EXPECT_EQ(dlg->hotkeyBindings->Refusal(zl::hotkeys::kHkZephLoom), 0);
}

TEST_F(HotkeysTest, AShortcutTakenByAnotherProgramTurnsTheLampRedAtKeyUpAndIsReportedOnlyAtSave) {
    Start();
    HoldElsewhere(0x8000 | 'I');
    Open();
    Type(Field("edthkIcons"), 0x8000 | 'I');
    EXPECT_FALSE(Lamp("ledHkIcons").Green());
    EXPECT_EQ(dlg->hotkeyBindings->Refusal(zl::hotkeys::kHkIcons), 0x8000 | 'I');
    EXPECT_TRUE(host.Boxes().empty()) << "no message while typing";
    EXPECT_TRUE(dlg->btnSave->Enabled());
    Save();
    const auto errors = RegistrationErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, RegistrationErrorText("Toggle Icons", "Alt+I"));
}

TEST_F(HotkeysTest, AKeyWithoutCtrlOrAltIsNeverRegisteredWhateverTheFieldHolds) {
    // Registered for the whole session, a bare letter or function key (or one with Shift alone)
    // would no longer reach any other program.
    struct Case {
        const char* what;
        std::uint16_t shortcut;
        bool registers;
    };
    const Case cases[] = {
        {"a bare letter", 'Q', false},
        {"a bare function key", 0x74 /* F5 */, false},
        {"Shift with a letter", 0x2000 | 'Q', false},
        {"Ctrl+Shift with a letter", 0x6000 | 'Q', true},
        {"Alt with a letter", 0x8000 | 'Q', true},
        {"Ctrl with a function key", 0x4000 | 0x74, true},
    };
    Start();
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Type(Field("edthkIcons"), c.shortcut);
        EXPECT_EQ(Registered(c.shortcut), c.registers);
        EXPECT_EQ((*dlg->hotkeyBindings)[zl::hotkeys::kHkIcons]->Active(), c.registers);
        EXPECT_EQ(Lamp("ledHkIcons").Green(), c.registers);
        Type(Field("edthkIcons"), 0);
        // The set's field goes through the same binding rule.
        Type(Field("edtSetxhk"), c.shortcut);
        EXPECT_EQ(Registered(c.shortcut), c.registers);
        EXPECT_EQ((*dlg->hotkeyBindings)[zl::hotkeys::kHkSet1]->Active(), c.registers);
        Type(Field("edtSetxhk"), 0);
    }
    EXPECT_FALSE(sim.HotKeys().Press(0, 'Q')) << "nothing holds the bare key";
    Save();
    EXPECT_TRUE(RegistrationErrors().empty()) << "a refused bare key is no conflict with another program";

    // Nor from the settings file: the start registers nothing for it, the lamp stays red.
    prog.reset();
    Start(AdvSettingsFile(GeneralHotKey("edthkTaskbar", 'Q')));
    EXPECT_FALSE(Registered('Q'));
    EXPECT_FALSE(Lamp("ledHkTaskBar").Green());
    EXPECT_TRUE(RegistrationErrors().empty());
    Open();
    EXPECT_FALSE(Lamp("ledHkTaskBar").Green());
}

TEST_F(HotkeysTest, OfTwoBindingsWithOneShortcutTheFirstInTableOrderWinsAndTheSecondIsReported) {
    struct Case {
        const char* why;
        const char* field;   // given the toolbar's shortcut Ctrl+Shift+T in the file
        const char* loser;   // the function named in the message
        const char* lamp;    // the loser's lamp
    };
    for (const Case c : {Case{"icons come before the toolbar", "edthkIcons", "Toggle zephLoom", "ledHkZephLoom"},
                         Case{"the toolbar comes before the taskbar", "edthkTaskbar", "Toggle Taskbar", "ledHkTaskBar"},
                         Case{"the volume comes last", "edthkDecSpeaker", "Decrease master volume", "ledHkDecSpeaker"}}) {
        SCOPED_TRACE(c.why);
        prog.reset();
        host.ClearBoxes();
        Start(AdvSettingsFile(GeneralHotKey(c.field, kCtrlShiftT)));
        auto errors = RegistrationErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, RegistrationErrorText(c.loser, "Ctrl+Shift+T"));
        if (auto* lamp = dlg->FindAs<ui::Lamp>(c.lamp)) {
            EXPECT_FALSE(lamp->Green());
        }
        EXPECT_TRUE(Registered(kCtrlShiftT));
    }
}

TEST_F(HotkeysTest, TypingTheShortcutOfAnotherBindingIsReportedAtTheNextSaveNamingTheFieldsFunction) {
    Start();
    Open();
    Type(Field("edthkIcons"), kCtrlShiftM);
    EXPECT_FALSE(Lamp("ledHkIcons").Green());
    EXPECT_TRUE(host.Boxes().empty());
    Save();
    const auto errors = RegistrationErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, RegistrationErrorText("Toggle Icons", "Ctrl+Shift+M"));
    EXPECT_EQ(dlg->hotkeyBindings->Refusal(zl::hotkeys::kHkIcons), kCtrlShiftM);
    EXPECT_EQ(dlg->hotkeyBindings->Refusal(zl::hotkeys::kHkMinMaxAll), 0);
}

TEST_F(HotkeysTest, AClearedFieldUnregistersItsBindingWithARedLampAndNoMessage) {
    Start();
    Open();
    auto& field = Field("edthkMinMaxAll");
    field.SetHotKey(0);
    EXPECT_FALSE(Registered(kCtrlShiftM)) << "the change itself takes the binding off";
    EXPECT_FALSE(Lamp("ledHkMinMaxAll").Green());
    int key = 0;
    field.OnKeyUp(key);
    EXPECT_FALSE(Lamp("ledHkMinMaxAll").Green());
    Save();
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_FALSE(Registered(kCtrlShiftM));
    EXPECT_FALSE(Press(kCtrlShiftM)) << "nothing holds the combination";
    EXPECT_NE(Section("GeneralConfig").find("<edthkMinMaxAll_HotKey>0</edthkMinMaxAll_HotKey>"), std::string::npos);
}

TEST_F(HotkeysTest, TheReportHoldsTheStartBackWhileItsMessageShows) {
    Start();
    bool during = false;
    host.OnBox = [&](const ui::headless::ShownBox&) { during = prog->startBarrier.Held(); };
    auto& hk = *(*dlg->hotkeyBindings)[zl::hotkeys::kHkIcons];
    dlg->hotkeyBindings->ReportRegistration(hk, "Toggle Icons", &Lamp("ledHkIcons"), 0x4000 | 'I');
    EXPECT_TRUE(during);
    EXPECT_FALSE(prog->startBarrier.Held());
    EXPECT_FALSE(Lamp("ledHkIcons").Green());
    ASSERT_EQ(RegistrationErrors().size(), 1u);
    EXPECT_EQ(RegistrationErrors()[0].text, RegistrationErrorText("Toggle Icons", "Ctrl+I"));
}

TEST_F(HotkeysTest, LampsFollowTheFieldsWhenTheDialogOpensAndTheFailureRecordsWhenItIsCancelled) {
    HoldElsewhere(0x4000 | 'G');
    Start(AdvSettingsFile(GeneralHotKey("edthkTaskbar", 0x4000 | 'G')));
    EXPECT_FALSE(Lamp("ledHkTaskBar").Green());
    Open();
    // Opening shows whether a field holds a shortcut, not whether it is registered.
    EXPECT_TRUE(Lamp("ledHkTaskBar").Green());
    EXPECT_FALSE(Lamp("ledHkIcons").Green());
    EXPECT_TRUE(Lamp("ledHkZephLoom").Green());
    dlg->btnCancel->UserPress();
    host.Pump();
    // Cancel shows the refusals on record: the taskbar's still stands, the empty icons field has none.
    EXPECT_FALSE(Lamp("ledHkTaskBar").Green());
    EXPECT_TRUE(Lamp("ledHkIcons").Green());
}

TEST_F(HotkeysTest, CancelRegistersTheRestoredShortcutsSoThatWhatShowsIsWhatWorks) {
    Start(AdvSettingsFile(GeneralHotKey("edthkIcons", 0x4000 | 'I')));
    Open();
    Type(Field("edthkIcons"), 0x4000 | 'J');
    Field("edthkZephLoom").SetHotKey(0);
    int key = 0;
    Field("edthkZephLoom").OnKeyUp(key);
    Type(Field("edthkGadgets"), 0x4000 | 'K');
    ASSERT_TRUE(Registered(0x4000 | 'J'));
    ASSERT_FALSE(Registered(kCtrlShiftT));

    host.Answers.push_back(platform::MsgResult::Ok);  // discard the changes
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(Field("edthkIcons").HotKey(), 0x4000 | 'I');
    EXPECT_TRUE(Registered(0x4000 | 'I'));
    EXPECT_FALSE(Registered(0x4000 | 'J'));
    EXPECT_TRUE(Registered(kCtrlShiftT));
    EXPECT_FALSE(Registered(0x4000 | 'K'));
    EXPECT_EQ(sim.HotKeys().Registrations().size(), 5u);
    EXPECT_TRUE(Press(0x4000 | 'I'));
}

TEST_F(HotkeysTest, WithoutASidebarTheGadgetsFieldAndLabelAreDisabledAndItsLampRed) {
    Start(AdvSettingsFile(GeneralHotKey("edthkGadgets", 0x4000 | 'G')));
    EXPECT_FALSE(Field("edthkGadgets").Enabled());
    EXPECT_FALSE(dlg->FindAs<ui::Label>("lblGadgets")->Enabled());
    EXPECT_FALSE(Lamp("ledHkGadgets").Green());
}

TEST_F(HotkeysTest, TheRelaunchDestroysTheBindingsSoThatNoRegistrationOutlivesThem) {
    Start();
    ASSERT_FALSE(sim.HotKeys().Registrations().empty());
    main->DestroyHotKeyBindings();
    EXPECT_TRUE(sim.HotKeys().Registrations().empty());
    const bool wasVisible = main->Visible();
    // A press that was queued before still reaches the window, and does nothing.
    host.PostMessage(ui::Message{dlg->Handle(), ui::kWmHotKey, 1, 0});
    host.Pump();
    EXPECT_EQ(main->Visible(), wasVisible);
}

}  // namespace
