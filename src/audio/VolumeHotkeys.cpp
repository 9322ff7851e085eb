// The three volume hotkey actions of the volume page. They read the component afresh each time, show
// nothing and play nothing; the volume bar follows through the component's notification.
#include <charconv>
#include <string>

#include "audio/AudioVolume.h"
#include "audio/VolumePage.h"
#include "ui/Controls.h"

namespace zl::audio {

int VolumePage::StepWidth() const {
    if (c_.edtVolumeStepWidth == nullptr) return 0;
    const std::string text = c_.edtVolumeStepWidth->Text();
    if (text.empty()) return 0;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return c_.edtVolumeStepWidth->MinValue;
    return value;
}

void VolumePage::ToggleMute() {
    DevicesNeeded();
    if (volume_ == nullptr) return;
    volume_->SetMasterMute(!volume_->IsMasterMuted());
}

void VolumePage::VolumeUp() {
    DevicesNeeded();
    if (volume_ == nullptr) return;
    // Summed in extended precision, handed on as the component's float.
    long double v = static_cast<long double>(volume_->GetMasterVolume()) + StepWidth() / 100.0L;
    if (v >= 1.0L) v = 1.0L;
    volume_->SetMasterVolume(static_cast<float>(v));
}

void VolumePage::VolumeDown() {
    DevicesNeeded();
    if (volume_ == nullptr) return;
    long double v = static_cast<long double>(volume_->GetMasterVolume()) - StepWidth() / 100.0L;
    if (!(v > 0.0L)) v = 0.0L;
    volume_->SetMasterVolume(static_cast<float>(v));
}

}  // namespace zl::audio
