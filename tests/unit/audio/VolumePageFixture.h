// The whole program on SimWindows with the simulated audio services, for the tests of the volume page
// and the volume hotkeys: devices are added before the start, the page's controls and its AudioVolume1
// are at hand.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio/AudioVolume.h"
#include "advsettings/AdvSettingsTest.h"
#include "platform/sim/SimAudio.h"

namespace zl::test {

struct VolumePageTest : AdvSettingsTest {
    platform::sim::SimAudio audio;

    VolumePageTest() {
        audio.PostToWindow = [this](platform::WindowId w, unsigned msg, std::uint64_t wp, std::int64_t lp) {
            host.PostMessage(ui::Message{w, msg, wp, lp});
        };
        UseOsMajor(6);
    }
    // The program goes before the audio services it holds.
    ~VolumePageTest() override { prog.reset(); }

    void UseOsMajor(int major) {
        platform::OsVersion v;
        v.major = major;
        v.minor = 1;
        sim.SetOsVersion(v);
    }

    std::size_t AddDevice(std::optional<std::string> name, float volume = 0.5f) {
        platform::sim::SimAudioDevice d;
        d.name = std::move(name);
        d.volume = volume;
        return audio.AddDevice(d);
    }

    // A mixer with a speakers line (volume control 2, mute control 1) and, when asked, a headphones
    // line (volume 4, mute 3), each with an upper bound of 65535.
    void AddMixerLines(bool headphones) {
        const std::uint32_t m = audio.AddMixer();
        platform::sim::SimMixerLine speakers;
        speakers.componentType = platform::kMixerLineDstSpeakers;
        speakers.lineId = 10;
        speakers.name = "Speakers";
        speakers.mute = platform::sim::SimMixerControl{1, 0x1, 1, "Mute"};
        speakers.volume = platform::sim::SimMixerControl{2, 0, 65535, "Volume"};
        audio.AddMixerLine(m, speakers);
        if (!headphones) return;
        platform::sim::SimMixerLine phones = speakers;
        phones.componentType = platform::kMixerLineDstHeadphones;
        phones.lineId = 11;
        phones.name = "Headphones";
        phones.mute = platform::sim::SimMixerControl{3, 0x1, 1, "Mute"};
        phones.volume = platform::sim::SimMixerControl{4, 0, 65535, "Volume"};
        audio.AddMixerLine(m, phones);
    }

    // Starts the program with the audio services (or without any when `withAudio` is false) and lets
    // its message loop run.
    void StartWithAudio(const std::string& general = "", bool withAudio = true) {
        CreateWindows(general, withAudio);
        Settle();
    }
    // The start up to the message loop: the three windows made, the loop not yet run.
    void CreateWindows(const std::string& general = "", bool withAudio = true) {
        sim.PutFile(kAdvCfgPath, AdvSettingsFile(general));
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        if (withAudio) prog->audio.emplace(audio.AsServices());
        ASSERT_TRUE(prog->Start());
        main = prog->frmMain.get();
        dlg = prog->frmAdvSettings.get();
    }

    audio::TAudioVolume& Vol() { return *dlg->volumePage->Volume(); }
    const audio::VolumePage::ControlSet& Page() const { return dlg->volumePage->Controls(); }

    // The audio service delivers its queued notifications, then the UI thread handles them.
    void Settle() {
        audio.DeliverNotifications();
        host.Pump();
    }

    void ShowVolumePage() { dlg->pctrlAdvConfig->SetActivePageIndex(6); }
    void ShowGeneralPage() { dlg->pctrlAdvConfig->SetActivePageIndex(0); }

    std::vector<std::string> TakeJournal() {
        auto j = audio.Journal();
        audio.ClearJournal();
        return j;
    }

    // The master volume writes in the journal (device and value).
    std::vector<std::string> VolumeWrites() {
        std::vector<std::string> out;
        for (const auto& e : TakeJournal())
            if (e.rfind("SetMasterVolume", 0) == 0 || e.rfind("SetControlDetails", 0) == 0) out.push_back(e);
        return out;
    }
};

}  // namespace zl::test
