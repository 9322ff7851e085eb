// The dialog's side of the Skin Style page: the page made on its sheet, and what the page asks of the
// dialog and, through it, of the toolbar.
#include <memory>

#include "advsettings/AdvSettingsForm.h"
#include "skin/SkinStylePage.h"

namespace zl {

void TfrmAdvSettings::CreateSkinStylePage() {
    skin::SkinStylePageFrame& frame = *this;
    skinStylePage = std::make_unique<skin::SkinStylePage>(*this, *tsSkinStyle, svc.Skins, frame);
}

void TfrmAdvSettings::SetToolbarOpacity(int alpha) { svc.toolbar.SetToolbarAlpha(alpha); }

}  // namespace zl
