// The dialog's side of the Volume page: the page made on its sheet with the program's audio services.
#include <memory>

#include "advsettings/AdvSettingsForm.h"
#include "audio/VolumePage.h"

namespace zl {

void TfrmAdvSettings::CreateVolumePage() {
    audio::VolumePageFrame& frame = *this;
    volumePage = std::make_unique<audio::VolumePage>(*this, *tsVolumeControl, svc.audio, svc.os.system, frame);
}

}  // namespace zl
