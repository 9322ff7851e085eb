// The volume page while the audio service notifies from several threads at once and the user works
// the hotkeys, the test buttons and the bar: the bar always stands where the last handled notification
// put it (or where the user's own write put it), and nothing races (run under TSan too).
#include <atomic>
#include <thread>

#include "VolumePageFixture.h"

namespace zl::test {
namespace {

constexpr platform::Guid kSystemMixer{0x0BADF00D, 0x1234, 0x5678, {9, 8, 7, 6, 5, 4, 3, 2}};

TEST_F(VolumePageTest, TheBarFollowsNotificationsFromManyThreadsWhileTheUserWorksThePage) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 300;
    AddDevice("A", 0.5f);
    AddDevice("B", 0.5f);
    StartWithAudio();
    Open();
    ShowVolumePage();

    // Every handled notification must leave the bar at that notification's volume.
    int handled = 0, misplaced = 0;
    auto pageHandler = Vol().OnMasterVolumeEvent;
    Vol().OnMasterVolumeEvent = [&](bool own, float volume, bool mute) {
        pageHandler(own, volume, mute);
        ++handled;
        if (Page().tbMasterVolume->Position() != dlg->volumePage->BarPosition(volume)) ++misplaced;
    };

    std::atomic<int> running{kThreads};
    std::vector<std::thread> service;
    for (int t = 0; t < kThreads; ++t) {
        service.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const float volume = static_cast<float>((t * kPerThread + i) % 101) / 100.0f;
                audio.NotifyOnThisThread(1, volume, i % 2 == 0, kSystemMixer);
            }
            running.fetch_sub(1);
        });
    }
    int round = 0;
    while (running.load() > 0) {
        switch (round++ % 5) {
            case 0: dlg->volumePage->VolumeUp(); break;
            case 1: Page().btnDecVolume->UserPress(); break;
            case 2: dlg->volumePage->ToggleMute(); break;
            case 3: Page().tbMasterVolume->SetPosition(round % 101); break;
            default: host.RunFor(30); break;  // a peak meter tick
        }
        audio.DeliverNotifications();
        host.Pump();
        std::this_thread::yield();
    }
    for (auto& th : service) th.join();
    Settle();

    EXPECT_GE(handled, kThreads * kPerThread);
    EXPECT_EQ(misplaced, 0);
    // Once the storm is over, the next change still moves the bar.
    audio.ChangeFromOutside(1, 0.33f, false);
    Settle();
    EXPECT_EQ(Page().tbMasterVolume->Position(), 67);
}

}  // namespace
}  // namespace zl::test
