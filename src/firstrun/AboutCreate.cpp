// The about window's creation, the last step of the start-up: the installer's left-overs removed, then
// either the normal start (the toolbar's settings, the stored language) or the first-run wizard, which
// a missing settings file or one completed by another version of the program brings up.
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "i18n/LanguagePage.h"

namespace zl {

void TfrmAbout::FormCreate() {
    auto& files = svc_.os.files;
    lblVersion->SetCaption("Version " + desktop::GetVersionPart(files, 0) + "." + desktop::GetVersionPart(files, 1) +
                           "." + desktop::GetVersionPart(files, 2) + "." + desktop::GetVersionPart(files, 3));
    SetBounds(Left(), Top(), kWidth, kAboutHeight);
    ScrollBoxesToTop();

    frmstorAbout->RestoreFormPlacement();

    // An installer may leave its copies behind; they go at the next start. A file that will not go is
    // left, the key is cleared all the same. The program's own folder is never taken for the
    // installer's: that would delete the settings in use.
    const std::string installerDir = frmstorAbout->StoredString("InstallerDir").value_or("");
    if (!installerDir.empty()) {
        // Compared as folders, not as text: a short (8.3) name, a ".." step or another case still
        // names the program's own folder.
        if (!files.SameFolder(installerDir, svc_.exeDir)) {
            files.Delete(installerDir + "zephLoom.exe");
            files.Delete(installerDir + config::kConfigFileName);
        }
        frmstorAbout->SetStoredValue("InstallerDir", std::string());
        frmstorAbout->SaveFormPlacement();
    }

    // The wizard is keyed to major.minor.release: a new build of the same release starts normally.
    // A settings file that is there but could not be used also starts normally, with defaults: the
    // wizard exists to write a file, and that file must not be written over.
    const std::string cfg = svc_.configPath;
    const bool held = svc_.settingsFile.SavesHeld();
    const bool current = files.Exists(cfg) &&
                         frmstorAbout->StoredString("LastVersion").value_or("") == desktop::GetVersionString(files);
    if (current || held) {
        NormalStart();
    } else {
        StartWizard();
    }

    svc_.host.RegenerateShortcutTexts();
    // Laid out for 120 pixels per inch, like the other two windows.
    PixelsPerInch = 120;
    const int ppi = svc_.os.system.PixelsPerInch();
    if (ppi != 120 && ppi > 0) {
        screenPpi_ = ppi;
        ScaleBy(ppi, 120);
    }
    svc_.host.AboutCreated();
}

void TfrmAbout::NormalStart() {
    auto& host = svc_.host;
    host.ToolbarSection().RestoreFormPlacement();
    frmstorAbout->RestoreFormPlacement();
    host.ToolbarSectionRead();
    host.SetAutostartBox(frmstorAbout->StoredBool("Autostart").value_or(false));
    desktop::SetAutostart(svc_.os.registry, svc_.os.processes, host.AutostartBox());
    SetStyle(ui::FormStyle::StayOnTop);

    ApplyLanguage(false);
}

void TfrmAbout::StartWizard() {
    WizardRunning = true;
    // The start actions never run in this process: the wizard ends by starting a new one.
    svc_.host.StartAbandoned();

    // The dialog's own list, with "English" selected, is the one the user chooses from.
    BorrowLanguageList();
    ApplyLanguage(true);

    svc_.app.ShowMainFormOnTaskBar = false;
    svc_.host.HideToolbarForWizard();
    pnlAbout->SetVisible(false);
    pnlEulaOnly->SetVisible(false);
    for (ui::TabSheet* p : pctrlInstProc->Pages()) p->TabVisible = false;
    pctrlInstProc->SetActivePageIndex(0);
    pctrlInstProcChange();
    pnlInstProc->SetVisible(true);
    tClose->SetEnabled(false);
    SetBounds((svc_.os.system.ScreenWidth() - kWidth) / 2, (svc_.os.system.ScreenHeight() - kWizardHeight) / 2, kWidth,
              kWizardHeight);
    SetStyle(ui::FormStyle::Normal);
    Show();
}

void TfrmAbout::ApplyLanguage(bool wizard) {
    auto& page = svc_.host.LanguagePage();
    auto& list = page.List();
    if (wizard) {
        // The wizard starts in English, whatever an older settings file chose.
        list.SetItemIndex(list.Items().empty() ? -1 : 0);
    } else {
        // An index beyond the list selects nothing, which means English as 0 does.
        const auto stored = svc_.host.StoredLanguageEntry();
        const auto count = static_cast<std::int64_t>(list.Items().size());
        list.SetItemIndex(stored >= 0 && stored < count ? static_cast<int>(stored) : -1);
    }
    page.UseSelected();
    // The one translation of the three windows, the four lists' selections kept around it.
    svc_.host.TranslateWindowsFirstTime();
}

}  // namespace zl
