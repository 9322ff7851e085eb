// Notifications from several audio-service threads at once while the UI thread reads and writes:
// every handled message must carry one notification's own (volume, mute, context), each thread's
// notifications must arrive in the order they were posted, and nothing may race (run under TSan too).
#include <atomic>
#include <cmath>

#include "AudioFixture.h"

namespace zl::audio::testing {
namespace {

constexpr platform::Guid kOtherContext{0x12345678, 0x9ABC, 0xDEF0, {1, 1, 2, 3, 5, 8, 13, 21}};

TEST_F(AudioFixture, NotificationsFromManyThreadsStayWholeAndInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 400;
    constexpr float kScale = 8192.0f;  // thread volumes k / 8192 stay below 0.5 and are exact floats
    AddDevice("A");
    auto& v = Make();
    ASSERT_TRUE(v.SelectAudioDevice(0));

    std::vector<int> lastSeen(kThreads, -1);
    int foreign = 0, ownWrites = 0, broken = 0;
    v.OnMasterVolumeEvent = [&](bool own, float volume, bool mute) {
        if (volume >= 0.5f) {  // one of the UI thread's own writes
            if (!own) ++broken;
            ++ownWrites;
            return;
        }
        int k = static_cast<int>(std::lround(volume * kScale));
        int t = k / kPerThread, i = k % kPerThread;
        if (t >= kThreads || mute != (i % 2 == 1) || own != (i % 3 == 0) || i <= lastSeen[t]) ++broken;
        if (t < kThreads) lastSeen[t] = i;
        ++foreign;
    };

    std::atomic<int> running{kThreads};
    std::vector<std::thread> service;
    for (int t = 0; t < kThreads; ++t) {
        service.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                float volume = static_cast<float>(t * kPerThread + i) / kScale;
                audio.NotifyOnThisThread(0, volume, i % 2 == 1, i % 3 == 0 ? OwnEventContext : kOtherContext);
            }
            running.fetch_sub(1);
        });
    }

    int writes = 0;
    while (running.load() > 0) {
        v.SetMasterVolume(0.5f + static_cast<float>(writes % 64) / 128.0f);
        v.SetMasterMute(writes % 2 == 0);
        (void)v.GetMasterVolume();
        (void)v.IsMasterMuted();
        (void)v.GetMasterPeak();
        ++writes;
        if (writes % 16 == 0) audio.DeliverNotifications();
        host.Pump();
        std::this_thread::yield();
    }
    for (auto& th : service) th.join();
    audio.DeliverNotifications();
    host.Pump();

    EXPECT_EQ(broken, 0);
    EXPECT_EQ(foreign, kThreads * kPerThread);
    EXPECT_GE(ownWrites, writes);  // each volume write notifies; mute writes carry the last volume
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(lastSeen[t], kPerThread - 1);
}

}  // namespace
}  // namespace zl::audio::testing
