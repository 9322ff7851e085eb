// A dialog form on the headless host, SimAudio wired to post into its queue, and the volume component
// with its master volume events recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioVolume.h"
#include "platform/sim/SimAudio.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::audio::testing {

struct VolumeEvent {
    bool own;
    float volume;
    bool mute;
    friend bool operator==(const VolumeEvent&, const VolumeEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const VolumeEvent& e) {
    return os << "{" << (e.own ? "own" : "foreign") << ", " << e.volume << ", " << (e.mute ? "muted" : "unmuted")
              << "}";
}

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        host.Attach(app);
        dialog = std::make_unique<ui::Form>(app, "frmAdvSettings", "TfrmAdvSettings");
        audio.PostToWindow = [this](platform::WindowId w, unsigned msg, std::uint64_t wp, std::int64_t lp) {
            host.PostMessage(ui::Message{w, msg, wp, lp});
        };
        UseOsMajor(6);
    }

    void UseOsMajor(int major) {
        platform::OsVersion v;
        v.major = major;
        v.minor = major == 5 ? 1 : 1;
        sim.SetOsVersion(v);
    }

    std::size_t AddDevice(std::optional<std::string> name, float volume = 0.5f, bool muted = false) {
        platform::sim::SimAudioDevice d;
        d.name = std::move(name);
        d.volume = volume;
        d.muted = muted;
        return audio.AddDevice(d);
    }

    TAudioVolume& Make() {
        vol = std::make_unique<TAudioVolume>(dialog.get(), "AudioVolume1", audio.AsServices(), sim);
        vol->OnMasterVolumeEvent = [this](bool own, float v, bool m) {
            EXPECT_EQ(std::this_thread::get_id(), uiThread) << "events run on the user-interface thread";
            events.push_back(VolumeEvent{own, v, m});
        };
        return *vol;
    }

    // The audio service delivers what is queued, then the UI thread handles the posted messages.
    void Settle() {
        audio.DeliverNotifications();
        host.Pump();
    }

    std::vector<std::string> TakeJournal() {
        auto j = audio.Journal();
        audio.ClearJournal();
        return j;
    }

    // Declaration order is destruction order reversed: the component goes first.
    platform::sim::SimWindows sim;
    platform::sim::SimAudio audio;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    std::unique_ptr<ui::Form> dialog;
    std::unique_ptr<TAudioVolume> vol;
    std::vector<VolumeEvent> events;
    std::thread::id uiThread = std::this_thread::get_id();
};

}  // namespace zl::audio::testing
