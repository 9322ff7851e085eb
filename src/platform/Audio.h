// The audio services zephLoom drives: the Core Audio endpoints (Vista and later) and the winmm mixer
// (XP). Each method is one call of the service and hands back the service's own result code, so that
// the volume component (audio/) can tell every step's failure apart; the component's rules live there.
// platform/win32 implements these over the real services, platform/sim (SimAudio) in memory.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/Types.h"

namespace platform {

// A GUID, laid out as Windows lays it out.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
    friend bool operator==(const Guid&, const Guid&) = default;
};

// ---------------------------------------------------------------------------------------------------
// Core Audio

// A COM result code (HRESULT): negative means failure.
using HResult = std::int32_t;
inline constexpr HResult kHrOk = 0;
inline constexpr HResult kHrFail = static_cast<HResult>(0x80004005u);        // E_FAIL
inline constexpr HResult kHrInvalidArg = static_cast<HResult>(0x80070057u);  // E_INVALIDARG
inline constexpr HResult kHrNotFound = static_cast<HResult>(0x80070490u);    // ERROR_NOT_FOUND
inline constexpr bool Succeeded(HResult hr) { return hr >= 0; }

// The 18-byte head of a WAVEFORMATEX.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t cbSize = 0;
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// A notification sink the back-end made around callbacks: a reference-counted object the audio
// service holds while it is registered. The callbacks run on the service's threads, possibly several
// at once, and may still run once more while an unregistration is under way.
class IAudioSink {
public:
    virtual ~IAudioSink() = default;
};

// IAudioEndpointVolumeCallback::OnNotify: master volume, mute and the event context of the change.
using EndpointVolumeCallback = std::function<void(float volume, bool muted, const Guid& context)>;

// IAudioSessionEvents: OnSimpleVolumeChanged and OnStateChanged. The other session events are
// answered with success and otherwise ignored; the event-context pointer is not kept.
struct SessionCallbacks {
    std::function<void(float volume, bool muted)> simpleVolumeChanged;
    std::function<void(std::int32_t newState)> stateChanged;
};

// IAudioMeterInformation.
class IPeakMeter {
public:
    virtual ~IPeakMeter() = default;
    // One meter read; allocates nothing (it is polled every 30 ms).
    virtual HResult GetPeakValue(float& peak) = 0;
};

// IAudioEndpointVolume of one endpoint.
class IEndpointVolumeControl {
public:
    virtual ~IEndpointVolumeControl() = default;
    virtual HResult GetMasterVolumeLevelScalar(float& level) = 0;
    virtual HResult SetMasterVolumeLevelScalar(float level, const Guid& context) = 0;
    virtual HResult GetMute(bool& muted) = 0;
    virtual HResult SetMute(bool muted, const Guid& context) = 0;
    // The sink must come from IAudioEndpoints::CreateEndpointSink of the same back-end.
    virtual HResult RegisterControlChangeNotify(const std::shared_ptr<IAudioSink>& sink) = 0;
    virtual HResult UnregisterControlChangeNotify(const std::shared_ptr<IAudioSink>& sink) = 0;
};

// IAudioClient, for the shared-mode mix format only.
class IMixFormatClient {
public:
    virtual ~IMixFormatClient() = default;
    virtual HResult GetMixFormat(WaveFormat& format) = 0;
};

// ISimpleAudioVolume of the program's session.
class ISessionVolume {
public:
    virtual ~ISessionVolume() = default;
    virtual HResult GetMasterVolume(float& level) = 0;
    virtual HResult SetMasterVolume(float level, const Guid& context) = 0;
    virtual HResult GetMute(bool& muted) = 0;
    virtual HResult SetMute(bool muted, const Guid& context) = 0;
};

// IAudioSessionControl of the program's session.
class ISessionControl {
public:
    virtual ~ISessionControl() = default;
    // The sink must come from IAudioEndpoints::CreateSessionSink of the same back-end.
    virtual HResult RegisterAudioSessionNotification(const std::shared_ptr<IAudioSink>& sink) = 0;
    virtual HResult UnregisterAudioSessionNotification(const std::shared_ptr<IAudioSink>& sink) = 0;
};

// IAudioSessionManager: the program's own session (no session GUID, flags 0).
class ISessionManager {
public:
    virtual ~ISessionManager() = default;
    virtual HResult GetSimpleAudioVolume(std::unique_ptr<ISessionVolume>& out) = 0;
    virtual HResult GetAudioSessionControl(std::unique_ptr<ISessionControl>& out) = 0;
};

// IPropertyStore of an endpoint, opened for reading.
class IEndpointProperties {
public:
    virtual ~IEndpointProperties() = default;
    // GetValue(PKEY_Device_FriendlyName): the text when the value is a wide string, nullopt when it
    // holds any other type.
    virtual HResult GetFriendlyName(std::optional<std::string>& name) = 0;
};

// IMMDevice: one endpoint and what can be activated on it.
class IEndpoint {
public:
    virtual ~IEndpoint() = default;
    virtual HResult GetId(std::string& id) = 0;
    virtual HResult OpenPropertyStore(std::unique_ptr<IEndpointProperties>& out) = 0;
    virtual HResult ActivateAudioClient(std::unique_ptr<IMixFormatClient>& out) = 0;
    virtual HResult ActivateEndpointVolume(std::unique_ptr<IEndpointVolumeControl>& out) = 0;
    virtual HResult ActivateMeter(std::unique_ptr<IPeakMeter>& out) = 0;
    virtual HResult ActivateSessionManager(std::unique_ptr<ISessionManager>& out) = 0;
};

// IMMDeviceCollection.
class IEndpointCollection {
public:
    virtual ~IEndpointCollection() = default;
    virtual HResult GetCount(std::uint32_t& count) = 0;
    virtual HResult Item(std::uint32_t index, std::unique_ptr<IEndpoint>& out) = 0;
};

// IMMDeviceEnumerator.
class IEndpointEnumerator {
public:
    virtual ~IEndpointEnumerator() = default;
    // EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE): the output devices active now.
    virtual HResult EnumActiveRenderEndpoints(std::unique_ptr<IEndpointCollection>& out) = 0;
    // GetDefaultAudioEndpoint(eRender, eMultimedia).
    virtual HResult GetDefaultRenderEndpoint(std::unique_ptr<IEndpoint>& out) = 0;
};

// The Core Audio service.
class IAudioEndpoints {
public:
    virtual ~IAudioEndpoints() = default;
    // CoCreateInstance of MMDeviceEnumerator (in-process server) on the calling thread.
    virtual HResult CreateDeviceEnumerator(std::unique_ptr<IEndpointEnumerator>& out) = 0;
    virtual std::shared_ptr<IAudioSink> CreateEndpointSink(EndpointVolumeCallback onNotify) = 0;
    virtual std::shared_ptr<IAudioSink> CreateSessionSink(SessionCallbacks callbacks) = 0;
};

// ---------------------------------------------------------------------------------------------------
// winmm mixer

// An MMRESULT: 0 is success.
using MmResult = std::uint32_t;
inline constexpr MmResult kMmNoError = 0;
inline constexpr MmResult kMmSysErrError = 1;
inline constexpr MmResult kMmSysErrBadDeviceId = 2;
inline constexpr MmResult kMmSysErrAllocated = 4;
inline constexpr MmResult kMmSysErrInvalHandle = 5;
inline constexpr MmResult kMmSysErrNoDriver = 6;
inline constexpr MmResult kMmSysErrNoMem = 7;
inline constexpr MmResult kMmSysErrInvalFlag = 10;
inline constexpr MmResult kMmSysErrInvalParam = 11;
inline constexpr MmResult kMixErrInvalLine = 1024;
inline constexpr MmResult kMixErrInvalControl = 1025;

// Destination-line component types (MIXERLINE_COMPONENTTYPE_DST_*).
inline constexpr std::uint32_t kMixerLineDstSpeakers = 4;
inline constexpr std::uint32_t kMixerLineDstHeadphones = 5;
// Control types and flags (MIXERCONTROL_CONTROLTYPE_*, MIXERCONTROL_CONTROLF_*).
inline constexpr std::uint32_t kMixerControlTypeMute = 0x20010002;
inline constexpr std::uint32_t kMixerControlTypeVolume = 0x50030001;
inline constexpr std::uint32_t kMixerControlfUniform = 0x1;
// The messages an open mixer posts to its notification window; lParam is the line's or the
// control's identifier.
inline constexpr unsigned kMmMixmLineChange = 0x3D0;
inline constexpr unsigned kMmMixmControlChange = 0x3D1;

// MIXERLINEW, the parts the program reads.
struct MixerLine {
    std::uint32_t destination = 0;
    std::uint32_t lineId = 0;
    std::uint32_t componentType = 0;
    std::uint32_t channels = 0;
    std::string name;
    friend bool operator==(const MixerLine&, const MixerLine&) = default;
};

// MIXERCONTROLW, the parts the program reads (Bounds.dwMinimum / dwMaximum).
struct MixerControl {
    std::uint32_t controlId = 0;
    std::uint32_t controlType = 0;
    std::uint32_t flags = 0;
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    std::string name;
    friend bool operator==(const MixerControl&, const MixerControl&) = default;
};

// An open mixer device (mixerOpen); closed (mixerClose) when destroyed.
class IMixerHandle {
public:
    virtual ~IMixerHandle() = default;
};

// The winmm mixer. Mixers are addressed by their index (MIXER_OBJECTF_MIXER).
class IMixer {
public:
    virtual ~IMixer() = default;
    virtual std::uint32_t GetNumDevs() = 0;
    // mixerGetLineInfoW with MIXER_GETLINEINFOF_COMPONENTTYPE.
    virtual MmResult GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType,
                                                MixerLine& line) = 0;
    // mixerGetLineControlsW with MIXER_GETLINECONTROLSF_ONEBYTYPE: one control.
    virtual MmResult GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                          MixerControl& control) = 0;
    // mixerGetControlDetailsW / mixerSetControlDetails with the value flag: one 4-byte detail (a
    // boolean or an unsigned) for each of values.size() channels.
    virtual MmResult GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                                       std::span<std::uint32_t> values) = 0;
    virtual MmResult SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                                       std::span<const std::uint32_t> values) = 0;
    // mixerOpen with CALLBACK_WINDOW: while the handle lives, the device posts kMmMixmControlChange
    // and kMmMixmLineChange to notifyWindow.
    virtual MmResult Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) = 0;
};

// Both audio back-ends, as the volume component takes them.
struct AudioServices {
    IAudioEndpoints& endpoints;
    IMixer& mixer;
};

}  // namespace platform
