// The wizard's pages: what each page shows, the licence acceptance, the language list of the first
// page, and the configuration file the last page creates.
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "i18n/LanguagePage.h"

namespace zl {

void TfrmAbout::pctrlInstProcChange() {
    switch (pctrlInstProc->ActivePageIndex()) {
        case 0:
            btnPrev->SetVisible(false);
            btnNext->SetVisible(true);
            btnNext->SetEnabled(true);
            btnNext->SetCaption(svc_.Tr("Next >"));
            btnCancel_Finish->SetVisible(true);
            break;
        case 1:
            btnCancel_Finish->SetVisible(true);
            scrlbxEula->ScrollTo(0);
            btnPrev->SetVisible(true);
            btnNext->SetVisible(true);
            btnNext->SetEnabled(rdbtnReadAndAcceppt->Checked());
            break;
        case 2:
            CreateConfiguration();
            btnPrev->SetVisible(false);
            btnNext->SetVisible(false);
            btnCancel_Finish->SetCaption(svc_.Tr("Finish"));
            btnCancel_Finish->SetVisible(true);
            // The language list goes back to the dialog's language page.
            ReturnLanguageList();
            svc_.host.RegenerateShortcutTexts();
            break;
        default:
            break;
    }
}

void TfrmAbout::CreateConfiguration() {
    auto& host = svc_.host;
    config::FormStorage& toolbar = host.ToolbarSection();
    const auto [general, sets, skin] = host.DialogSections();
    frmstorAbout->SetStoredValue("Autostart", false);
    host.SetAutostartBox(false);
    frmstorAbout->SetStoredValue("LastVersion", desktop::GetVersionString(svc_.os.files));

    frmstorAbout->SaveFormPlacement();
    toolbar.SaveFormPlacement();
    svc_.settingsFile.Flush();

    // Loading every section over what is in memory lets an older file's values win over the defaults
    // (its language too); this version's Setup values were saved just before, so they stay.
    general->RestoreFormPlacement();
    sets->RestoreFormPlacement();
    skin->RestoreFormPlacement();
    frmstorAbout->RestoreFormPlacement();
    toolbar.RestoreFormPlacement();

    general->SaveFormPlacement();
    sets->SaveFormPlacement();
    skin->SaveFormPlacement();
    frmstorAbout->SaveFormPlacement();
    general->SaveFormPlacement();
    sets->SaveFormPlacement();
    skin->SaveFormPlacement();
    toolbar.SaveFormPlacement();
    svc_.settingsFile.Flush();
}

void TfrmAbout::rdbtnReadAndAcceptClick() { btnNext->SetEnabled(rdbtnReadAndAcceppt->Checked()); }

void TfrmAbout::rdbtnNotAcceptClick() { btnNext->SetEnabled(rdbtnReadAndAcceppt->Checked()); }

void TfrmAbout::FormActivate() {
    // The wizard is a window of its own on the taskbar; the about box is not.
    const bool wizard = pnlInstProc->Visible();
    if (wizard != svc_.app.ApplicationWindowVisible()) svc_.app.ShowApplicationWindow(wizard);
}

void TfrmAbout::BorrowLanguageList() {
    svc_.host.LanguagePage().List().SetParent(pnlLanguage1);
}

void TfrmAbout::ReturnLanguageList() {
    auto& page = svc_.host.LanguagePage();
    page.List().SetParent(&page.ListPanel());
}

}  // namespace zl
