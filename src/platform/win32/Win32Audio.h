// The audio services over the real Windows: Core Audio (mmdevapi) and the winmm mixer. The calling
// thread must have initialised COM before the device enumerator is created.
#pragma once

#include "platform/Audio.h"

namespace platform::win32 {

class Win32AudioEndpoints final : public IAudioEndpoints {
public:
    HResult CreateDeviceEnumerator(std::unique_ptr<IEndpointEnumerator>& out) override;
    // Reference-counted COM sinks that only call the given callbacks (on the audio service's threads).
    std::shared_ptr<IAudioSink> CreateEndpointSink(EndpointVolumeCallback onNotify) override;
    std::shared_ptr<IAudioSink> CreateSessionSink(SessionCallbacks callbacks) override;
};

class Win32Mixer final : public IMixer {
public:
    std::uint32_t GetNumDevs() override;
    MmResult GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType, MixerLine& line) override;
    MmResult GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                  MixerControl& control) override;
    MmResult GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId, std::span<std::uint32_t> values) override;
    MmResult SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                               std::span<const std::uint32_t> values) override;
    MmResult Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) override;
};

// Both, as the volume component takes them.
class Win32Audio {
public:
    AudioServices AsServices() { return AudioServices{endpoints, mixer}; }
    Win32AudioEndpoints endpoints;
    Win32Mixer mixer;
};

}  // namespace platform::win32
