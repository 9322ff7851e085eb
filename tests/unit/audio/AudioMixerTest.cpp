// The volume component over the winmm mixer (Windows XP), against SimAudio.
#include "AudioFixture.h"

using platform::sim::MixerCall;
using platform::sim::SimMixerControl;
using platform::sim::SimMixerLine;

namespace zl::audio::testing {
namespace {

// kMuteId and kVolumeId are the control ids AddSpeakers gives the speakers line, so Write and the
// SetMixerValuesFromOutside calls below reach that line's mute and volume controls through them.
constexpr std::uint32_t kMuteId = 1;
constexpr std::uint32_t kVolumeId = 2;

// Every test here puts the component on the mixer path, which the tests recognise by
// WindowXPMode() being true.
class MixerAudio : public AudioFixture {
protected:
    // This runs after the base constructor's UseOsMajor(6), so any component made afterwards with
    // Make sees major version 5.
    MixerAudio() { UseOsMajor(5); }

    // A mixer with a speakers line ("Master Volume") whose controls are kMuteId and kVolumeId.
    std::uint32_t AddSpeakers(std::uint32_t maximum = 65535, std::uint32_t channels = 2, std::uint32_t flags = 0) {
        // The tests below expect the first mixer added to be index 0, as in "SetControlDetails 0
        // ..." and OpenMixerHandles(0).
        std::uint32_t m = audio.AddMixer();
        SimMixerLine line;
        line.componentType = platform::kMixerLineDstSpeakers;
        line.name = "Master Volume";
        line.channels = channels;
        // The mute control is uniform with an upper bound of 1, so a mute write journals a single
        // value ("0" or "1"); the volume control's flags come from the caller, and with the
        // uniform flag a write journals one value instead of one per channel.
        line.mute = SimMixerControl{kMuteId, platform::kMixerControlfUniform, 1, "Master Mute"};
        line.volume = SimMixerControl{kVolumeId, flags, maximum, "Master Volume"};
        audio.AddMixerLine(m, line);
        return m;
    }

    // Ready with the speakers line selected, the journal cleared.
    TAudioVolume& MakeSelected() {
        auto& v = Make();
        EXPECT_TRUE(v.SelectAudioDevice(0));
        // Clears the entries from selecting the line, so a test's journal checks see only its own
        // calls.
        TakeJournal();
        return v;
    }

    // Builds the journal entry for a write to mixer 0: the control id, then the values as the sim
    // lists them, comma-separated per channel.
    std::string Write(std::uint32_t control, const std::string& values) {
        return "SetControlDetails 0 " + std::to_string(control) + " " + values;
    }
};

// A headphones line on its own gives no device, so every getter returns its empty value, every
// setter and SelectAudioDevice do nothing, and suppression does not stick.
TEST_F(MixerAudio, WithoutASpeakersLineNothingIsReadyAndNothingIsTouched) {
    std::uint32_t m = audio.AddMixer();
    SimMixerLine phones;
    phones.componentType = platform::kMixerLineDstHeadphones;
    phones.name = "Headphones";
    phones.mute = SimMixerControl{11, 0, 1, "Mute"};
    phones.volume = SimMixerControl{12, 0, 65535, "Volume"};
    audio.AddMixerLine(m, phones);

    auto& v = Make();
    EXPECT_FALSE(v.Ready());
    EXPECT_FALSE(v.WindowXPMode());
    EXPECT_EQ(v.AudioDeviceCount(), 0u);
    EXPECT_EQ(v.EventHandle(), platform::kNoWindow);
    EXPECT_EQ(v.GetMasterVolume(), 0.0f);
    EXPECT_FALSE(v.IsMasterMuted());
    v.SetMasterVolume(0.5f);
    v.SetMasterMute(true);
    EXPECT_FALSE(v.SelectAudioDevice(0));
    v.SetSuppressEvent(true);
    EXPECT_FALSE(v.SuppressEvent());
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(host.Boxes().empty());
}

// A headphones line that lists no device alone is listed as the second device when a speakers line
// sits on another mixer.
TEST_F(MixerAudio, SpeakersAndHeadphonesOnDifferentMixersAreTwoDevices) {
    AddSpeakers();
    std::uint32_t second = audio.AddMixer();
    SimMixerLine phones;
    phones.componentType = platform::kMixerLineDstHeadphones;
    phones.name = "Headphones";
    phones.channels = 2;
    phones.mute = SimMixerControl{11, platform::kMixerControlfUniform, 1, "Mute"};
    phones.volume = SimMixerControl{12, 0, 255, "Volume"};
    audio.AddMixerLine(second, phones);

    auto& v = Make();
    EXPECT_TRUE(v.Ready());
    EXPECT_TRUE(v.WindowXPMode());
    ASSERT_EQ(v.AudioDeviceCount(), 2u);
    EXPECT_EQ(v.AudioDeviceName(0), "Master Volume");
    EXPECT_EQ(v.AudioDeviceName(1), "Headphones");
    // The peak reads 0 on the mixer path.
    EXPECT_EQ(v.GetMasterPeak(), 0.0f);

    ASSERT_TRUE(v.SelectAudioDevice(0));
    EXPECT_EQ(audio.OpenMixerHandles(0), 1);
    // Selecting another line closes the handle on the old line's mixer and opens one on the new
    // line's mixer, so at most one mixer handle is open at a time.
    ASSERT_TRUE(v.SelectAudioDevice(1));
    EXPECT_EQ(audio.OpenMixerHandles(0), 0);
    EXPECT_EQ(audio.OpenMixerHandles(1), 1);
    EXPECT_EQ(v.SelectedDevice(), "Headphones");
    TakeJournal();
    // Volume 1.0 on control 12, whose upper bound is 255 and which has two channels, writes 255 to
    // each channel of mixer 1.
    v.SetMasterVolume(1.0f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"SetControlDetails 1 12 255,255"}));
    // The own event appears only after the pump, because the mixer's notification reaches the
    // component as a posted message handled on the UI thread.
    host.Pump();
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{true, 1.0f, false}}));

    // Destroying the component closes the handle on the selected line's mixer.
    vol.reset();
    EXPECT_EQ(audio.OpenMixerHandles(1), 0);
}

// One row per write: the volume control's upper bound, channel count and flags, the value set, the
// values it journals, and the level the mixer then reads back.
struct Conversion {
    std::uint32_t maximum;
    std::uint32_t channels;
    std::uint32_t flags;
    float value;
    const char* written;
    std::uint32_t level;
    // Whether the read-back is within the tolerance of the written value: a mixer with coarse
    // steps reads back too far from it for the write to be recognised.
    bool recognised;
};

// Google Test uses PrintTo to name a row in its failure output.
void PrintTo(const Conversion& c, std::ostream* os) { *os << c.value << " of " << c.maximum << " -> " << c.written; }

class MixerConversion : public MixerAudio, public ::testing::WithParamInterface<Conversion> {};

TEST_P(MixerConversion, WritesTheRoundedLevelAndKnowsItsNotification) {
    const Conversion& c = GetParam();
    AddSpeakers(c.maximum, c.channels, c.flags);
    auto& v = MakeSelected();

    v.SetMasterVolume(c.value);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{Write(kVolumeId, c.written)}));
    host.Pump();
    // The read-back is the level divided by the bound, computed in double and then narrowed, e.g.
    // 32768 / 65535 for 0.5.
    float readBack = static_cast<float>(static_cast<double>(c.level) / c.maximum);
    // The own flag of the first event is exactly whether the write was recognised.
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{c.recognised, readBack, false}}));
    EXPECT_EQ(v.GetMasterVolume(), readBack);

    // A recognised write is no longer pending: the same level coming again is someone else's.
    audio.SetMixerValuesFromOutside(0, kVolumeId, std::vector<std::uint32_t>(c.channels, c.level));
    host.Pump();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].own);
}

// The level is value × maximum rounded with halves to even: 0.5 × 65535 = 32767.5 gives 32768,
// 0.125 × 100 = 12.5 gives 12, and 0.375 × 100 = 37.5 gives 38. The last two read back as 0.12 and
// 0.38, too far from the value written, so their events are foreign, whereas 25 / 100 is exactly
// 0.25.
INSTANTIATE_TEST_SUITE_P(
    Levels, MixerConversion,
    ::testing::Values(Conversion{65535, 2, 0, 0.5f, "32768,32768", 32768, true},  // 32767.5, halves to even
                      Conversion{65535, 2, 0, 1.0f, "65535,65535", 65535, true},
                      Conversion{65535, 2, 0, 0.0f, "0,0", 0, true},
                      Conversion{100, 2, 0, 0.125f, "12,12", 12, false},  // 12.5
                      Conversion{100, 2, 0, 0.375f, "38,38", 38, false},  // 37.5
                      Conversion{100, 2, 0, 0.25f, "25,25", 25, true},
                      Conversion{65535, 2, platform::kMixerControlfUniform, 0.25f, "16384", 16384, true},
                      Conversion{65535, 6, 0, 0.5f, "32768,32768,32768,32768,32768,32768", 32768, true},
                      // Wider than the channel buffer: written as one value for every channel.
                      Conversion{65535, 10, 0, 0.5f, "32768", 32768, true}));

TEST_F(MixerAudio, APendingWriteIsClearedOnlyByTheNotificationThatMatchesIt) {
    AddSpeakers();
    auto& v = MakeSelected();
    // With the sim not notifying its own writes, the mute write of 0 and the volume write of 32768
    // stay pending until an outside change brings the same values.
    audio.SetMixerNotifies(false);

    // Mute is written even when it is already in that state.
    v.SetMasterMute(false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{Write(kMuteId, "0")}));
    // No notification has been posted yet, so pumping gives no event.
    v.SetMasterVolume(0.5f);
    host.Pump();
    EXPECT_TRUE(events.empty());

    // The handler reads the mixer when the message arrives, so each change is handled before the next.
    auto change = [&](std::uint32_t control, std::vector<std::uint32_t> values) {
        audio.SetMixerValuesFromOutside(0, control, std::move(values));
        host.Pump();
    };
    // Trace: mute 1 does not match the pending 0, so it is foreign; volume 1000 does not match
    // 32768, so it is foreign as well; mute 0 and volume 32768 then match and are own, each
    // clearing its pending write; the same values again find nothing pending and are foreign.
    change(kMuteId, {1, 1});
    change(kVolumeId, {1000, 1000});
    change(kMuteId, {0, 0});
    change(kVolumeId, {32768, 32768});
    change(kMuteId, {0, 0});
    change(kVolumeId, {32768, 32768});
    const float half = 32768.0f / 65535.0f, low = 1000.0f / 65535.0f;
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{false, half, true},
                                                {false, low, true},
                                                {true, low, false},
                                                {true, half, false},
                                                {false, half, false},
                                                {false, half, false}}));
}

TEST_F(MixerAudio, EventsCannotBeSuppressedAndOnlyTheSelectedControlsCount) {
    AddSpeakers();
    auto& v = MakeSelected();
    v.SetSuppressEvent(true);
    EXPECT_FALSE(v.SuppressEvent());

    // A control change for an id other than the selected line's controls, and a line change,
    // produce no event; only the real volume change does.
    host.PostMessage(ui::Message{v.EventHandle(), platform::kMmMixmControlChange, 0, 999});
    host.PostMessage(ui::Message{v.EventHandle(), platform::kMmMixmLineChange, 0, 0});
    audio.SetMixerValuesFromOutside(0, kVolumeId, {65535, 65535});
    host.Pump();
    EXPECT_EQ(events, (std::vector<VolumeEvent>{{false, 1.0f, false}}));
}

// The open fails, so SelectAudioDevice returns false, yet the line stays selected; once faults are
// cleared a write still goes through, 0.25 × 65535 = 16383.75 rounds to 16384, and no handle stays
// open or message box appears.
TEST_F(MixerAudio, AFailedOpenStillSelectsTheLine) {
    AddSpeakers();
    auto& v = Make();
    audio.FailMixer(MixerCall::Open, platform::kMmSysErrAllocated);
    EXPECT_FALSE(v.SelectAudioDevice(0));
    EXPECT_EQ(v.SelectedDevice(), "Master Volume");
    audio.ClearFaults();
    v.SetMasterVolume(0.25f);
    EXPECT_EQ(v.GetMasterVolume(), 16384.0f / 65535.0f);
    EXPECT_EQ(audio.OpenMixerHandles(0), 0);
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(MixerAudio, FailingCallsShowTheirTextAndChangeNothing) {
    struct Case {
        platform::MmResult result;
        const char* text;
    } cases[] = {
        {1, "Unspecified error"},
        {2, "Bad Device Id"},
        {4, "Already allocated"},
        {5, "Invalid HANDLE"},
        {6, "No Mixer device is available for the object specified by hmxob"},
        {7, "Unable to allocate or lock memory"},
        {10, "Invalid Flag"},
        {11, "Invalid PARAMETER"},
        {1024, "Invalid Mixer Line"},
        {1025, "Invalid Mixer Control"},
        {3, "Unknown Error"},
        {1026, "Unknown Error"},
    };
    // Codes the table does not know, here 3 and 1026, give "Unknown Error", while 0 gives an empty
    // text.
    for (const auto& c : cases) EXPECT_EQ(MixerErrorText(c.result), c.text) << c.result;
    EXPECT_EQ(MixerErrorText(0), "");

    AddSpeakers();
    auto& v = MakeSelected();
    // A known level is set and its foreign event is cleared, so the checks below see only what the
    // failures cause.
    audio.SetMixerValuesFromOutside(0, kVolumeId, {40000, 40000});
    host.Pump();
    events.clear();

    // A failing read returns 0 and false.
    audio.FailMixer(MixerCall::GetControlDetails, platform::kMixErrInvalControl);
    EXPECT_EQ(v.GetMasterVolume(), 0.0f);
    EXPECT_FALSE(v.IsMasterMuted());
    audio.ClearFaults();
    audio.FailMixer(MixerCall::SetControlDetails, platform::kMmSysErrInvalHandle);
    v.SetMasterVolume(0.1f);
    // The failed write leaves the mixer at the level set before it.
    EXPECT_EQ(audio.MixerValues(0, kVolumeId), (std::vector<std::uint32_t>{40000, 40000}));
    const unsigned flags = platform::kMbProgramFlags | platform::kMbOk;
    // Each failing call shows one box: the volume read, the mute read and the failed write, in
    // that order.
    ASSERT_EQ(host.Boxes().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(host.Boxes()[i].owner, platform::kNoWindow);
        EXPECT_EQ(host.Boxes()[i].caption, "Confirm");
        EXPECT_EQ(host.Boxes()[i].flags, flags);
    }
    EXPECT_EQ(host.Boxes()[0].text, "Invalid Mixer Control");
    EXPECT_EQ(host.Boxes()[2].text, "Invalid HANDLE");
    // The failed write posts nothing, so no event follows.
    host.Pump();
    EXPECT_TRUE(events.empty());
}

// In mixer mode the session calls neither read nor write: the setters journal nothing and the
// getters return 0 and false.
TEST_F(MixerAudio, TheSessionHalfDoesNothing) {
    AddSpeakers();
    auto& v = MakeSelected();
    v.SetVolume(0.5f);
    v.SetMute(true);
    EXPECT_EQ(v.GetVolume(), 0.0f);
    EXPECT_FALSE(v.IsMuted());
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace
}  // namespace zl::audio::testing
