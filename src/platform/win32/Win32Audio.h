// The audio services over the real Windows: Core Audio (mmdevapi) and the winmm mixer. Neither
// library is loaded before it is first wanted: ole32 when the device enumerator is created, winmm
// with the first mixer call. Both stay loaded, and COM entered, until the owner goes; everything
// these services handed out must have gone before that.
#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/win32/DynamicLibrary.h"

namespace platform::win32 {

class Win32AudioEndpoints final : public IAudioEndpoints {
public:
    // The system library that provides COM; another name serves the tests that take it away.
    explicit Win32AudioEndpoints(const wchar_t* comLibrary = L"ole32.dll");
    ~Win32AudioEndpoints() override;
    Win32AudioEndpoints(const Win32AudioEndpoints&) = delete;
    Win32AudioEndpoints& operator=(const Win32AudioEndpoints&) = delete;

    // The first call loads ole32 and enters a single-threaded apartment on the calling thread (the
    // user-interface thread), left when this object goes. A failure to do either is returned as the
    // call's failure, so the component finds no devices.
    HResult CreateDeviceEnumerator(std::unique_ptr<IEndpointEnumerator>& out) override;
    // Reference-counted COM sinks that only call the given callbacks (on the audio service's threads).
    std::shared_ptr<IAudioSink> CreateEndpointSink(EndpointVolumeCallback onNotify) override;
    std::shared_ptr<IAudioSink> CreateSessionSink(SessionCallbacks callbacks) override;

private:
    struct Com;
    std::unique_ptr<Com> com_;
};

class Win32Mixer final : public IMixer {
public:
    // The system library of the mixer functions; another name serves the tests that take it away.
    // Without it there is no mixer: no devices, and every call fails with MMSYSERR_NODRIVER.
    explicit Win32Mixer(const wchar_t* library = L"winmm.dll") : winmm_(library) {}
    std::uint32_t GetNumDevs() override;
    MmResult GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType, MixerLine& line) override;
    MmResult GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                  MixerControl& control) override;
    MmResult GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId, std::span<std::uint32_t> values) override;
    MmResult SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                               std::span<const std::uint32_t> values) override;
    MmResult Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) override;

private:
    DynamicLibrary winmm_;
};

// Both, as the volume component takes them.
class Win32Audio {
public:
    AudioServices AsServices() { return AudioServices{endpoints, mixer}; }
    Win32AudioEndpoints endpoints;
    Win32Mixer mixer;
};

}  // namespace platform::win32
