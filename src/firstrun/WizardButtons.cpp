// The wizard's buttons: Next and Previous move between the pages, Cancel asks before it ends the
// program, Finish starts the program anew with the configuration it created.
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"

namespace zl {

void TfrmAbout::btnNextClick() {
    const int page = pctrlInstProc->ActivePageIndex();
    // The last page is reached only with the agreement accepted.
    if (page >= 2 || (page == 1 && !rdbtnReadAndAcceppt->Checked())) return;
    DrawAboutRoundedForm();
    pctrlInstProc->SetActivePageIndex(page + 1);
    pctrlInstProcChange();
    svc_.app.ShowApplicationWindow(true);
}

void TfrmAbout::btnPrevClick() {
    const int page = pctrlInstProc->ActivePageIndex();
    // The configuration exists once the last page was shown: there is no way back from it.
    if (page <= 0 || page >= 2) return;
    pctrlInstProc->SetActivePageIndex(page - 1);
    pctrlInstProcChange();
}

void TfrmAbout::btnCancel_FinishClick() {
    if (pctrlInstProc->ActivePageIndex() == 2) {
        // Every global hotkey and the single-instance guard let go, so that the new copy can start.
        svc_.host.StartNewCopy();
        svc_.app.Terminate();
        return;
    }
    const auto answer = svc_.message(platform::kNoWindow,
                                     svc_.Tr("Setup is not complete. If you exit now, the program will not be "
                                             "installed.\r\n\r\nYou may run Setup again at another time to complete "
                                             "the installation.\r\n\r\nExit Setup?"),
                                     svc_.Tr("Exit Setup"), platform::kMbIconQuestion | platform::kMbYesNo);
    if (answer != platform::MsgResult::Yes) return;
    // Only a file too short to hold settings goes; a real configuration is never deleted here.
    const std::string cfg = svc_.configPath;
    if (svc_.os.files.Exists(cfg)) {
        const auto size = svc_.os.files.Size(cfg);
        if (!size || *size < 80) svc_.os.files.Delete(cfg);
    }
    svc_.app.Terminate();
}

void TfrmAbout::btnClose1Click() {
    if (pnlAbout->Visible() || pnlEulaOnly->Visible()) {
        btnCloseClick();
    } else {
        btnCancel_FinishClick();
    }
}

}  // namespace zl
