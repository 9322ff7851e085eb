// TAudioVolume: one audio output device for the rest of the program to control. It lists the
// machine's output devices, selects one by index, reads and sets its master volume (a scalar 0.0 to
// 1.0) and mute, reads its peak level, and reports every master volume or mute change as an event on
// the user-interface thread, telling whether the change was its own. It also offers volume and mute
// of the program's own audio session on the default device.
//
// Two back-ends, chosen once at construction by the operating system's major version: the Core Audio
// endpoints from 6 on, the winmm mixer below (WindowXPMode; no peak meter, no session half).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "ui/Component.h"
#include "ui/Host.h"

namespace zl::audio {

class EventWindow;

// A failure of the endpoint back-end, with one of the component's fixed, untranslated texts.
class EAudioVolumeError : public zl::Error {
public:
    using zl::Error::Error;
};

using TOnVolumeEvent = std::function<void(bool ByMyAction, float Volume, bool Mute)>;
using TOnStateEvent = std::function<void(std::int32_t NewState)>;

// The event context of every master volume or mute write the component makes; a notification that
// carries it back is the component's own.
inline constexpr platform::Guid OwnEventContext{0x444C70B1, 0x5C25, 0x4800,
                                                {0xA3, 0x7F, 0xA1, 0x12, 0x23, 0xA3, 0x40, 0x37}};

// Messages posted to the component's window.
inline constexpr unsigned WM_MASTERVOLUME_EVENT = ui::kWmUser + 9;
inline constexpr unsigned WM_SESSIONVOLUME_EVENT = ui::kWmUser + 10;
inline constexpr unsigned WM_SESSIONSTATE_EVENT = ui::kWmUser + 11;

// A mixer destination line found at construction (mixer mode).
struct TDestLineInfo {
    std::uint32_t MixerId = 0;
    std::uint32_t DestType = 0;
    std::string LineName;
    std::uint32_t Channels = 0;
    platform::MixerControl MuteControl;
    platform::MixerControl VolumeControl;
};

// The text the mixer error box shows for a result (empty for success).
std::string MixerErrorText(platform::MmResult result);

class TAudioVolume : public ui::Component {
public:
    // Builds the device list. The owner form is required: the component's message window and its
    // message boxes belong to the owner's application. Raises EAudioVolumeError in endpoint mode
    // (for instance "Error : No device to be controlled" when no output device is active).
    TAudioVolume(ui::Form* owner, std::string name, platform::AudioServices audio, platform::ISystem& system);
    ~TAudioVolume() override;
    const char* ClassName() const override { return "TAudioVolume"; }

    // The name of a device, or "" when DeviceIndex is not below AudioDeviceCount.
    std::string AudioDeviceName(std::uint32_t DeviceIndex) const;
    // True when a different device became the selected one. Refuses an index out of range and a
    // device whose name is the selected device's name.
    bool SelectAudioDevice(std::uint32_t DeviceIndex);

    float GetMasterVolume();
    // Ignored unless 0.0 <= Value <= 1.0 (a NaN is ignored too).
    void SetMasterVolume(float Value);
    bool IsMasterMuted();
    void SetMasterMute(bool Value);
    // The selected device's peak level; 0.0 without a meter or on any failure. Allocates nothing.
    float GetMasterPeak();

    // The program's own session on the default device (endpoint mode only).
    float GetVolume();
    void SetVolume(float Value);
    bool IsMuted();
    void SetMute(bool Value);

    bool Ready() const { return FReady; }
    bool WindowXPMode() const { return FMixerAPIReady; }
    std::uint32_t AudioDeviceCount() const { return FDeviceCount; }
    bool SuppressEvent() const { return FSuppressEvent; }
    // True unregisters the sinks, false registers them again (endpoint mode). A failure is raised
    // after the flag took the new value.
    void SetSuppressEvent(bool Value);
    const std::string& SelectedDevice() const { return FSelectedDevice; }
    const platform::WaveFormat& DeviceMixFormat() const { return FMixFormat; }
    std::uint32_t MasterChannels() const { return FChannels; }
    // The message window (kNoWindow when there is none: mixer mode without a speakers line).
    platform::WindowId EventHandle() const;

    TOnVolumeEvent OnVolumeEvent;        // session volume or mute changed
    TOnVolumeEvent OnMasterVolumeEvent;  // master volume or mute of the selected device changed
    TOnStateEvent OnStateEvent;          // session state changed

private:
    void CreateEndpointMode();
    void CreateMixerMode();
    void Release() noexcept;
    std::string GetDeviceFriendlyName(std::uint32_t i);
    void InitSession(platform::IEndpointEnumerator& enumerator);
    bool SelectEndpoint(std::uint32_t DeviceIndex);
    bool SelectMixerLine(std::uint32_t DeviceIndex);
    bool EventWndProc(const ui::Message& m);
    void HandleMasterVolumeEvent(const ui::Message& m);
    void HandleSessionVolumeEvent(const ui::Message& m);
    void HandleMixerControlChange(const ui::Message& m);
    void FireVolumeEvent(const TOnVolumeEvent& handler, bool ByMyAction, float Volume, bool Mute);

    // Mixer helpers; every get and set reports its failure in the error box.
    platform::MmResult GetDestLineControls(std::uint32_t MixerId, std::uint32_t ComponentType, TDestLineInfo& info);
    platform::MmResult FindDestLine(std::uint32_t ComponentType, TDestLineInfo& info);
    std::uint32_t MixerChannelCount(const platform::MixerControl& control) const;
    bool GetMixerBool(const platform::MixerControl& control);
    void SetMixerBool(const platform::MixerControl& control, bool value);
    bool GetMixerValues(const platform::MixerControl& control, std::uint32_t& first);
    void SetMixerValues(const platform::MixerControl& control, std::uint32_t level);
    void ShowMixerError(platform::MmResult result);

    platform::AudioServices FAudio;
    bool FMixerMode = false;

    std::unique_ptr<platform::IEndpointCollection> DeviceCollection;
    std::unique_ptr<platform::IEndpointVolumeControl> AudioEndpointVolume;
    std::shared_ptr<platform::IAudioSink> AudioEndpointEvents;
    std::unique_ptr<platform::ISessionControl> SessionControl;
    std::shared_ptr<platform::IAudioSink> SessionEvents;
    std::unique_ptr<platform::ISessionVolume> SimpleAudioVolume;
    std::unique_ptr<platform::IPeakMeter> PeakMeter;
    std::unique_ptr<platform::IPeakMeter> MasterMeter;
    platform::MixerControl MasterMute;
    platform::MixerControl MasterVol;
    std::array<TDestLineInfo, 2> DestLineInfo;
    bool MyVolSet = false;
    float MyVolVal = 0.0f;
    bool MyMuteSet = false;
    bool MyMuteVal = false;
    bool FReady = false;
    bool FMixerAPIReady = false;
    std::int32_t FMixerObj = 0;
    std::unique_ptr<platform::IMixerHandle> HMixer;
    std::uint32_t FDeviceCount = 0;
    platform::WaveFormat FMixFormat;
    std::uint32_t FChannels = 0;
    std::string FSelectedDevice;
    // A device is selected (its name alone cannot tell: a device may have an empty name).
    bool FDeviceSelected = false;
    std::vector<std::string> FDeviceNames;
    std::unique_ptr<EventWindow> FEventHandle;
    bool FSuppressEvent = false;
    // Whether each sink is registered now, so that only a registered sink is unregistered.
    bool FEndpointSinkRegistered = false;
    bool FSessionSinkRegistered = false;
};

}  // namespace zl::audio
