// The wizard's pages: what each page shows, the licence acceptance, the language list of the first
// page, and the configuration file the last page creates.
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "i18n/LanguagePage.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAbout::pctrlInstProcChange() {
    switch (pctrlInstProc->ActivePageIndex()) {
        case 0:
            btnPrev->SetVisible(false);
            btnNext->SetVisible(true);
            btnNext->SetEnabled(true);
            btnNext->SetCaption(prog.Tr("Next >"));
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
            btnCancel_Finish->SetCaption(prog.Tr("Finish"));
            btnCancel_Finish->SetVisible(true);
            // The language list goes back to the dialog's language page.
            ReturnLanguageList();
            if (prog.frmMain->RegenerateShortcutTexts) prog.frmMain->RegenerateShortcutTexts();
            break;
        default:
            break;
    }
}

void TfrmAbout::CreateConfiguration() {
    auto& main = *prog.frmMain;
    auto& adv = *prog.frmAdvSettings;
    frmstorAbout->SetStoredValue("Autostart", false);
    main.chkAutoStart->SetChecked(false);
    frmstorAbout->SetStoredValue("LastVersion", desktop::GetVersionString(prog.os.files));

    frmstorAbout->SaveFormPlacement();
    main.frmstorConfiguration->SaveFormPlacement();
    main.AppXMLFileStorage1->Flush();

    // Loading every section over what is in memory lets an older file's values win over the defaults
    // (its language too); this version's Setup values were saved just before, so they stay.
    adv.frmstorGeneral->RestoreFormPlacement();
    adv.frmstorSets->RestoreFormPlacement();
    adv.frmstorSkin->RestoreFormPlacement();
    frmstorAbout->RestoreFormPlacement();
    main.frmstorConfiguration->RestoreFormPlacement();

    adv.frmstorGeneral->SaveFormPlacement();
    adv.frmstorSets->SaveFormPlacement();
    adv.frmstorSkin->SaveFormPlacement();
    frmstorAbout->SaveFormPlacement();
    adv.frmstorGeneral->SaveFormPlacement();
    adv.frmstorSets->SaveFormPlacement();
    adv.frmstorSkin->SaveFormPlacement();
    main.frmstorConfiguration->SaveFormPlacement();
    main.AppXMLFileStorage1->Flush();
}

void TfrmAbout::rdbtnReadAndAcceptClick() { btnNext->SetEnabled(rdbtnReadAndAcceppt->Checked()); }

void TfrmAbout::rdbtnNotAcceptClick() { btnNext->SetEnabled(rdbtnReadAndAcceppt->Checked()); }

void TfrmAbout::FormActivate() {
    // The wizard is a window of its own on the taskbar; the about box is not.
    const bool wizard = pnlInstProc->Visible();
    if (wizard != prog.app.ApplicationWindowVisible()) prog.app.ShowApplicationWindow(wizard);
}

void TfrmAbout::BorrowLanguageList() {
    prog.frmAdvSettings->languagePage->List().SetParent(pnlLanguage1);
}

void TfrmAbout::ReturnLanguageList() {
    auto& page = *prog.frmAdvSettings->languagePage;
    page.List().SetParent(&page.ListPanel());
}

}  // namespace zl
