// The three volume hotkey actions of the advanced dialog. They read the component afresh each time,
// show nothing and play nothing; the volume bar follows through the component's notification.
#include <charconv>

#include "audio/AudioVolume.h"
#include "advsettings/AdvSettingsForm.h"

namespace zl {

int TfrmAdvSettings::VolumeStepWidth() const {
    if (edtVolumeStepWidth == nullptr) return 0;
    const std::string text = edtVolumeStepWidth->Text();
    if (text.empty()) return 0;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return edtVolumeStepWidth->MinValue;
    return value;
}

void TfrmAdvSettings::hkSpeakerHotKey() {
    AudioDevicesNeeded();
    if (AudioVolume1 == nullptr) return;
    AudioVolume1->SetMasterMute(!AudioVolume1->IsMasterMuted());
}

void TfrmAdvSettings::hkIncSpeakerHotKey() {
    AudioDevicesNeeded();
    if (AudioVolume1 == nullptr) return;
    // Summed in extended precision, handed on as the component's float.
    long double v = static_cast<long double>(AudioVolume1->GetMasterVolume()) + VolumeStepWidth() / 100.0L;
    if (v >= 1.0L) v = 1.0L;
    AudioVolume1->SetMasterVolume(static_cast<float>(v));
}

void TfrmAdvSettings::hkDecSpeakerHotKey() {
    AudioDevicesNeeded();
    if (AudioVolume1 == nullptr) return;
    long double v = static_cast<long double>(AudioVolume1->GetMasterVolume()) - VolumeStepWidth() / 100.0L;
    if (!(v > 0.0L)) v = 0.0L;
    AudioVolume1->SetMasterVolume(static_cast<float>(v));
}

}  // namespace zl
