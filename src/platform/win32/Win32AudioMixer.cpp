// IMixer over the winmm mixer functions. Mixers are addressed by index (MIXER_OBJECTF_MIXER).
#include "platform/win32/Win32Audio.h"

#include "platform/win32/WinApi.h"

#include <mmsystem.h>

#include <vector>

#include "platform/win32/Text.h"

namespace platform::win32 {

namespace {

HMIXEROBJ ByIndex(std::uint32_t mixerId) { return reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(mixerId)); }

class MixerHandle final : public IMixerHandle {
public:
    explicit MixerHandle(HMIXER h) : h_(h) {}
    ~MixerHandle() override { ::mixerClose(h_); }
    MixerHandle(const MixerHandle&) = delete;
    MixerHandle& operator=(const MixerHandle&) = delete;

private:
    HMIXER h_;
};

}  // namespace

std::uint32_t Win32Mixer::GetNumDevs() { return ::mixerGetNumDevs(); }

MmResult Win32Mixer::GetLineInfoByComponentType(std::uint32_t mixerId, std::uint32_t componentType, MixerLine& line) {
    MIXERLINEW ml{};
    ml.cbStruct = sizeof(ml);
    ml.dwComponentType = componentType;
    MMRESULT r = ::mixerGetLineInfoW(ByIndex(mixerId), &ml, MIXER_OBJECTF_MIXER | MIXER_GETLINEINFOF_COMPONENTTYPE);
    if (r != MMSYSERR_NOERROR) return r;
    line = MixerLine{ml.dwDestination, ml.dwLineID, ml.dwComponentType, ml.cChannels, Narrow(ml.szName)};
    return r;
}

MmResult Win32Mixer::GetLineControlByType(std::uint32_t mixerId, std::uint32_t lineId, std::uint32_t controlType,
                                          MixerControl& control) {
    MIXERCONTROLW mc{};
    mc.cbStruct = sizeof(mc);
    MIXERLINECONTROLSW mlc{};
    mlc.cbStruct = sizeof(mlc);
    mlc.dwLineID = lineId;
    mlc.dwControlType = controlType;
    mlc.cControls = 1;
    mlc.cbmxctrl = sizeof(mc);
    mlc.pamxctrl = &mc;
    MMRESULT r =
        ::mixerGetLineControlsW(ByIndex(mixerId), &mlc, MIXER_OBJECTF_MIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE);
    if (r != MMSYSERR_NOERROR) return r;
    control = MixerControl{mc.dwControlID,        mc.dwControlType, mc.fdwControl, mc.Bounds.dwMinimum,
                           mc.Bounds.dwMaximum,   Narrow(mc.szName)};
    return r;
}

MmResult Win32Mixer::GetControlDetails(std::uint32_t mixerId, std::uint32_t controlId, std::span<std::uint32_t> values) {
    static_assert(sizeof(DWORD) == sizeof(std::uint32_t) && sizeof(LONG) == sizeof(std::uint32_t),
                  "a boolean or unsigned detail is 4 bytes");
    MIXERCONTROLDETAILS d{};
    d.cbStruct = sizeof(d);
    d.dwControlID = controlId;
    d.cChannels = static_cast<DWORD>(values.size());
    d.cMultipleItems = 0;
    d.cbDetails = sizeof(DWORD);
    d.paDetails = values.data();
    return ::mixerGetControlDetailsW(ByIndex(mixerId), &d, MIXER_OBJECTF_MIXER | MIXER_GETCONTROLDETAILSF_VALUE);
}

MmResult Win32Mixer::SetControlDetails(std::uint32_t mixerId, std::uint32_t controlId,
                                       std::span<const std::uint32_t> values) {
    std::vector<DWORD> details(values.begin(), values.end());
    MIXERCONTROLDETAILS d{};
    d.cbStruct = sizeof(d);
    d.dwControlID = controlId;
    d.cChannels = static_cast<DWORD>(details.size());
    d.cMultipleItems = 0;
    d.cbDetails = sizeof(DWORD);
    d.paDetails = details.data();
    return ::mixerSetControlDetails(ByIndex(mixerId), &d, MIXER_OBJECTF_MIXER | MIXER_SETCONTROLDETAILSF_VALUE);
}

MmResult Win32Mixer::Open(std::uint32_t mixerId, WindowId notifyWindow, std::unique_ptr<IMixerHandle>& out) {
    HMIXER h = nullptr;
    auto window = static_cast<DWORD_PTR>(notifyWindow);
    MMRESULT r = ::mixerOpen(&h, mixerId, window, 0, CALLBACK_WINDOW | MIXER_OBJECTF_MIXER);
    if (r == MMSYSERR_NOERROR) out = std::make_unique<MixerHandle>(h);
    return r;
}

}  // namespace platform::win32
