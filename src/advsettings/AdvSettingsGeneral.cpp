// The dialog's side of the General and Clean Desktop pages: the pages made on their sheets, what the
// General page asks of the dialog, and the program's options filled from every page.
#include <memory>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"

namespace zl {

void TfrmAdvSettings::CreateGeneralPage() {
    GeneralPageFrame& frame = *this;
    generalPage = std::make_unique<GeneralPage>(*this, *tsGeneralSettings, svc, svc.toolbar, frame);
}

void TfrmAdvSettings::CreateCleanDesktopPage() {
    desktop::CleanDesktopPageFrame& frame = *this;
    cleanDesktopPage = std::make_unique<desktop::CleanDesktopPage>(*this, *tsCleanDesktop, frame);
}

void TfrmAdvSettings::UpdateOptions() {
    config::Options& options = svc.options;
    generalPage->FillOptions(options);
    options.transparency = skinStylePage->Transparency();
    options.cleanDesktop = cleanDesktopPage->Options();
    options.languageIndex = languagePage->List().ItemIndex();
}

void TfrmAdvSettings::GenerateHints() { svc.toolbar.RefreshShortcutTexts(); }

bool TfrmAdvSettings::HasShowShortcut() const { return hotkeyBindings->HasShowShortcut(); }

bool TfrmAdvSettings::SetActive(int set) const { return setsPage->IsSetActive(set); }

void TfrmAdvSettings::ActivateSet(int set) {
    pctrlAdvConfig->SetActivePageIndex(kSetsPage);
    ShowSetOnSetsPage(set);
    setsPage->CheckActive();
    PointCursorAt(2);
}

}  // namespace zl
