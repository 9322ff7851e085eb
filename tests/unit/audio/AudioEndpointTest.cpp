// The volume component over the Core Audio endpoints (Vista and later), against SimAudio.
#include <cmath>
#include <limits>

#include "AudioFixture.h"

using platform::sim::AudioFault;
using platform::sim::kAnyDevice;

namespace zl::audio::testing {
namespace {

using EndpointAudio = AudioFixture;

std::vector<std::string> Names(const TAudioVolume& v) {
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < v.AudioDeviceCount(); ++i) out.push_back(v.AudioDeviceName(i));
    return out;
}

// Five devices are added, but only four names are expected. The inactive "Line Out" is left out of
// the list. The duplicate "Speakers (Realtek)" keeps both of its places in enumeration order. The
// device whose name property is unreadable lists as "". Index 4 and 0xFFFFFFFF both lie past the
// four entries and read "" rather than failing. Construction registers exactly one session sink
// and no endpoint sink.
TEST_F(EndpointAudio, ListsTheActiveOutputDevicesAsEnumeratedAndSelectsNone) {
    AddDevice("Speakers (Realtek)");
    AddDevice("Headphones");
    // This device is built directly instead of through AddDevice so that its active flag can be
    // cleared before it joins the simulated enumeration.
    platform::sim::SimAudioDevice lineOut;
    lineOut.name = "Line Out";
    lineOut.active = false;
    audio.AddDevice(lineOut);
    AddDevice("Speakers (Realtek)");
    AddDevice(std::nullopt);  // the friendly-name property is not a wide string

    auto& v = Make();
    EXPECT_TRUE(v.Ready());
    EXPECT_FALSE(v.WindowXPMode());
    EXPECT_EQ(Names(v), (std::vector<std::string>{"Speakers (Realtek)", "Headphones", "Speakers (Realtek)", ""}));
    EXPECT_EQ(v.AudioDeviceName(4), "");
    EXPECT_EQ(v.AudioDeviceName(0xFFFFFFFFu), "");
    EXPECT_EQ(audio.SessionSinksRegistered(), 1);

    // Nothing selected: reads are empty and writes reach no device.
    EXPECT_EQ(v.SelectedDevice(), "");
    // With no device selected, every master read falls back to silence: volume 0, not muted, peak
    // 0.
    EXPECT_EQ(v.GetMasterVolume(), 0.0f);
    EXPECT_FALSE(v.IsMasterMuted());
    EXPECT_EQ(v.GetMasterPeak(), 0.0f);
    // The journal is emptied first so that the empty check afterwards covers only the two writes
    // made while nothing is selected.
    TakeJournal();
    v.SetMasterVolume(0.3f);
    v.SetMasterMute(true);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(EndpointAudio, NoActiveOutputDeviceIsAnErrorThatLeavesNothingRegistered) {
    platform::sim::SimAudioDevice off;
    off.name = "Disabled";
    off.active = false;
    audio.AddDevice(off);
    try {
        Make();
        FAIL() << "construction must raise";
    } catch (const EAudioVolumeError& e) {
        EXPECT_STREQ(e.what(), "Error : No device to be controlled");
    }
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
}

TEST_F(EndpointAudio, SelectingADeviceMovesTheSinkAndTakesItsMixFormat) {
    AddDevice("A");
    AddDevice("B");
    platform::sim::SimAudioDevice c;
    c.name = "C";
    // Device C gets a mix format of its own. The test can then see that selection copies it into
    // DeviceMixFormat and that MasterChannels follows it (6 here, against 2 once device A is
    // selected below).
    c.format = platform::WaveFormat{0xFFFE, 6, 44100, 1058400, 24, 32, 22};
    std::size_t third = audio.AddDevice(c);
    auto& v = Make();
    TakeJournal();

    // Three devices and no stored choice: the owner takes the last one, and that one is controlled.
    ASSERT_TRUE(v.SelectAudioDevice(v.AudioDeviceCount() - 1));
    EXPECT_EQ(v.SelectedDevice(), "C");
    EXPECT_EQ(v.MasterChannels(), 6u);
    EXPECT_EQ(v.DeviceMixFormat(), c.format);
    v.SetMasterVolume(0.25f);
    EXPECT_EQ(audio.Device(third).volume, 0.25f);
    // A and B keep the simulator's 0.5 because the write goes only to the selected device. Its
    // journal entry names device 2 and ends in "own", marking it as the component's own write.
    EXPECT_EQ(audio.Device(0).volume, 0.5f);
    EXPECT_EQ(audio.Device(1).volume, 0.5f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Register 2", "SetMasterVolume 2 0.25 own"}));

    // The selected index again, or one past the end: refused, nothing re-registered.
    EXPECT_FALSE(v.SelectAudioDevice(2));
    EXPECT_FALSE(v.SelectAudioDevice(3));
    EXPECT_TRUE(TakeJournal().empty());

    // Another device: the old one's sink goes first.
    ASSERT_TRUE(v.SelectAudioDevice(0));
    // The sink on device 2 is unregistered before device 0's is registered. At no point are two
    // endpoint sinks registered at once.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Unregister 2", "Register 0"}));
    EXPECT_EQ(audio.EndpointSinksRegistered(2), 0);
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 1);
    EXPECT_EQ(v.MasterChannels(), 2u);
    EXPECT_EQ(v.GetMasterVolume(), 0.5f);
}

// Selection is refused when the new device's name equals the selected one's. That is why index 1
// ("USB Audio", like index 0) is rejected and the volume stays at 0.2. After the nameless device 2
// is selected, index 1 is accepted again because "USB Audio" differs from "".
TEST_F(EndpointAudio, DevicesAreTellApartByNameOnly) {
    AddDevice("USB Audio", 0.2f);
    AddDevice("USB Audio", 0.8f);
    AddDevice(std::nullopt, 0.4f);
    auto& v = Make();

    ASSERT_TRUE(v.SelectAudioDevice(0));
    EXPECT_FALSE(v.SelectAudioDevice(1));  // same name as the selected one
    EXPECT_EQ(v.GetMasterVolume(), 0.2f);

    // A device without a readable name is still selectable, and the list can move on from it.
    ASSERT_TRUE(v.SelectAudioDevice(2));
    EXPECT_EQ(v.SelectedDevice(), "");
    EXPECT_EQ(v.GetMasterVolume(), 0.4f);
    EXPECT_TRUE(v.SelectAudioDevice(1));
    EXPECT_EQ(v.GetMasterVolume(), 0.8f);
}

// Each case first resets the device to 0.5 from outside, so a refused write shows as 0.5 rather
// than as the previous case's value. Exactly 1.0 and 0.0 are written. A value of 1.5, -0.1, NaN or
// infinity leaves 0.5 in place.
TEST_F(EndpointAudio, OnlyVolumesFromSilentToFullAreWritten) {
    AddDevice("A");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float before, value, after;
    } cases[] = {
        {0.5f, 1.0f, 1.0f}, {0.5f, 0.0f, 0.0f},  {0.5f, 1.5f, 0.5f},
        {0.5f, -0.1f, 0.5f}, {0.5f, nan, 0.5f}, {0.5f, std::numeric_limits<float>::infinity(), 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        audio.ChangeFromOutside(0, c.before, false);
        v.SetMasterVolume(c.value);
        EXPECT_EQ(v.GetMasterVolume(), c.after);
    }
}

TEST_F(EndpointAudio, HotkeyStepsPastTheEndsReachFullAndSilentOnlyOnceClamped) {
    AddDevice("A");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));
    struct Case {
        float start;
        int steps;
        float expected;
    } cases[] = {{0.97f, +5, 1.0f}, {0.03f, -5, 0.0f}, {1.0f, +5, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        audio.ChangeFromOutside(0, c.start, false);
        Settle();
        events.clear();
        long double sum = static_cast<long double>(v.GetMasterVolume()) + c.steps / 100.0L;
        // Past the end the component writes nothing: the step must be clamped before it is set.
        v.SetMasterVolume(static_cast<float>(sum));
        EXPECT_EQ(v.GetMasterVolume(), c.start);
        v.SetMasterVolume(static_cast<float>(sum > 1.0L ? 1.0L : sum < 0.0L ? 0.0L : sum));
        EXPECT_EQ(v.GetMasterVolume(), c.expected);
        Settle();
        EXPECT_EQ(events, (std::vector<VolumeEvent>{{true, c.expected, false}}));
    }
}

// Three changes happen before the UI thread runs. DeliverNotifications only posts them, so events
// stays empty until Pump. They then arrive in order, each with the volume and mute it carried.
// Only the 0.2 written by the component is marked own. The outside 0.3 change brings mute true,
// which the later mute test relies on.
TEST_F(EndpointAudio, OwnAndForeignChangesArriveOnTheUiThreadInOrderEachWithItsValues) {
    AddDevice("A", 0.5f, true);
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));

    // Three notifications before the UI thread handles any: each message keeps its own values.
    audio.ChangeFromOutside(0, 0.1f, false);
    v.SetMasterVolume(0.2f);
    audio.ChangeFromOutside(0, 0.3f, true);
    audio.DeliverNotifications();
    EXPECT_TRUE(events.empty());
    host.Pump();
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{false, 0.1f, false}, {true, 0.2f, false}, {false, 0.3f, true}}));
    events.clear();

    // Mute to the current state: no platform call, so no event.
    TakeJournal();
    // Mute is already true from the last outside change, so setting true makes no platform call
    // and raises no event. The following unmute writes "SetMute 0 0 own", and its event reports
    // the volume 0.3 still in force.
    v.SetMasterMute(true);
    Settle();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(events.empty());
    v.SetMasterMute(false);
    Settle();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"SetMute 0 0 own"}));
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{true, 0.3f, false}}));
    EXPECT_FALSE(v.IsMasterMuted());
}

// The first notification is already posted to the message queue and the second is still with the
// platform when vol.reset() runs. Destruction unregisters both sinks. The late delivery and the
// pump that follows add no event, so both are dropped.
TEST_F(EndpointAudio, NotificationsForADestroyedComponentAreDropped) {
    AddDevice("A");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));
    audio.ChangeFromOutside(0, 0.1f, false);
    audio.DeliverNotifications();             // posted, not yet handled
    audio.ChangeFromOutside(0, 0.2f, false);  // in flight while the component goes
    vol.reset();
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 0);
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
    audio.DeliverNotifications();  // a late callback still finds a live sink
    host.Pump();
    EXPECT_TRUE(events.empty());
}

// Suppression unregisters the endpoint and session sinks, so writes made during it raise no event.
// Selecting device 1 while suppressed does not register its sink. Clearing the flag registers
// exactly device 1's endpoint sink and the session sink. Clearing it a second time adds nothing to
// the journal.
TEST_F(EndpointAudio, SuppressingEventsUnregistersTheSinksUntilCleared) {
    AddDevice("A");
    AddDevice("B");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));

    v.SetSuppressEvent(true);
    EXPECT_TRUE(v.SuppressEvent());
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 0);
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
    v.SetMasterVolume(0.3f);
    Settle();
    EXPECT_TRUE(events.empty());

    // A device selected meanwhile stays quiet too, and nothing fails for want of a registration.
    ASSERT_TRUE(v.SelectAudioDevice(1));
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 0);

    TakeJournal();
    v.SetSuppressEvent(false);
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 1);
    EXPECT_EQ(audio.SessionSinksRegistered(), 1);
    v.SetSuppressEvent(false);  // unchanged: nothing registered twice
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Register 1", "RegisterSession"}));
    v.SetMasterVolume(0.6f);
    Settle();
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{true, 0.6f, false}}));
}

// Activating device 1 fails after device 0's sink has already been unregistered. Selection is left
// empty (name "", volume 0), so device 0 counts as different again and can be re-selected. When
// registration fails on device 1, the next selection does not try to unregister that sink and
// succeeds on device 2.
TEST_F(EndpointAudio, AFailedSelectionAfterTheOldDeviceWasReleasedSelectsNothing) {
    AddDevice("A", 0.2f);
    AddDevice("B", 0.7f);
    AddDevice("C", 0.9f);
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));

    audio.Fail(AudioFault::ActivateAudioClient, 1);
    EXPECT_THROW(v.SelectAudioDevice(1), EAudioVolumeError);
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 0);
    EXPECT_EQ(v.SelectedDevice(), "");
    EXPECT_EQ(v.GetMasterVolume(), 0.0f);
    audio.ClearFaults();
    ASSERT_TRUE(v.SelectAudioDevice(0));  // the old device can be picked again
    EXPECT_EQ(v.GetMasterVolume(), 0.2f);

    // A sink that could not be registered is not unregistered on the next selection.
    audio.Fail(AudioFault::RegisterControlChangeNotify, 1);
    EXPECT_THROW(v.SelectAudioDevice(1), EAudioVolumeError);
    audio.ClearFaults();
    ASSERT_TRUE(v.SelectAudioDevice(2));
    EXPECT_EQ(audio.EndpointSinksRegistered(2), 1);
    EXPECT_EQ(v.GetMasterVolume(), 0.9f);
}

// The peak comes from the selected device 1 (0.42), not device 0 (0.9). An injected failure and a
// thrown call both read as 0 rather than propagating. On device 0, failing volume and mute reads
// give 0 and false. SetMasterMute(false) then writes nothing because the current state is unknown.
TEST_F(EndpointAudio, FailedReadsGiveSilenceAndThePeakNeverFails) {
    AddDevice("A", 0.5f, true);
    AddDevice("B");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(1));
    audio.SetPeak(1, 0.42f);
    audio.SetPeak(0, 0.9f);
    EXPECT_EQ(v.GetMasterPeak(), 0.42f);
    audio.Fail(AudioFault::GetPeakValue);
    EXPECT_EQ(v.GetMasterPeak(), 0.0f);
    audio.ClearFaults();
    audio.SetPeakThrows(true);
    EXPECT_EQ(v.GetMasterPeak(), 0.0f);
    audio.SetPeakThrows(false);

    ASSERT_TRUE(v.SelectAudioDevice(0));
    audio.Fail(AudioFault::GetMasterVolume);
    audio.Fail(AudioFault::GetMute);
    EXPECT_EQ(v.GetMasterVolume(), 0.0f);
    EXPECT_FALSE(v.IsMasterMuted());
    TakeJournal();
    v.SetMasterMute(false);  // the state cannot be read, so nothing is written
    EXPECT_TRUE(TakeJournal().empty());
}

// The session half marks a notification as own when it matches a pending write within a tolerance.
// Matching consumes the pending write, so the outside 0.6 after the own 0.6 counts as foreign. A
// failed write of 0.25 stays pending: the outside 0.9 is foreign, 0.25005 is close enough to be
// taken as own, and the later 0.25 is foreign. The out-of-range 1.5 leaves nothing pending. The
// state value 2 reaches OnStateEvent but never the master events.
TEST_F(EndpointAudio, TheSessionHalfTellsItsOwnWritesByThePendingValues) {
    AddDevice("A");
    auto& v = Make();
    std::vector<VolumeEvent> session;
    std::vector<std::int32_t> states;
    v.OnVolumeEvent = [&](bool own, float vol, bool m) { session.push_back({own, vol, m}); };
    v.OnStateEvent = [&](std::int32_t s) { states.push_back(s); };

    v.SetVolume(0.6f);
    Settle();
    audio.ChangeSessionFromOutside(0.6f, false);  // the pending write was already matched
    Settle();
    EXPECT_EQ(session, (std::vector<VolumeEvent>{{true, 0.6f, false}, {false, 0.6f, false}}));
    EXPECT_EQ(v.GetVolume(), 0.6f);
    session.clear();

    // A write whose notification never comes stays pending until a matching value arrives.
    audio.Fail(AudioFault::SetMasterVolume);
    v.SetVolume(0.25f);
    audio.ClearFaults();
    audio.ChangeSessionFromOutside(0.9f, false);
    audio.ChangeSessionFromOutside(0.25005f, false);  // within the tolerance
    audio.ChangeSessionFromOutside(0.25f, false);
    Settle();
    EXPECT_EQ(session, (std::vector<VolumeEvent>{{false, 0.9f, false}, {true, 0.25005f, false}, {false, 0.25f, false}}));
    session.clear();

    v.SetVolume(1.5f);  // ignored, and leaves nothing pending
    v.SetMute(true);
    Settle();
    EXPECT_EQ(session, (std::vector<VolumeEvent>{{true, 0.25f, true}}));
    EXPECT_TRUE(v.IsMuted());
    EXPECT_EQ(audio.SessionVolume(), 0.25f);

    audio.ChangeSessionState(2);
    Settle();
    EXPECT_EQ(states, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(events.empty());  // none of this is the master volume
}

// Destruction unregisters the selected device's endpoint sink first, then the session sink, and
// leaves no registration behind.
TEST_F(EndpointAudio, DestructionUnregistersBothSinks) {
    AddDevice("A");
    AddDevice("B");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(1));
    TakeJournal();
    vol.reset();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Unregister 1", "UnregisterSession"}));
    EXPECT_EQ(audio.EndpointSinksRegistered(1), 0);
    EXPECT_EQ(audio.SessionSinksRegistered(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Every failing step raises its fixed text.

enum class Phase { Construct, Select, Suppress };

// Each case holds the fault to inject, the device index it applies to (kAnyDevice for steps not
// tied to one device), the operation in which it is triggered, and the exact what() text expected.
struct FailureCase {
    AudioFault fault;
    std::size_t device;
    Phase phase;
    const char* text;
};

// PrintTo lets gtest describe each parameter by its expected message instead of raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.text; }

class EndpointFailure : public AudioFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EndpointFailure, RaisesTheStepsTextAndKeepsTheSinksHonest) {
    const FailureCase& c = GetParam();
    AddDevice("A");
    AddDevice("B");
    AddDevice("C");
    std::string raised;
    bool flagAfter = false;
    // Only EAudioVolumeError is caught and its text stored. Any other exception escapes and fails
    // the test. If nothing is thrown, raised stays "" and the final comparison fails.
    auto attempt = [&](auto&& action) {
        try {
            action();
        } catch (const EAudioVolumeError& e) {
            raised = e.what();
        }
    };
    // Construct injects the fault before Make: the fixture pointer stays null and no session sink
    // is left registered. Select starts from device 0 and moves to device 2, which must end with
    // no endpoint sink. Suppress checks that the flag is already set even though the
    // unregistration threw.
    switch (c.phase) {
        case Phase::Construct:
            audio.Fail(c.fault, c.device);
            attempt([&] { Make(); });
            EXPECT_EQ(vol, nullptr);
            EXPECT_EQ(audio.SessionSinksRegistered(), 0);
            break;
        case Phase::Select:
            Make();
            ASSERT_TRUE(vol->SelectAudioDevice(0));
            audio.Fail(c.fault, c.device);
            attempt([&] { vol->SelectAudioDevice(2); });
            EXPECT_EQ(audio.EndpointSinksRegistered(2), 0);
            break;
        case Phase::Suppress:
            Make();
            ASSERT_TRUE(vol->SelectAudioDevice(0));
            audio.Fail(c.fault, c.device);
            attempt([&] { vol->SetSuppressEvent(true); });
            flagAfter = vol->SuppressEvent();
            EXPECT_TRUE(flagAfter) << "the flag takes the new value even when the unregistration fails";
            break;
    }
    EXPECT_EQ(raised, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EndpointFailure,
    ::testing::Values(
        FailureCase{AudioFault::CreateEnumerator, kAnyDevice, Phase::Construct,
                    "Error : Unable to instantiate device enumerator"},
        FailureCase{AudioFault::EnumEndpoints, kAnyDevice, Phase::Construct, "Error : Unable to retrieve device collection"},
        FailureCase{AudioFault::GetCount, kAnyDevice, Phase::Construct, "Error : Unable to get device collection length"},
        FailureCase{AudioFault::Item, 1, Phase::Construct, "Unable to get IMMDevice interface for device #1"},
        FailureCase{AudioFault::GetId, 2, Phase::Construct, "Unable to get device id for device #2"},
        FailureCase{AudioFault::OpenPropertyStore, 1, Phase::Construct,
                    "Unable to open device property store for device #1"},
        FailureCase{AudioFault::GetFriendlyName, 0, Phase::Construct, "Unable to retrieve friendly name for device #0"},
        FailureCase{AudioFault::DefaultEndpoint, kAnyDevice, Phase::Construct,
                    "Error : Unable to get DefaultAudioEndpoint Device"},
        FailureCase{AudioFault::ActivateSessionManager, 0, Phase::Construct,
                    "Error : Unable to get AudioSessionManager Interface"},
        FailureCase{AudioFault::GetSimpleAudioVolume, kAnyDevice, Phase::Construct,
                    "Error : Unable to get SimpleAudioVolume Interface"},
        FailureCase{AudioFault::GetSessionControl, kAnyDevice, Phase::Construct,
                    "Error : Unable to get AudioSessionControl"},
        FailureCase{AudioFault::RegisterSessionNotification, kAnyDevice, Phase::Construct,
                    "Error : Unable to Register Session Notification Event"},
        // The last step: the session sink registered just before must not stay registered.
        FailureCase{AudioFault::ActivateMeter, 0, Phase::Construct,
                    "Error : Unable to get AudioMeterInformation Interface"},
        FailureCase{AudioFault::UnregisterControlChangeNotify, 0, Phase::Select,
                    "Unable to unregister AudioEndpointEvents for device #2"},
        FailureCase{AudioFault::Item, 2, Phase::Select, "Unable to get IMMDevice interface for device #2"},
        FailureCase{AudioFault::ActivateAudioClient, 2, Phase::Select, "Unable to get AudioClient interface for device #2"},
        FailureCase{AudioFault::GetMixFormat, 2, Phase::Select, "Unable to get MixFormat for device #2"},
        FailureCase{AudioFault::ActivateEndpointVolume, 2, Phase::Select,
                    "Unable to get IAudioEndpointVolume interface for device #2"},
        FailureCase{AudioFault::ActivateMeter, 2, Phase::Select, "Unable to get MasterMeter interface for device #2"},
        FailureCase{AudioFault::RegisterControlChangeNotify, 2, Phase::Select,
                    "Unable to register AudioEndpointEvents for device #2"},
        FailureCase{AudioFault::UnregisterControlChangeNotify, 0, Phase::Suppress,
                    "Unable to (un)register AudioEndpointEvents"},
        FailureCase{AudioFault::UnregisterSessionNotification, kAnyDevice, Phase::Suppress,
                    "Unable to (un)register AudioSessionNotification"}));

// An unregistration failure stops selection before the old device is released. Unlike the
// activation failure above, A stays selected with its 0.2 volume and its sink still registered.
TEST_F(EndpointAudio, AFailedUnregistrationLeavesThePreviousDeviceSelected) {
    AddDevice("A", 0.2f);
    AddDevice("B");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));
    audio.Fail(AudioFault::UnregisterControlChangeNotify, 0);
    EXPECT_THROW(v.SelectAudioDevice(1), EAudioVolumeError);
    EXPECT_EQ(v.SelectedDevice(), "A");
    EXPECT_EQ(v.GetMasterVolume(), 0.2f);
    EXPECT_EQ(audio.EndpointSinksRegistered(0), 1);
}

}  // namespace
}  // namespace zl::audio::testing
