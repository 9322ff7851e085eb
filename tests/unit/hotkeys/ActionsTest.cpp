// Pressing the hotkeys: the toolbar's commands while the dialog is hidden, the blocked message while it
// shows (except for the volume hotkeys), and the set hotkeys running their toolbar button's click.
#include "HotkeysFixture.h"
#include "toolbar/MainForm.h"

namespace {

using namespace zl::test;

// Builds the expected text of the blocked message: \r breaks lines, and the hotkey's function name
// sits in single quotes.
std::string BlockedText(const std::string& name) {
    return "Entered hotkey is already used by\r'" + name +
           "' function in zephLoom.\r\rNote: zephLoom hotkeys do not work \rduring zephLoom configuration is active.";
}

TEST_F(HotkeysTest, TheToggleHotkeyHidesAndShowsTheToolbarWhileTheDialogIsHidden) {
    Start();
    main->Show();
    host.Pump();
    // Another program has the keyboard when the toolbar comes back: the toolbar takes it over, so the
    // next keys the user types reach it.
    const auto editor = sim.AddWindow("Notepad", "notes.txt", 0, {10, 10, 600, 400});
    ASSERT_TRUE(Press(kCtrlShiftT));
    EXPECT_FALSE(main->Visible());
    // The editor is made the foreground window between the two presses. After the second press the
    // toolbar must be the foreground window, and neither press shows a message.
    sim.SetForeground(editor);
    ASSERT_TRUE(Press(kCtrlShiftT));
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(sim.Foreground(), main->Handle());
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(HotkeysTest, WhileTheDialogShowsTheProgramsHotkeysOnlySayTheyAreBlocked) {
    struct Case {
        const char* field;
        std::uint16_t shortcut;
        const char* name;
    };
    // Besides the default hotkeys, the settings give Icons, Taskbar, Wallpaper and Set 2's binding
    // their own shortcuts, so every kind of program hotkey is pressed while the dialog shows.
    Start(AdvSettingsFile(GeneralHotKey("edthkIcons", 0x4000 | 'I') + GeneralHotKey("edthkTaskbar", 0x4000 | 'B') +
                              GeneralHotKey("edthkBackground", 0x4000 | 'W'),
                          "    <hkHotkeySet2>" + std::to_string(0x4000 | '3') + "</hkHotkeySet2>\r\n"));
    Open();
    const auto& elements = main->svc.elements;
    // The element states are taken before the presses so that the checks after the loop prove a
    // blocked press changed nothing.
    const int taskbar = elements.STATE_TASKBAR, icons = elements.STATE_ICONS, background = elements.STATE_BACKGROUND;
    // hkHotkeySet2 is named "Set 3": the binding keys count from 0, the names from 1.
    for (const Case c : {Case{"edthkZephLoom", kCtrlShiftT, "Toggle zephLoom"},
                         // The Clean Desktop hotkey names its function untranslated, like the menu.
                         Case{"edthkCleanDesktop", kCtrlShiftD, "Clean Desktop"},
                         Case{"edthkMinMaxAll", kCtrlShiftM, "Minimize All"},
                         Case{"edthkOriginalSettings", kCtrlShiftR, "Restore Original Desktop "},
                         Case{"edthkIcons", 0x4000 | 'I', "Toggle Icons"},
                         Case{"edthkTaskbar", 0x4000 | 'B', "Toggle Taskbar"},
                         Case{"edthkBackground", 0x4000 | 'W', "Toggle Wallpaper"},
                         Case{"hkHotkeySet2", 0x4000 | '3', "Set 3"}}) {
        // Clearing the boxes before each press lets each case see exactly its own message.
        host.ClearBoxes();
        ASSERT_TRUE(Press(c.shortcut)) << c.field;
        ASSERT_EQ(host.Boxes().size(), 1u) << c.field;
        const auto& box = host.Boxes()[0];
        EXPECT_EQ(box.caption, "zephLoom shortcut blocked...");
        EXPECT_EQ(box.text, BlockedText(c.name));
        // The blocked message is owned by the dialog.
        EXPECT_EQ(box.owner, dlg->Handle());
        // Only the low byte is compared, and it must hold exactly the information icon and the OK
        // button.
        EXPECT_EQ(box.flags & 0xFFu, platform::kMbIconInformation | platform::kMbOk);
    }
    EXPECT_TRUE(main->Visible()) << "the toolbar stays";
    EXPECT_TRUE(dlg->Visible());
    EXPECT_EQ(main->svc.elements.STATE_TASKBAR, taskbar);
    EXPECT_EQ(main->svc.elements.STATE_ICONS, icons);
    EXPECT_EQ(main->svc.elements.STATE_BACKGROUND, background);
    EXPECT_FALSE(host.AppWindowShown());
}

TEST_F(HotkeysTest, TheVolumeHotkeysActWhileTheDialogShows) {
    Start(AdvSettingsFile(GeneralHotKey("edthkSpeaker", 0x4000 | 'S') + GeneralHotKey("edthkIncSpeaker", 0x4000 | 'U') +
                          GeneralHotKey("edthkDecSpeaker", 0x4000 | 'L')));
    // The volume hotkeys are registered before the dialog opens and still act while it is open,
    // without the blocked message.
    for (std::uint16_t shortcut : {0x4000 | 'S', 0x4000 | 'U', 0x4000 | 'L'})
        EXPECT_TRUE(Registered(shortcut)) << shortcut;
    Open();
    for (std::uint16_t shortcut : {0x4000 | 'S', 0x4000 | 'U', 0x4000 | 'L'}) EXPECT_TRUE(Press(shortcut));
    EXPECT_TRUE(host.Boxes().empty()) << "no blocked message for the volume";
}

TEST_F(HotkeysTest, ASetHotkeyRunsTheClickOfItsToolbarButton) {
    Start(AdvSettingsFile("", "    <hkHotkeySet4>" + std::to_string(0x8000 | '5') + "</hkHotkeySet4>\r\n"));
    std::vector<int> clicked;
    // Every toolbar set button records its 1-based number, so a single 5 shows that hkHotkeySet4
    // ran only the fifth button's click.
    for (int i = 0; i < 5; ++i) main->btnSet[i]->OnClick = [&clicked, i] { clicked.push_back(i + 1); };
    ASSERT_TRUE(Press(0x8000 | '5'));
    EXPECT_EQ(clicked, std::vector<int>{5});
}

TEST_F(HotkeysTest, WhileTheDialogIsHiddenEachHotkeyRunsItsCommand) {
    Start(AdvSettingsFile(GeneralHotKey("edthkIcons", 0x4000 | 'I') + GeneralHotKey("edthkTaskbar", 0x4000 | 'B')));
    const auto editor = sim.AddWindow("Notepad", "notes.txt - Notepad", 0, {100, 100, 500, 400});
    ASSERT_TRUE(sim.IsVisible(taskbar));
    ASSERT_TRUE(sim.IsVisible(listView));

    // Clean Desktop by its default options: icons and taskbar go, the windows are minimised.
    ASSERT_TRUE(Press(kCtrlShiftD));
    EXPECT_FALSE(sim.IsVisible(listView));
    EXPECT_FALSE(sim.IsVisible(taskbar));
    EXPECT_FALSE(sim.IsVisible(start));
    EXPECT_TRUE(sim.IsIconic(editor));
    EXPECT_EQ(main->svc.elements.STATE_TASKBAR, 0);

    // Restore brings them back.
    ASSERT_TRUE(Press(kCtrlShiftR));
    EXPECT_TRUE(sim.IsVisible(listView));
    EXPECT_TRUE(sim.IsVisible(taskbar));
    EXPECT_EQ(main->svc.elements.STATE_TASKBAR, 1);

    // The element toggles, each pressed twice.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Press(0x4000 | 'I'));
        EXPECT_EQ(sim.IsVisible(listView), round == 1);
        ASSERT_TRUE(Press(0x4000 | 'B'));
        EXPECT_EQ(sim.IsVisible(taskbar), round == 1);
    }

    // Minimise all.
    sim.Window(editor).iconic = false;
    ASSERT_TRUE(Press(kCtrlShiftM));
    EXPECT_TRUE(sim.IsIconic(editor));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(HotkeysTest, AHotkeyMessageWithAnUnknownIdentifierDoesNothing) {
    Start();
    main->Show();
    host.Pump();
    // The identifier belongs to no binding, so the hotkey message reaches the dialog's window and
    // is ignored: the toolbar stays and no message appears.
    host.PostMessage(ui::Message{dlg->Handle(), ui::kWmHotKey, 0xBFFF, 0});
    host.Pump();
    EXPECT_TRUE(main->Visible());
    EXPECT_TRUE(host.Boxes().empty());
}

}  // namespace
