// IMixer over the winmm mixer functions. Mixers are addressed by index (MIXER_OBJECTF_MIXER). winmm is
// loaded with the first call: only the mixer back-end (Windows XP) uses it, and importing it would load
// it, and on Wine ole32, rpcrt4, combase and msacm32 with it, before the first window can show.
#include "platform/win32/Win32Audio.h"

#include "platform/win32/WinApi.h"

#include <mmsystem.h>

#include <vector>

#include "platform/win32/Text.h"

namespace platform::win32 {

namespace {

// With MIXER_OBJECTF_MIXER, the handle parameter carries the mixer's index, not an open handle.
// The index is widened through UINT_PTR to pointer size, so mixer 1 becomes the pointer value 1.
HMIXEROBJ ByIndex(std::uint32_t mixerId) { return reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(mixerId)); }

// The library's answer when it cannot be loaded: there is no mixer driver.
constexpr MmResult kNoMixer = MMSYSERR_NODRIVER;

class MixerHandle final : public IMixerHandle {
public:
    // `close` comes from the same library as the handle, which stays loaded while the mixer does.
    MixerHandle(HMIXER h, decltype(&::mixerClose) close) : h_(h), close_(close) {}
    // Closes with the mixerClose that Open looked up alongside mixerOpen.
    ~MixerHandle() override { close_(h_); }
    MixerHandle(const MixerHandle&) = delete;
    MixerHandle& operator=(const MixerHandle&) = delete;

private:
    HMIXER h_;
    decltype(&::mixerClose) close_;
};

}  // namespace

std::uint32_t Win32Mixer::GetNumDevs() {
    // A library or function that cannot be found counts as having no mixer at all, which gives 0
    // devices.
    auto getNumDevs = winmm_.Proc<decltype(::mixerGetNumDevs)>("mixerGetNumDevs");
    return getNumDevs ? getNumDevs() : 0;
}

MmResult Win32Mixer::GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType, MixerLine& line) {
    auto getLineInfo = winmm_.Proc<decltype(::mixerGetLineInfoW)>("mixerGetLineInfoW");
    if (!getLineInfo) return kNoMixer;
    // cbStruct must hold the structure's size. With MIXER_GETLINEINFOF_COMPONENTTYPE, winmm finds
    // the first line of the given component type and fills in the rest.
    MIXERLINEW ml{};
    ml.cbStruct = sizeof(ml);
    ml.dwComponentType = componentType;
    MMRESULT r = getLineInfo(ByIndex(mixerId), &ml, MIXER_OBJECTF_MIXER | MIXER_GETLINEINFOF_COMPONENTTYPE);
    // On error, line keeps its old value and the MMRESULT is passed back.
    if (r != MMSYSERR_NOERROR) return r;
    line = MixerLine{ml.dwDestination, ml.dwLineID, ml.dwComponentType, ml.cChannels, Narrow(ml.szName)};
    return r;
}

MmResult Win32Mixer::GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                          MixerControl& control) {
    auto getLineControls = winmm_.Proc<decltype(::mixerGetLineControlsW)>("mixerGetLineControlsW");
    if (!getLineControls) return kNoMixer;
    MIXERCONTROLW mc{};
    mc.cbStruct = sizeof(mc);
    MIXERLINECONTROLSW mlc{};
    mlc.cbStruct = sizeof(mlc);
    mlc.dwLineID = lineId;
    mlc.dwControlType = controlType;
    // Asks for exactly one control, by type, into mc; cbmxctrl tells winmm the size of that one
    // entry.
    mlc.cControls = 1;
    mlc.cbmxctrl = sizeof(mc);
    mlc.pamxctrl = &mc;
    MMRESULT r = getLineControls(ByIndex(mixerId), &mlc, MIXER_OBJECTF_MIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE);
    if (r != MMSYSERR_NOERROR) return r;
    control = MixerControl{mc.dwControlID,        mc.dwControlType, mc.fdwControl, mc.Bounds.dwMinimum,
                           mc.Bounds.dwMaximum,   Narrow(mc.szName)};
    return r;
}

MmResult Win32Mixer::GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId, std::span<std::uint32_t> values) {
    static_assert(sizeof(DWORD) == sizeof(std::uint32_t) && sizeof(LONG) == sizeof(std::uint32_t),
                  "a boolean or unsigned detail is 4 bytes");
    auto getDetails = winmm_.Proc<decltype(::mixerGetControlDetailsW)>("mixerGetControlDetailsW");
    if (!getDetails) return kNoMixer;
    MIXERCONTROLDETAILS d{};
    d.cbStruct = sizeof(d);
    d.dwControlID = controlId;
    // Each channel gets one value, written straight into the caller's span: a stereo control read
    // with a span of 2 gives cChannels 2 and an 8-byte buffer. cMultipleItems 0 reads the control
    // as a plain one rather than a list.
    d.cChannels = static_cast<DWORD>(values.size());
    d.cMultipleItems = 0;
    d.cbDetails = sizeof(DWORD);
    d.paDetails = values.data();
    return getDetails(ByIndex(mixerId), &d, MIXER_OBJECTF_MIXER | MIXER_GETCONTROLDETAILSF_VALUE);
}

MmResult Win32Mixer::SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                                       std::span<const std::uint32_t> values) {
    auto setDetails = winmm_.Proc<decltype(::mixerSetControlDetails)>("mixerSetControlDetails");
    if (!setDetails) return kNoMixer;
    // paDetails is a non-const pointer, so the const values are copied into a vector of DWORD
    // instead of having their constness cast away.
    std::vector<DWORD> details(values.begin(), values.end());
    MIXERCONTROLDETAILS d{};
    d.cbStruct = sizeof(d);
    d.dwControlID = controlId;
    d.cChannels = static_cast<DWORD>(details.size());
    d.cMultipleItems = 0;
    d.cbDetails = sizeof(DWORD);
    d.paDetails = details.data();
    return setDetails(ByIndex(mixerId), &d, MIXER_OBJECTF_MIXER | MIXER_SETCONTROLDETAILSF_VALUE);
}

MmResult Win32Mixer::Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) {
    auto open = winmm_.Proc<decltype(::mixerOpen)>("mixerOpen");
    auto close = winmm_.Proc<decltype(::mixerClose)>("mixerClose");
    // Both procedures are checked before opening, so a handle is never opened without the means to
    // close it.
    if (!open || !close) return kNoMixer;
    HMIXER h = nullptr;
    auto window = static_cast<DWORD_PTR>(notifyWindow);
    // Opens the mixer by index; CALLBACK_WINDOW has winmm send its change messages to
    // notifyWindow.
    MMRESULT r = open(&h, mixerId, window, 0, CALLBACK_WINDOW | MIXER_OBJECTF_MIXER);
    // out is set only on success; otherwise it keeps what it held and the error is returned.
    if (r == MMSYSERR_NOERROR) out = std::make_unique<MixerHandle>(h, close);
    return r;
}

}  // namespace platform::win32
