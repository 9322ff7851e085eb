// The "Volume Control" page of the advanced dialog and the three volume hotkey actions, on the whole
// program with the simulated audio services.
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "VolumePageFixture.h"
#include "hotkeys/HotkeysFixture.h"

using platform::sim::AudioFault;

namespace zl::test {
namespace {

// ---- hotkey actions ----

enum class Act { Inc, Dec, IncButton, DecButton };

// One row per hotkey or button press: the device's starting volume, the step box's text, the
// action, and the volume written.
struct StepCase {
    const char* name;
    float start;
    std::string stepText;  // the step box's current text, saved or not
    Act act;
    float written;
};

class VolumeSteps : public VolumePageTest, public ::testing::WithParamInterface<StepCase> {};

// The write is start ± step / 100, clamped to [0, 1]: an empty box steps by 0, text that is not a
// number steps by 1 (0.5 to 0.51), and a typed but unsaved 7 steps 0.5 down to 0.43.
TEST_P(VolumeSteps, WriteTheVolumeMovedByTheBoxsStepAndClampedToTheEnds) {
    const StepCase& c = GetParam();
    AddDevice("Speakers", c.start);
    StartWithAudio();
    Page().edtVolumeStepWidth->SetText(c.stepText);
    TakeJournal();
    switch (c.act) {
        case Act::Inc: dlg->volumePage->VolumeUp(); break;
        case Act::Dec: dlg->volumePage->VolumeDown(); break;
        case Act::IncButton: Page().btnIncVolume->UserPress(); break;
        case Act::DecButton: Page().btnDecVolume->UserPress(); break;
    }
    std::ostringstream expected;
    // The value is printed with the stream's default float formatting, so 0.51f appears as 0.51,
    // matching the sim's journal.
    expected << "SetMasterVolume 0 " << c.written << " own";
    const auto writes = VolumeWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), expected.str());
    EXPECT_EQ(Vol().GetMasterVolume(), c.written);
    // A button also moves the bar, and moving the bar writes again, so only the first write is
    // compared; the hotkeys write exactly once.
    if (c.act == Act::IncButton || c.act == Act::DecButton) {
        // The button puts the bar at the new volume (which writes the bar's value once more).
        EXPECT_EQ(Page().tbMasterVolume->Position(), dlg->volumePage->BarPosition(c.written));
        EXPECT_EQ(dlg->ActiveControl, nullptr);
    } else {
        EXPECT_EQ(writes.size(), 1u) << "the hotkey itself writes once";
    }
    // Whatever moved the volume, the bar follows through the notification.
    Settle();
    // After Settle the notification for the write has been handled, and the bar stands at
    // BarPosition of the device's volume.
    EXPECT_EQ(Page().tbMasterVolume->Position(), dlg->volumePage->BarPosition(Vol().GetMasterVolume()));
}

INSTANTIATE_TEST_SUITE_P(
    Hotkeys, VolumeSteps,
    ::testing::Values(StepCase{"UpPastFull", 0.97f, "5", Act::Inc, 1.0f},
                      StepCase{"DownPastSilence", 0.03f, "5", Act::Dec, 0.0f},
                      StepCase{"UpAtFullWritesFullAgain", 1.0f, "5", Act::Inc, 1.0f},
                      StepCase{"EmptyBoxUp", 0.5f, "", Act::Inc, 0.5f},
                      StepCase{"EmptyBoxDown", 0.5f, "", Act::Dec, 0.5f},
                      StepCase{"TextCountsAsOne", 0.5f, "abc", Act::Inc, 0.51f},
                      StepCase{"UnsavedTypedStep", 0.5f, "7", Act::Dec, 0.43f},
                      StepCase{"WidestStep", 0.5f, "20", Act::Inc, 0.7f},
                      StepCase{"IncreaseButton", 0.25f, "5", Act::IncButton, 0.3f},
                      StepCase{"DecreaseButtonPastSilence", 0.02f, "5", Act::DecButton, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// With no stored index the last device (index 1) is selected, so the three toggles journal 1, 0, 1
// on device 1 and leave device 0 alone.
TEST_F(VolumePageTest, TheMuteHotkeyTogglesTheSelectedDevice) {
    AddDevice("A");
    AddDevice("B");
    StartWithAudio();
    TakeJournal();
    dlg->volumePage->ToggleMute();
    dlg->volumePage->ToggleMute();
    dlg->volumePage->ToggleMute();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"SetMute 1 1 own", "SetMute 1 0 own", "SetMute 1 1 own"}));
    EXPECT_TRUE(audio.Device(1).muted);
    EXPECT_FALSE(audio.Device(0).muted);
}

// ---- the bar ----

struct BarCase {
    const char* name;
    float volume;
    int position;
    float written;  // the volume after showing; nothing is written when the bar did not move
};

class VolumeBar : public VolumePageTest, public ::testing::WithParamInterface<BarCase> {};

// The bar runs inverted, position = 100 − round(volume × 100) with halves to even: 0.537 gives 54
// → 46, 0.375 gives 38 → 62, and 0.125 gives 12 → 88. Showing the page writes the bar's value,
// (100 − position) / 100, back as the volume, e.g. 46 → 0.54.
TEST_P(VolumeBar, ShowingThePagePutsTheVolumeOnOneOfTheBarsSteps) {
    const BarCase& c = GetParam();
    AddDevice("A", c.volume);
    StartWithAudio();
    // Before the page is shown the bar stays at 0, which is also where full volume puts it; that
    // is why the full-volume row writes nothing.
    ASSERT_EQ(Page().tbMasterVolume->Position(), 0);
    Open();
    TakeJournal();
    ShowVolumePage();
    EXPECT_EQ(Page().tbMasterVolume->Position(), c.position);
    std::vector<std::string> expected;
    if (c.position != 0) {
        std::ostringstream write;
        write << "SetMasterVolume 0 " << c.written << " own";
        expected.push_back(write.str());
    }
    // A write is expected only when the bar moved from 0.
    EXPECT_EQ(VolumeWrites(), expected);
    EXPECT_EQ(Vol().GetMasterVolume(), c.written);
}

INSTANTIATE_TEST_SUITE_P(Page, VolumeBar,
                         ::testing::Values(BarCase{"Rounded", 0.537f, 46, 0.54f},
                                           BarCase{"HalfDownToEven", 0.375f, 62, 0.38f},
                                           BarCase{"HalfUpToEven", 0.125f, 88, 0.12f},
                                           BarCase{"FullWhereTheBarStands", 1.0f, 0, 1.0f},
                                           BarCase{"Silent", 0.0f, 100, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumePageTest, ForeignChangesMoveTheBarWithoutWritingBack) {
    AddDevice("A", 0.5f);
    StartWithAudio();
    Open();
    ShowVolumePage();
    ASSERT_EQ(Page().tbMasterVolume->Position(), 50);
    TakeJournal();

    // Shown or hidden, the bar follows; the system's value stays as it was set.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "page shown" : "page hidden");
        if (!shown) ShowGeneralPage();
        // 0.537 places the bar at 46 and 0.263 (26.3 → 26) at 74, while the device keeps the exact
        // value it was given, since the page does not write back.
        audio.ChangeFromOutside(0, shown ? 0.537f : 0.263f, false);
        Settle();
        EXPECT_EQ(Page().tbMasterVolume->Position(), shown ? 46 : 74);
        EXPECT_TRUE(VolumeWrites().empty());
        EXPECT_EQ(audio.Device(0).volume, shown ? 0.537f : 0.263f);
    }
    // Showing the page again finds the bar where the volume is: nothing to write either.
    ShowVolumePage();
    EXPECT_TRUE(VolumeWrites().empty());

    // The user moves the bar: the volume follows.
    Page().tbMasterVolume->SetPosition(10);
    // Position 10 writes 1 − 0.10 = 0.9.
    EXPECT_EQ(VolumeWrites(), (std::vector<std::string>{"SetMasterVolume 0 0.9 own"}));
    // A mute change with the same volume leaves the bar alone.
    audio.ChangeFromOutside(0, 0.9f, true);
    Settle();
    EXPECT_EQ(Page().tbMasterVolume->Position(), 10);
    EXPECT_TRUE(VolumeWrites().empty());
}

TEST_F(VolumePageTest, ThePeakMeterIsPolledOnlyWhileThePageShows) {
    AddDevice("A");
    AddDevice("B");
    audio.SetPeak(1, 0.625f);
    StartWithAudio();
    EXPECT_FALSE(Page().tVolumePeak->Enabled());
    Open();
    EXPECT_FALSE(Page().tVolumePeak->Enabled()) << "the dialog opens on another page";
    ShowVolumePage();
    EXPECT_TRUE(Page().tVolumePeak->Enabled());
    EXPECT_EQ(Page().tVolumePeak->Interval(), 30u);
    host.RunFor(30);
    EXPECT_EQ(Page().prbarVolume->Position(), 62) << "62.5 rounds to the even 62";
    audio.SetPeak(1, 0.375f);
    host.RunFor(30);
    EXPECT_EQ(Page().prbarVolume->Position(), 38);

    ShowGeneralPage();
    EXPECT_FALSE(Page().tVolumePeak->Enabled());
    audio.SetPeak(1, 0.9f);
    // With the timer off, the new peak of 0.9 stays unread however long the loop runs, and the
    // meter keeps 38.
    host.RunFor(200);
    EXPECT_EQ(Page().prbarVolume->Position(), 38);

    ShowVolumePage();
    EXPECT_TRUE(Page().tVolumePeak->Enabled());
    host.RunFor(30);
    EXPECT_EQ(Page().prbarVolume->Position(), 90);
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_FALSE(dlg->Visible());
    EXPECT_FALSE(Page().tVolumePeak->Enabled()) << "closing the dialog hides the page";

    // A meter that fails reads silence.
    Open();
    ShowVolumePage();
    audio.SetPeakThrows(true);
    host.RunFor(30);
    // A throwing meter makes the meter read 0.
    EXPECT_EQ(Page().prbarVolume->Position(), 0);
}

// ---- devices ----

TEST_F(VolumePageTest, ThreeDevicesAndNoStoredIndexShowAndControlTheLast) {
    // With no stored index, the last device is selected and only its endpoint gets a sink;
    // VolumeDown from 0.3 writes 0.25, a default step of 5.
    AddDevice("A");
    AddDevice("B");
    AddDevice("C", 0.3f);
    StartWithAudio();
    EXPECT_TRUE(Page().cmbAudioDevices->Enabled());
    EXPECT_EQ(Page().cmbAudioDevices->Items(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 2);
    EXPECT_EQ(Vol().SelectedDevice(), "C");
    EXPECT_EQ(audio.EndpointSinksRegistered(2), 1);
    TakeJournal();
    dlg->volumePage->VolumeDown();
    EXPECT_EQ(VolumeWrites(), (std::vector<std::string>{"SetMasterVolume 2 0.25 own"}));
}

// Stored index 1 selects B and registers its sink only; the bar reads 100 − 60 = 40 with no write,
// and picking A moves the bar to 80 and enables Save.
TEST_F(VolumePageTest, TheStoredDeviceIsTheOneTheHotkeysControl) {
    AddDevice("A", 0.2f);
    AddDevice("B", 0.6f);
    AddDevice("C", 0.3f);
    StartWithAudio("    <cmbAudioDevices_ItemIndex>1</cmbAudioDevices_ItemIndex>\r\n");
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 1);
    EXPECT_EQ(Vol().SelectedDevice(), "B");
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 1);
    EXPECT_EQ(audio.EndpointSinksRegistered(2), 0);
    EXPECT_EQ(Page().tbMasterVolume->Position(), 40);
    EXPECT_EQ(audio.Device(1).volume, 0.6f) << "restoring the list writes no volume";

    // A device picked and then cancelled: back to the stored one.
    Open();
    ShowVolumePage();
    Page().cmbAudioDevices->UserSelect(0);
    EXPECT_EQ(Vol().SelectedDevice(), "A");
    EXPECT_EQ(Page().tbMasterVolume->Position(), 80);
    EXPECT_TRUE(dlg->btnSave->Enabled());
    // Answers supplies Ok to a message box the cancel may show, so the cancel goes through and
    // restores index 1 and device B; VolumeUp then writes 0.6 + 0.05.
    host.Answers = {platform::MsgResult::Ok};
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 1);
    EXPECT_EQ(Vol().SelectedDevice(), "B");
    TakeJournal();
    dlg->volumePage->VolumeUp();
    EXPECT_EQ(VolumeWrites(), (std::vector<std::string>{"SetMasterVolume 1 0.65 own"}));
}

TEST_F(VolumePageTest, AStoredIndexBeyondTheListKeepsTheLastDevice) {
    AddDevice("A");
    AddDevice("B");
    // Both -1 and 5 fall outside the two-item list, and each falls back to the last device.
    for (const char* stored : {"-1", "5"}) {
        SCOPED_TRACE(stored);
        StartWithAudio(std::string("    <cmbAudioDevices_ItemIndex>") + stored + "</cmbAudioDevices_ItemIndex>\r\n");
        EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 1);
        EXPECT_EQ(Vol().SelectedDevice(), "B");
        // The program is destroyed before the next start.
        prog.reset();
    }
}

// Picking index 1, named like the selected index 0, moves neither the sink nor the bar nor any
// volume; the next VolumeUp still writes device 0, 0.2 → 0.25.
TEST_F(VolumePageTest, OfTwoDevicesWithOneNameTheSecondCannotBePickedWhileTheFirstIsSelected) {
    AddDevice("Same", 0.2f);
    AddDevice("Same", 0.8f);
    AddDevice("Other", 0.6f);
    StartWithAudio();
    Open();
    ShowVolumePage();
    Page().cmbAudioDevices->UserSelect(0);
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 1);
    EXPECT_EQ(Page().tbMasterVolume->Position(), 80);
    TakeJournal();
    Page().cmbAudioDevices->UserSelect(1);
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 1);
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 0);
    EXPECT_EQ(Page().tbMasterVolume->Position(), 80) << "the bar shows the first device's volume";
    EXPECT_TRUE(VolumeWrites().empty());
    dlg->volumePage->VolumeUp();
    EXPECT_EQ(VolumeWrites(), (std::vector<std::string>{"SetMasterVolume 0 0.25 own"}));
}

TEST_F(VolumePageTest, ADeviceThatFailsToOpenIsReportedAndTheBarStays) {
    AddDevice("A", 0.2f);
    AddDevice("B", 0.6f);
    StartWithAudio();
    Open();
    ShowVolumePage();
    ASSERT_EQ(Page().tbMasterVolume->Position(), 40);
    std::vector<std::string> reported;
    // The handler captures the exception's text, so the test can check the message the failure
    // carries.
    app.OnException = [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            reported.push_back(x.what());
        }
    };
    // Device 0 fails to activate, so selecting it reports the error; the bar keeps B's 40 and Save
    // stays disabled.
    audio.Fail(AudioFault::ActivateAudioClient, 0);
    Page().cmbAudioDevices->UserSelect(0);
    EXPECT_EQ(reported, (std::vector<std::string>{"Unable to get AudioClient interface for device #0"}));
    EXPECT_EQ(Page().tbMasterVolume->Position(), 40);
    EXPECT_FALSE(dlg->btnSave->Enabled()) << "the handler ended at the failure";
}

TEST_F(VolumePageTest, TheStepWidthAndTheDeviceMarkTheDialogChanged) {
    AddDevice("A");
    AddDevice("B");
    StartWithAudio();
    // The dialog is opened, changed and saved twice, once with the step width and once with the
    // device, so the file holds both values.
    for (int edit = 0; edit < 2; ++edit) {
        Open();
        ShowVolumePage();
        EXPECT_FALSE(dlg->btnSave->Enabled());
        if (edit == 0) {
            Page().edtVolumeStepWidth->SetText("9");
        } else {
            Page().cmbAudioDevices->UserSelect(0);
        }
        EXPECT_TRUE(dlg->btnSave->Enabled());
        dlg->btnSave->UserPress();
        host.Pump();
    }
    EXPECT_NE(File().find("<edtVolumeStepWidth_Value>9</edtVolumeStepWidth_Value>"), std::string::npos);
    EXPECT_NE(File().find("<cmbAudioDevices_ItemIndex>0</cmbAudioDevices_ItemIndex>"), std::string::npos);
}

TEST_F(VolumePageTest, TheTestButtonsAndTheBarAreNoTabStops) {
    AddDevice("A");
    StartWithAudio();
    for (ui::Button* b : {Page().btnIncVolume, Page().btnDecVolume}) EXPECT_FALSE(b->TabStop) << b->Name();
    EXPECT_FALSE(Page().tbMasterVolume->TabStop);
    // The dialog's other buttons stay tab stops.
    EXPECT_TRUE(dlg->btnSave->TabStop);
}

// ---- made once the program runs ----

constexpr const char* kStoredB = "    <cmbAudioDevices_ItemIndex>1</cmbAudioDevices_ItemIndex>\r\n";

// CreateWindows stops before the loop runs, so the toolbar shows while no component, sink, journal
// entry or combo item exists yet; the first pump's idle turn makes them with the stored device B,
// at bar 40, and writes no volume.
TEST_F(VolumePageTest, TheAudioDevicesComeOnTheLoopsFirstIdleTurnWithTheStoredDevice) {
    AddDevice("A", 0.2f);
    AddDevice("B", 0.6f);
    AddDevice("C", 0.3f);
    CreateWindows(kStoredB);
    // The toolbar is up; the audio service has not been asked for anything.
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(dlg->volumePage->Volume(), nullptr);
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(Page().cmbAudioDevices->Items().empty());

    host.Pump();
    ASSERT_NE(dlg->volumePage->Volume(), nullptr);
    EXPECT_EQ(Page().cmbAudioDevices->Items(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 1);
    EXPECT_EQ(Page().cmbAudioDevices->EmptyText(), "");
    EXPECT_EQ(Vol().SelectedDevice(), "B");
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 1);
    EXPECT_EQ(Page().tbMasterVolume->Position(), 40);
    EXPECT_TRUE(VolumeWrites().empty()) << "restoring the list writes no volume";
}

// The window closes before the idle turn, so the stored index is written back unchanged, including
// 5, which the three-item list would not hold.
TEST_F(VolumePageTest, AnExitBeforeTheAudioDevicesCameKeepsTheStoredDevice) {
    AddDevice("A");
    AddDevice("B");
    AddDevice("C");
    // An index the list will not have is the user's choice all the same (the device may come back).
    for (const char* stored : {"1", "5"}) {
        SCOPED_TRACE(stored);
        CreateWindows(std::string("    <cmbAudioDevices_ItemIndex>") + stored + "</cmbAudioDevices_ItemIndex>\r\n");
        main->Close();
        EXPECT_EQ(dlg->volumePage->Volume(), nullptr) << "the exit needs no audio device";
        EXPECT_NE(File().find(std::string("<cmbAudioDevices_ItemIndex>") + stored + "</cmbAudioDevices_ItemIndex>"),
                  std::string::npos);
        prog.reset();
        // The idle turn the ended program had asked for finds nothing left to do.
        host.Pump();
        EXPECT_EQ(audio.SessionSinksRegistered(), 0);
    }
}

// An action that needs the devices before the idle turn, and the volume or mute writes it makes to
// B.
struct FirstNeedCase {
    const char* name;
    std::function<void(VolumePageTest&)> act;
    // What the action writes to the stored device B (volume 0.6, not muted).
    std::vector<std::string> writes;
};

class FirstNeed : public VolumePageTest, public ::testing::WithParamInterface<FirstNeedCase> {};

// The action makes the devices at once; the later idle turn keeps the same component and registers
// no second session or endpoint sink.
TEST_P(FirstNeed, MakesTheAudioDevicesAtOnceAndOnlyOnce) {
    const FirstNeedCase& c = GetParam();
    AddDevice("A", 0.2f);
    AddDevice("B", 0.6f);
    AddDevice("C", 0.3f);
    // The increase hotkey is bound to the shortcut value 0x4000 | 'U', which the first row
    // presses.
    CreateWindows(std::string(kStoredB) + GeneralHotKey("edthkIncSpeaker", 0x4000 | 'U'));
    ASSERT_EQ(dlg->volumePage->Volume(), nullptr);
    c.act(*this);
    ASSERT_NE(dlg->volumePage->Volume(), nullptr);
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 1);
    EXPECT_EQ(Vol().SelectedDevice(), "B");
    auto* made = dlg->volumePage->Volume();
    std::vector<std::string> writes;
    for (const auto& w : TakeJournal())
        if (w.rfind("SetMasterVolume ", 0) == 0 || w.rfind("SetMute ", 0) == 0) writes.push_back(w);
    EXPECT_EQ(writes, c.writes);

    // The loop's idle turn then finds the work done.
    Settle();
    EXPECT_EQ(dlg->volumePage->Volume(), made);
    EXPECT_EQ(audio.SessionSinksRegistered(), 1);
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    VolumePage, FirstNeed,
    ::testing::Values(
        FirstNeedCase{"VolumeHotkeyPressed",
                      [](VolumePageTest& t) {
                          // Press returns the window, id and lParam of the registered hotkey,
                          // which are posted as the hotkey message the program receives.
                          const auto p = t.sim.HotKeys().Press(hotkeys::ShortCutModifiers(0x4000 | 'U'),
                                                               hotkeys::ShortCutKey(0x4000 | 'U'));
                          ASSERT_TRUE(p);
                          t.host.PostMessage(
                              ui::Message{p->window, ui::kWmHotKey, static_cast<std::uint64_t>(p->id), p->lParam});
                          t.app.ProcessMessages();  // the hotkey's message, not yet the idle turn
                      },
                      {"SetMasterVolume 1 0.65 own"}},
        FirstNeedCase{"MuteHotkeyAction", [](VolumePageTest& t) { t.dlg->volumePage->ToggleMute(); },
                      {"SetMute 1 1 own"}},
        FirstNeedCase{"VolumePageShown",
                      [](VolumePageTest& t) {
                          // Showing the page is what makes the devices here, so the bar is set to
                          // 40 from B's 0.6 and nothing is written, unlike VolumeBar, where the
                          // devices exist before the page shows.
                          t.dlg->Show();
                          t.ShowVolumePage();
                          EXPECT_EQ(t.Page().tbMasterVolume->Position(), 40);
                      },
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- without devices ----

struct NoDeviceCase {
    const char* name;
    int osMajor;
    bool withAudio;
};

class WithoutDevices : public VolumePageTest, public ::testing::WithParamInterface<NoDeviceCase> {};

// Whether endpoint enumeration fails, the mixer lacks a speakers line, or there are no audio
// services, the combo is disabled and empty with index -1 despite the stored 1, and nothing the
// user does writes or shows a box.
TEST_P(WithoutDevices, TheProgramStartsAndThePageSaysSo) {
    const NoDeviceCase& c = GetParam();
    UseOsMajor(c.osMajor);
    AddDevice("Unplugged");
    audio.Fail(AudioFault::EnumEndpoints);  // endpoint mode: no collection of devices
    StartWithAudio("    <cmbAudioDevices_ItemIndex>1</cmbAudioDevices_ItemIndex>\r\n", c.withAudio);
    EXPECT_FALSE(Page().cmbAudioDevices->Enabled());
    EXPECT_EQ(Page().cmbAudioDevices->EmptyText(), "No Audio Devices");
    EXPECT_TRUE(Page().cmbAudioDevices->Items().empty());
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), -1);
    // Without audio services there is no component, so Ready is checked only when one exists.
    if (dlg->volumePage->Volume()) {
        EXPECT_FALSE(Vol().Ready());
    }

    Open();
    ShowVolumePage();
    host.RunFor(100);
    EXPECT_EQ(Page().prbarVolume->Position(), 0);
    EXPECT_EQ(Page().tbMasterVolume->Position(), 100) << "no volume reads as silence";
    dlg->volumePage->ToggleMute();
    dlg->volumePage->VolumeUp();
    Page().btnDecVolume->UserPress();
    Page().tbMasterVolume->SetPosition(20);
    Settle();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(host.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Page, WithoutDevices,
                         ::testing::Values(NoDeviceCase{"EndpointModeRaises", 6, true},
                                           NoDeviceCase{"MixerWithoutSpeakersLine", 5, true},
                                           NoDeviceCase{"NoAudioServices", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no devices added, no component is made, yet the hotkey action returns without throwing.
TEST_F(VolumePageTest, NoActiveOutputDeviceStillStarts) {
    StartWithAudio();
    EXPECT_EQ(dlg->volumePage->Volume(), nullptr);
    EXPECT_FALSE(Page().cmbAudioDevices->Enabled());
    EXPECT_EQ(Page().cmbAudioDevices->EmptyText(), "No Audio Devices");
    EXPECT_NO_THROW(dlg->volumePage->VolumeUp());
}

// ---- mixer mode ----

TEST_F(VolumePageTest, MixerModeOffersTheLinesAndHasNoPeakMeter) {
    // In mixer mode the lines are listed by name and the first is selected, not the last; the
    // volume control at 65535 of 65535 places the bar at 0.
    UseOsMajor(5);
    AddMixerLines(true);
    audio.SetMixerValuesFromOutside(0, 2, {65535, 65535});
    StartWithAudio();
    ASSERT_TRUE(Vol().WindowXPMode());
    EXPECT_EQ(Page().cmbAudioDevices->Items(), (std::vector<std::string>{"Speakers", "Headphones"}));
    EXPECT_EQ(Page().cmbAudioDevices->ItemIndex(), 0);
    EXPECT_EQ(Vol().SelectedDevice(), "Speakers");

    Open();
    TakeJournal();
    ShowVolumePage();
    // The peak meter is hidden and its timer stays off.
    EXPECT_FALSE(Page().prbarVolume->Visible());
    EXPECT_FALSE(Page().tVolumePeak->Enabled());
    EXPECT_EQ(Page().tbMasterVolume->Position(), 0);

    // Half way down the bar: 0.5 of 65535 is written as 32768 (halves to even); the notification
    // reads back 32768 / 65535 and leaves the bar where it is.
    Page().tbMasterVolume->SetPosition(50);
    EXPECT_EQ(VolumeWrites(), (std::vector<std::string>{"SetControlDetails 0 2 32768,32768"}));
    host.Pump();
    EXPECT_EQ(Page().tbMasterVolume->Position(), 50);
    EXPECT_TRUE(VolumeWrites().empty());

    // Another program turns the line down: the bar follows.
    audio.SetMixerValuesFromOutside(0, 2, {6554, 6554});
    host.Pump();
    EXPECT_EQ(Page().tbMasterVolume->Position(), 90);
    EXPECT_TRUE(VolumeWrites().empty());
}

}  // namespace
}  // namespace zl::test
