// The about window's creation: the last step of the start-up, which also decides on the first-run wizard.
#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAbout::FormCreate() {
    auto& files = prog.os.files;
    lblVersion->SetCaption("Version " + desktop::GetVersionPart(files, 0) + "." + desktop::GetVersionPart(files, 1) +
                           "." + desktop::GetVersionPart(files, 2) + "." + desktop::GetVersionPart(files, 3));

    frmstorAbout->RestoreFormPlacement();

    // An installer may leave its copies behind; they go at the next start.
    const std::string installerDir = frmstorAbout->StoredString("InstallerDir").value_or("");
    if (!installerDir.empty()) {
        files.Delete(installerDir + "zephLoom.exe");
        files.Delete(installerDir + kConfigFileName);
        frmstorAbout->SetStoredValue("InstallerDir", std::string());
        frmstorAbout->SaveFormPlacement();
    }

    auto& main = *prog.frmMain;
    main.frmstorConfiguration->RestoreFormPlacement();
    frmstorAbout->RestoreFormPlacement();
    main.HeadTop = static_cast<int>(main.frmstorConfiguration->StoredInt("frmTopPos").value_or(0));
    main.chkAutoStart->SetChecked(frmstorAbout->StoredBool("Autostart").value_or(false));
    desktop::SetAutostart(prog.os.registry, prog.os.processes, main.chkAutoStart->Checked());
    SetStyle(ui::FormStyle::StayOnTop);
    prog.frmAdvSettings->ApplyStoredLanguage();

    main.CheckStarting();
}

}  // namespace zl
