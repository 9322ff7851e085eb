// SimAudio: the audio services in memory, for tests. Output devices with names, volume, mute, peak and
// mix format; the program's session on the default device; mixer devices with destination lines and
// their controls. Changes made through the interfaces queue notifications, which DeliverNotifications
// sends from a second thread, as the audio service does; tests may also call the sinks from threads of
// their own. Every call can be made to fail with a chosen result. Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform::sim {

struct SimAudioDevice {
    std::string id;
    // nullopt: the friendly-name property holds another type than a wide string.
    std::optional<std::string> name;
    bool active = true;  // inactive devices are not enumerated
    float volume = 1.0f;
    bool muted = false;
    float peak = 0.0f;
    WaveFormat format{0xFFFE, 2, 48000, 384000, 8, 32, 22};
};

// The calls that can be made to fail.
enum class AudioFault {
    CreateEnumerator,
    EnumEndpoints,
    GetCount,
    Item,
    GetId,
    OpenPropertyStore,
    GetFriendlyName,
    DefaultEndpoint,
    ActivateSessionManager,
    GetSimpleAudioVolume,
    GetSessionControl,
    RegisterSessionNotification,
    UnregisterSessionNotification,
    ActivateAudioClient,
    GetMixFormat,
    ActivateEndpointVolume,
    ActivateMeter,
    RegisterControlChangeNotify,
    UnregisterControlChangeNotify,
    GetMasterVolume,
    SetMasterVolume,
    GetMute,
    SetMute,
    GetPeakValue,
};
inline constexpr std::size_t kAnyDevice = static_cast<std::size_t>(-1);

enum class MixerCall { GetLineInfo, GetLineControls, GetControlDetails, SetControlDetails, Open };

struct SimMixerControl {
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    std::uint32_t maximum = 65535;
    std::string name;
};

struct SimMixerLine {
    std::uint32_t componentType = kMixerLineDstSpeakers;
    std::uint32_t lineId = 0;
    std::string name;
    std::uint32_t channels = 2;
    std::optional<SimMixerControl> mute;
    std::optional<SimMixerControl> volume;
};

class SimAudio final : public IAudioEndpoints, public IMixer {
public:
    SimAudio();
    ~SimAudio() override;
    SimAudio(const SimAudio&) = delete;
    SimAudio& operator=(const SimAudio&) = delete;

    AudioServices AsServices() { return AudioServices{*this, *this}; }

    // ---- endpoints: set-up and inspection ----
    // Adds a device at the end of the enumeration order; returns its index.
    std::size_t AddDevice(SimAudioDevice device);
    SimAudioDevice Device(std::size_t index) const;
    // The default output device (the first active one unless chosen); nullopt: there is none.
    void SetDefaultDevice(std::optional<std::size_t> index);
    void SetPeak(std::size_t index, float peak);
    // The peak read raises an exception instead of answering.
    void SetPeakThrows(bool raise);
    float SessionVolume() const;
    bool SessionMuted() const;
    int EndpointSinksRegistered(std::size_t device) const;
    int SessionSinksRegistered() const;

    // Every call of that kind (on that device, or on any) fails with hr until ClearFaults.
    void Fail(AudioFault fault, std::size_t device = kAnyDevice, HResult hr = kHrFail);
    // Every mixer call of that kind fails with result until ClearFaults.
    void FailMixer(MixerCall call, MmResult result);
    void ClearFaults();

    // ---- notifications ----
    // Another program (the system volume control) changes a device: applied now, its notification
    // queued with a context that is not the program's.
    void ChangeFromOutside(std::size_t device, float volume, bool muted);
    void ChangeSessionFromOutside(float volume, bool muted);
    void ChangeSessionState(std::int32_t state);
    std::size_t PendingNotifications() const;
    // Sends the queued notifications, in order, from a thread of the simulated audio service and
    // returns when all were delivered.
    void DeliverNotifications();
    // Calls the device's registered sinks now, on the calling thread.
    void NotifyOnThisThread(std::size_t device, float volume, bool muted, const Guid& context);

    // Calls that change something, e.g. "SetMasterVolume 1 0.5 own", "Register 0", "SetControlDetails 0 2 32768,32768".
    std::vector<std::string> Journal() const;
    void ClearJournal();

    // ---- mixer: set-up and inspection ----
    std::uint32_t AddMixer();
    void AddMixerLine(std::uint32_t mixer, SimMixerLine line);
    // Whether a written control makes the driver post its change notification (default true).
    void SetMixerNotifies(bool notifies);
    std::vector<std::uint32_t> MixerValues(std::uint32_t mixer, std::uint32_t controlId) const;
    // Another program writes a control: applied now and posted to the open handles' windows.
    void SetMixerValuesFromOutside(std::uint32_t mixer, std::uint32_t controlId, std::vector<std::uint32_t> values);
    int OpenMixerHandles(std::uint32_t mixer) const;
    // How the simulated driver posts to a window (tests wire it to the UI host).
    std::function<void(WindowId window, unsigned msg, std::uint64_t wParam, std::int64_t lParam)> PostToWindow;

    // ---- IAudioEndpoints ----
    HResult CreateDeviceEnumerator(std::unique_ptr<IEndpointEnumerator>& out) override;
    std::shared_ptr<IAudioSink> CreateEndpointSink(EndpointVolumeCallback onNotify) override;
    std::shared_ptr<IAudioSink> CreateSessionSink(SessionCallbacks callbacks) override;

    // ---- IMixer ----
    std::uint32_t GetNumDevs() override;
    MmResult GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType, MixerLine& line) override;
    MmResult GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                  MixerControl& control) override;
    MmResult GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId, std::span<std::uint32_t> values) override;
    MmResult SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                               std::span<const std::uint32_t> values) override;
    MmResult Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) override;

private:
    friend class SimEndpointEnumerator;
    friend class SimEndpointCollection;
    friend class SimEndpoint;
    friend class SimEndpointProperties;
    friend class SimMixFormatClient;
    friend class SimEndpointVolume;
    friend class SimPeakMeter;
    friend class SimSessionManager;
    friend class SimSessionVolume;
    friend class SimSessionControl;
    friend class SimMixerHandle;
    struct Sink;
    struct Notification {
        std::vector<std::shared_ptr<Sink>> sinks;
        bool session = false;
        bool state = false;
        float volume = 0.0f;
        bool muted = false;
        Guid context;
        std::int32_t newState = 0;
    };
    struct MixerDevice {
        std::vector<SimMixerLine> lines;
        std::map<std::uint32_t, std::vector<std::uint32_t>> values;  // by control id, one per channel
        std::vector<WindowId> openWindows;
    };
    struct PendingPost {
        WindowId window;
        std::uint64_t wParam;
        std::int64_t lParam;
    };

    // With the lock held.
    HResult FaultLocked(AudioFault fault, std::size_t device) const;
    std::optional<MmResult> MixerFaultLocked(MixerCall call) const;
    std::optional<std::size_t> DefaultLocked() const;
    void QueueEndpointLocked(std::size_t device, const Guid& context);
    void QueueSessionLocked(const Guid& context);
    void LogLocked(std::string entry) { journal_.push_back(std::move(entry)); }
    const SimMixerLine* LineOfControlLocked(const MixerDevice& m, std::uint32_t controlId) const;
    std::vector<PendingPost> ControlChangedLocked(std::uint32_t mixer, std::uint32_t controlId);
    void Post(const std::vector<PendingPost>& posts);
    static void Deliver(const Notification& n);

    mutable std::mutex mu_;
    std::vector<SimAudioDevice> devices_;
    std::optional<std::size_t> default_;
    bool defaultChosen_ = false;
    float sessionVolume_ = 1.0f;
    bool sessionMuted_ = false;
    bool peakThrows_ = false;
    std::map<std::pair<AudioFault, std::size_t>, HResult> faults_;
    std::map<MixerCall, MmResult> mixerFaults_;
    std::map<std::size_t, std::vector<std::shared_ptr<Sink>>> endpointSinks_;  // by device
    std::vector<std::shared_ptr<Sink>> sessionSinks_;
    std::vector<Notification> pending_;
    std::vector<std::string> journal_;
    std::vector<MixerDevice> mixers_;
    bool mixerNotifies_ = true;
};

}  // namespace platform::sim
