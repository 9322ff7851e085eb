// TAudioVolume against the real Core Audio and winmm mixer. Under Wine an output device exists only
// when ALSA has a device to open (the runner points ALSA_CONFIG_PATH at a null PCM); without one the
// component must raise its "no device" error, and nothing may crash either way. Wine 8 also lacks
// parts of Core Audio that Windows has (the meter interface, setting the master volume, volume
// notifications); the back-end test walks every step and tells those apart.
#include "platform/win32/WinApi.h"
#include "WinTestSupport.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "audio/AudioVolume.h"
#include "platform/win32/Win32Audio.h"
#include "platform/win32/Win32System.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/Win32Host.h"

using zl::audio::EAudioVolumeError;
using zl::audio::TAudioVolume;
using wintest::ProbeCom;
using wintest::ThreadCom;

namespace {

// The real system, except for the major version the component chooses its back-end by.
class VersionOverride final : public platform::ISystem {
public:
    explicit VersionOverride(int major) : major_(major) {}
    platform::OsVersion Version() override {
        platform::OsVersion v = real_.Version();
        v.major = major_;
        return v;
    }
    int ScreenWidth() override { return real_.ScreenWidth(); }
    int ScreenHeight() override { return real_.ScreenHeight(); }
    platform::Rect VirtualScreen() override { return real_.VirtualScreen(); }
    bool PointOnMonitor(platform::Point p) override { return real_.PointOnMonitor(p); }
    int PixelsPerInch() override { return real_.PixelsPerInch(); }
    std::uint32_t TickCount() override { return real_.TickCount(); }
    std::uint32_t AnsiCodePage() override { return real_.AnsiCodePage(); }
    std::string UserLanguage() override { return real_.UserLanguage(); }

private:
    platform::win32::Win32System real_;
    int major_;
};

// The mixer back-end reports a failing call in a message box, which would wait for a click forever:
// while this lives, every dialog box of the UI thread is closed and counted.
class BoxCloser {
public:
    BoxCloser() : uiThread_(::GetCurrentThreadId()), watcher_([this] { Watch(); }) {}
    ~BoxCloser() {
        stop_ = true;
        watcher_.join();
    }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;
    int Closed() const { return closed_; }

private:
    void Watch() {
        while (!stop_) {
            ::EnumThreadWindows(
                uiThread_,
                [](HWND h, LPARAM lp) -> BOOL {
                    // Only calls that send nothing to the UI thread, which may be waiting for this
                    // thread to end: in this test a dialog of the UI thread can only be a message box.
                    wchar_t cls[32] = {};
                    ::GetClassNameW(h, cls, 32);
                    if (std::wstring(cls) == L"#32770" && ::IsWindowVisible(h)) {
                        ::PostMessageW(h, WM_CLOSE, 0, 0);
                        ++reinterpret_cast<BoxCloser*>(lp)->closed_;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(this));
            ::Sleep(50);  // a watchdog's poll interval, not a wait for the code under test
        }
    }
    DWORD uiThread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> closed_{0};
    std::thread watcher_;
};

// Under Wine an output device exists when the runner gave ALSA a device to open.
bool AudioDeviceExpected() { return std::getenv("ALSA_CONFIG_PATH") != nullptr; }

bool UnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

struct Seen {
    bool own;
    float volume;
    bool mute;
};

class AudioVolumeWin : public ::testing::Test {
protected:
    AudioVolumeWin() {
        host.Attach(app);
        comReady_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        dialog = std::make_unique<ui::Form>(app, "frmAdvSettings", "TfrmAdvSettings");
        dialog->CreateView();
    }
    ~AudioVolumeWin() override {
        vol.reset();
        dialog.reset();
        Pump();
        if (comReady_) ::CoUninitialize();
    }

    // The component in the back-end of that major version, or nullptr when construction raised one of
    // the errors the real services can cause here.
    TAudioVolume* Make(platform::ISystem& system) {
        try {
            vol = std::make_unique<TAudioVolume>(dialog.get(), "AudioVolume1", audio.AsServices(), system);
        } catch (const EAudioVolumeError& e) {
            raised = e.what();
            return nullptr;
        }
        vol->OnMasterVolumeEvent = [this](bool own, float v, bool m) { seen.push_back(Seen{own, v, m}); };
        return vol.get();
    }

    // Runs the application's message processing until `done` holds, for at most timeoutMs.
    bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
        const DWORD start = ::GetTickCount();
        for (;;) {
            app.ProcessMessages();
            if (done()) return true;
            if (::GetTickCount() - start >= timeoutMs) return false;
            app.WaitMessage(20);
        }
    }
    void Pump() { app.ProcessMessages(); }

    ui::win32::Win32Host host;
    ui::Application app{host};
    bool comReady_ = false;
    platform::win32::Win32Audio audio;
    std::unique_ptr<ui::Form> dialog;
    std::unique_ptr<TAudioVolume> vol;
    std::string raised;
    std::vector<Seen> seen;
};

TEST_F(AudioVolumeWin, EndpointModeControlsTheLastDevice) {
    ASSERT_TRUE(comReady_);
    platform::win32::Win32System system;
    if (system.Version().major < 6) GTEST_SKIP() << "the system is older than Vista";
    TAudioVolume* v = Make(system);
    if (!v) {
        if (!AudioDeviceExpected()) {
            EXPECT_EQ(raised, "Error : No device to be controlled");
        } else {
            // Wine's devices cannot activate IAudioMeterInformation (Windows' can), and the default
            // device's meter is part of construction.
            ASSERT_TRUE(UnderWine()) << raised;
            EXPECT_EQ(raised, "Error : Unable to get AudioMeterInformation Interface");
        }
        GTEST_SKIP() << "not constructible here: " << raised;
    }
    ASSERT_TRUE(v->Ready());
    EXPECT_FALSE(v->WindowXPMode());
    ASSERT_GE(v->AudioDeviceCount(), 1u);
    for (std::uint32_t i = 0; i < v->AudioDeviceCount(); ++i) std::printf("device %u: %s\n", i, v->AudioDeviceName(i).c_str());

    // As the volume page does with no stored choice: the last device.
    ASSERT_TRUE(v->SelectAudioDevice(v->AudioDeviceCount() - 1));
    EXPECT_EQ(v->SelectedDevice(), v->AudioDeviceName(v->AudioDeviceCount() - 1));
    EXPECT_GT(v->MasterChannels(), 0u);
    EXPECT_EQ(v->MasterChannels(), v->DeviceMixFormat().channels);
    EXPECT_GT(v->DeviceMixFormat().samplesPerSec, 0u);
    EXPECT_FALSE(v->SelectAudioDevice(v->AudioDeviceCount() - 1));

    const float before = v->GetMasterVolume();
    const bool mutedBefore = v->IsMasterMuted();
    EXPECT_GE(before, 0.0f);
    EXPECT_LE(before, 1.0f);
    float peak = v->GetMasterPeak();
    EXPECT_GE(peak, 0.0f);
    EXPECT_LE(peak, 1.0f);

    v->SetMasterVolume(0.25f);
    EXPECT_NEAR(v->GetMasterVolume(), 0.25f, 0.001f);
    v->SetMasterVolume(1.5f);
    EXPECT_NEAR(v->GetMasterVolume(), 0.25f, 0.001f);
    v->SetMasterMute(!mutedBefore);
    EXPECT_EQ(v->IsMasterMuted(), !mutedBefore);

    // Whatever notifications the service sends arrive on this thread as the component's own.
    bool notified = PumpUntil([&] { return !seen.empty(); }, 2000);
    std::printf("notifications: %zu\n", seen.size());
    for (const auto& s : seen) EXPECT_TRUE(s.own);
    if (notified) {
        EXPECT_NEAR(seen.front().volume, 0.25f, 0.001f);
    }

    v->SetSuppressEvent(true);
    v->SetSuppressEvent(false);
    v->SetMasterMute(mutedBefore);
    v->SetMasterVolume(before);
    EXPECT_NEAR(v->GetMasterVolume(), before, 0.001f);

    // Destroyed with notifications possibly still queued: they are dropped.
    vol.reset();
    Pump();
}

TEST_F(AudioVolumeWin, TheSessionHalfWorksOnTheDefaultDevice) {
    ASSERT_TRUE(comReady_);
    platform::win32::Win32System system;
    if (system.Version().major < 6) GTEST_SKIP() << "the system is older than Vista";
    TAudioVolume* v = Make(system);
    if (!v) GTEST_SKIP() << "not constructible here: " << raised;
    const float before = v->GetVolume();
    EXPECT_GE(before, 0.0f);
    EXPECT_LE(before, 1.0f);
    v->SetVolume(0.5f);
    EXPECT_NEAR(v->GetVolume(), 0.5f, 0.001f);
    v->SetVolume(before);
}

TEST_F(AudioVolumeWin, MixerModeUsesTheSpeakersLine) {
    BoxCloser boxes;
    VersionOverride xp(5);
    TAudioVolume* v = Make(xp);
    ASSERT_NE(v, nullptr) << "mixer mode raises nothing, yet: " << raised;
    std::printf("mixers: %u, ready: %d, devices: %u\n", audio.mixer.GetNumDevs(), v->Ready(), v->AudioDeviceCount());
    if (!v->Ready()) {
        EXPECT_EQ(v->AudioDeviceCount(), 0u);
        EXPECT_FALSE(v->SelectAudioDevice(0));
        EXPECT_EQ(v->GetMasterVolume(), 0.0f);
        GTEST_SKIP() << "no mixer with a speakers line";
    }
    EXPECT_TRUE(v->WindowXPMode());
    for (std::uint32_t i = 0; i < v->AudioDeviceCount(); ++i) std::printf("line %u: %s\n", i, v->AudioDeviceName(i).c_str());
    EXPECT_TRUE(v->SelectAudioDevice(0));
    EXPECT_GT(v->MasterChannels(), 0u);

    const float before = v->GetMasterVolume();
    v->SetMasterVolume(0.5f);
    EXPECT_NEAR(v->GetMasterVolume(), 0.5f, 0.0001f);
    bool notified = PumpUntil([&] { return !seen.empty(); }, 2000);
    std::printf("mixer notifications: %zu\n", seen.size());
    if (notified) {
        EXPECT_TRUE(seen.front().own);
        EXPECT_NEAR(seen.front().volume, 0.5f, 0.0001f);
    }
    v->SetMasterVolume(before);
    EXPECT_EQ(v->GetMasterPeak(), 0.0f);
    vol.reset();
    Pump();
    EXPECT_EQ(boxes.Closed(), 0) << "a mixer call failed";
}


// The Core Audio back-end on its own, step by step, as the component drives it.
TEST_F(AudioVolumeWin, TheEndpointBackEndAnswersEachStep) {
    ASSERT_TRUE(comReady_);
    using platform::Succeeded;
    std::unique_ptr<platform::IEndpointEnumerator> enumerator;
    ASSERT_TRUE(Succeeded(audio.endpoints.CreateDeviceEnumerator(enumerator)));
    std::unique_ptr<platform::IEndpointCollection> devices;
    ASSERT_TRUE(Succeeded(enumerator->EnumActiveRenderEndpoints(devices)));
    std::uint32_t count = 0;
    ASSERT_TRUE(Succeeded(devices->GetCount(count)));
    std::unique_ptr<platform::IEndpoint> fallback;
    if (count == 0) {
        EXPECT_FALSE(AudioDeviceExpected());
        EXPECT_EQ(enumerator->GetDefaultRenderEndpoint(fallback), platform::kHrNotFound);
        GTEST_SKIP() << "no active output device";
    }

    std::unique_ptr<platform::IEndpoint> device;
    ASSERT_TRUE(Succeeded(devices->Item(count - 1, device)));
    std::string id;
    ASSERT_TRUE(Succeeded(device->GetId(id)));
    EXPECT_FALSE(id.empty());
    std::unique_ptr<platform::IEndpointProperties> properties;
    ASSERT_TRUE(Succeeded(device->OpenPropertyStore(properties)));
    std::optional<std::string> name;
    ASSERT_TRUE(Succeeded(properties->GetFriendlyName(name)));
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());
    std::printf("device %s: %s\n", id.c_str(), name->c_str());

    std::unique_ptr<platform::IMixFormatClient> client;
    ASSERT_TRUE(Succeeded(device->ActivateAudioClient(client)));
    platform::WaveFormat format;
    ASSERT_TRUE(Succeeded(client->GetMixFormat(format)));
    EXPECT_GT(format.channels, 0);
    EXPECT_GT(format.samplesPerSec, 0u);

    std::unique_ptr<platform::IPeakMeter> meter;
    if (Succeeded(device->ActivateMeter(meter))) {
        float peak = -1.0f;
        EXPECT_TRUE(Succeeded(meter->GetPeakValue(peak)));
        EXPECT_GE(peak, 0.0f);
        EXPECT_LE(peak, 1.0f);
    } else {
        EXPECT_TRUE(UnderWine()) << "Windows can activate the meter";
    }

    // The sink is called on a thread of the service; it only counts here.
    std::atomic<int> calls{0};
    std::atomic<bool> ownContext{false};
    auto sink = audio.endpoints.CreateEndpointSink([&](float, bool, const platform::Guid& context) {
        ownContext = context == zl::audio::OwnEventContext;
        ++calls;
    });
    std::unique_ptr<platform::IEndpointVolumeControl> volume;
    ASSERT_TRUE(Succeeded(device->ActivateEndpointVolume(volume)));
    ASSERT_TRUE(Succeeded(volume->RegisterControlChangeNotify(sink)));
    float before = 0.0f;
    bool muted = false;
    ASSERT_TRUE(Succeeded(volume->GetMasterVolumeLevelScalar(before)));
    ASSERT_TRUE(Succeeded(volume->GetMute(muted)));
    platform::HResult setHr = volume->SetMasterVolumeLevelScalar(0.3f, zl::audio::OwnEventContext);
    std::printf("SetMasterVolumeLevelScalar: 0x%08X\n", static_cast<unsigned>(setHr));
    float now = 0.0f;
    ASSERT_TRUE(Succeeded(volume->GetMasterVolumeLevelScalar(now)));
    if (Succeeded(setHr)) {
        EXPECT_NEAR(now, 0.3f, 0.001f);
    } else {
        EXPECT_TRUE(UnderWine()) << "Windows sets the master volume";  // Wine 8 answers E_NOTIMPL
    }
    ASSERT_TRUE(Succeeded(volume->SetMute(!muted, zl::audio::OwnEventContext)));
    bool mutedNow = muted;
    ASSERT_TRUE(Succeeded(volume->GetMute(mutedNow)));
    EXPECT_EQ(mutedNow, !muted);
    bool notified = PumpUntil([&] { return calls.load() > 0; }, 1000);
    std::printf("endpoint notifications: %d\n", calls.load());
    if (notified) {
        EXPECT_TRUE(ownContext.load());
    }
    EXPECT_TRUE(Succeeded(volume->UnregisterControlChangeNotify(sink)));
    volume->SetMute(muted, zl::audio::OwnEventContext);
    volume->SetMasterVolumeLevelScalar(before, zl::audio::OwnEventContext);

    // The program's session on the default device.
    std::unique_ptr<platform::IEndpoint> defaultDevice;
    ASSERT_TRUE(Succeeded(enumerator->GetDefaultRenderEndpoint(defaultDevice)));
    std::unique_ptr<platform::ISessionManager> manager;
    ASSERT_TRUE(Succeeded(defaultDevice->ActivateSessionManager(manager)));
    std::unique_ptr<platform::ISessionVolume> session;
    ASSERT_TRUE(Succeeded(manager->GetSimpleAudioVolume(session)));
    std::unique_ptr<platform::ISessionControl> control;
    ASSERT_TRUE(Succeeded(manager->GetAudioSessionControl(control)));
    auto sessionSink = audio.endpoints.CreateSessionSink(platform::SessionCallbacks{});
    EXPECT_TRUE(Succeeded(control->RegisterAudioSessionNotification(sessionSink)));
    float level = 0.0f;
    EXPECT_TRUE(Succeeded(session->GetMasterVolume(level)));
    EXPECT_TRUE(Succeeded(session->SetMasterVolume(level, zl::audio::OwnEventContext)));
    EXPECT_TRUE(Succeeded(control->UnregisterAudioSessionNotification(sessionSink)));
    // A sink of the wrong kind is refused, not called.
    EXPECT_EQ(control->RegisterAudioSessionNotification(sink), platform::kHrInvalidArg);
}

// The back-end loads ole32 with the first enumerator and enters the apartment then, not before; it
// stays in it while the enumerator's interfaces may live, and leaves it, once, when the owner goes.
// On a thread of its own, which starts without COM.
TEST(Win32AudioLibraries, TheFirstEnumeratorEntersTheApartmentUntilTheOwnerGoes) {
    std::thread([] {
        ASSERT_EQ(ProbeCom(), ThreadCom::None);
        auto audio = std::make_unique<platform::win32::Win32Audio>();
        EXPECT_EQ(ProbeCom(), ThreadCom::None) << "entered by the constructor";
        for (int call = 0; call < 2; ++call) {
            std::unique_ptr<platform::IEndpointEnumerator> enumerator;
            const platform::HResult hr = audio->endpoints.CreateDeviceEnumerator(enumerator);
            EXPECT_TRUE(platform::Succeeded(hr)) << "call " << call << ": 0x" << std::hex << static_cast<unsigned>(hr);
            EXPECT_NE(enumerator, nullptr);
            EXPECT_EQ(ProbeCom(), ThreadCom::SingleThreaded) << "call " << call;
        }
        audio.reset();
        EXPECT_EQ(ProbeCom(), ThreadCom::None) << "the apartment was not left, or left more than once";
    }).join();
}

// A thread that is multithreaded already keeps its model: Core Audio works there too.
TEST(Win32AudioLibraries, AMultithreadedCallerKeepsItsApartment) {
    std::thread([] {
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        {
            platform::win32::Win32Audio audio;
            std::unique_ptr<platform::IEndpointEnumerator> enumerator;
            EXPECT_TRUE(platform::Succeeded(audio.endpoints.CreateDeviceEnumerator(enumerator)));
            EXPECT_NE(enumerator, nullptr);
        }
        EXPECT_EQ(ProbeCom(), ThreadCom::Multithreaded);
        ::CoUninitialize();
    }).join();
}

// Without its system library a back-end is a back-end without devices: every call answers a failure,
// hands out nothing and touches no COM state. (The names stand for a library that is not there.)
TEST(Win32AudioLibraries, AMissingLibraryMeansNoDevices) {
    std::thread([] {
        platform::win32::Win32AudioEndpoints endpoints(L"zl-missing-ole32.dll");
        std::unique_ptr<platform::IEndpointEnumerator> enumerator;
        EXPECT_FALSE(platform::Succeeded(endpoints.CreateDeviceEnumerator(enumerator)));
        EXPECT_EQ(enumerator, nullptr);
        EXPECT_EQ(ProbeCom(), ThreadCom::None);
    }).join();

    platform::win32::Win32Mixer mixer(L"zl-missing-winmm.dll");
    EXPECT_EQ(mixer.GetNumDevs(), 0u);
    constexpr platform::MmResult kNoDriver = 6;  // MMSYSERR_NODRIVER
    std::uint32_t values[2] = {7, 7};
    platform::MixerLine line;
    platform::MixerControl control;
    std::unique_ptr<platform::IMixerHandle> handle;
    const struct {
        const char* call;
        std::function<platform::MmResult()> run;
    } calls[] = {
        {"GetLineInfoByComponentType", [&] { return mixer.GetLineInfoByComponentType(0, 4, line); }},
        {"GetLineControlByType", [&] { return mixer.GetLineControlByType(0, 0, 0, control); }},
        {"GetControlDetails", [&] { return mixer.GetControlDetails(0, 0, values); }},
        {"SetControlDetails", [&] { return mixer.SetControlDetails(0, 0, values); }},
        {"Open", [&] { return mixer.Open(0, 0, handle); }},
    };
    for (const auto& c : calls) EXPECT_EQ(c.run(), kNoDriver) << c.call;
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(values[0], 7u);
    EXPECT_EQ(values[1], 7u);
}

// The component over back-ends whose libraries are missing: in endpoint mode it raises its "cannot
// create the enumerator" error, as on a system without Core Audio; in mixer mode it finds no line.
// Neither crashes nor shows a message box.
TEST_F(AudioVolumeWin, WithoutItsLibraryTheComponentFindsNoDevice) {
    BoxCloser boxes;
    platform::win32::Win32AudioEndpoints endpoints(L"zl-missing-ole32.dll");
    platform::win32::Win32Mixer mixer(L"zl-missing-winmm.dll");
    const platform::AudioServices services{endpoints, mixer};
    const struct {
        int major;
        const char* raises;  // nullptr: constructed, not ready
    } cases[] = {
        {10, "Error : Unable to instantiate device enumerator"},
        {6, "Error : Unable to instantiate device enumerator"},
        {5, nullptr},
    };
    for (const auto& c : cases) {
        VersionOverride system(c.major);
        std::string error;
        std::unique_ptr<TAudioVolume> v;
        try {
            v = std::make_unique<TAudioVolume>(dialog.get(), "AudioVolume1", services, system);
        } catch (const EAudioVolumeError& e) {
            error = e.what();
        }
        if (c.raises) {
            EXPECT_EQ(error, c.raises) << "version " << c.major;
            continue;
        }
        ASSERT_NE(v, nullptr) << "version " << c.major << " raised " << error;
        EXPECT_FALSE(v->Ready());
        EXPECT_EQ(v->AudioDeviceCount(), 0u);
        EXPECT_FALSE(v->SelectAudioDevice(0));
        EXPECT_EQ(v->GetMasterVolume(), 0.0f);
        v.reset();
        Pump();
    }
    EXPECT_EQ(boxes.Closed(), 0);
}

}  // namespace
