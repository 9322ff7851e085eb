/*
 * AboutLink answers the about window's and the wizard's requests by reaching into the Program's
 * toolbar form (frmMain) and advanced dialog (frmAdvSettings), so neither side includes the other.
 * Services bundles the program's voice, platform, application, settings file, skins, options and
 * paths together with this object as the host. The section accessors hand out the storages the
 * toolbar and the dialog already made. The start-up notices go to the program's start barrier.
 * Only RegenerateShortcutTexts and AboutShown check whether their window exists first; the other
 * methods dereference it directly.
 */
#include "app/AboutLink.h"

#include "advsettings/AdvSettingsForm.h"
#include "app/Program.h"
#include "i18n/LanguagePage.h"
#include "toolbar/MainForm.h"

namespace zl {

firstrun::AboutServices AboutLink::Services() {
    Program& p = prog_;
    return firstrun::AboutServices{
        p.Voice(),
        p.os,
        p.app,
        *p.frmMain->AppXMLFileStorage1,
        p.Skins,
        p.options,
        p.ExeDir(),
        p.ConfigPath(),
        *this,
    };
}

// The toolbar's own configuration section, in contrast to the three sections the dialog keeps.
config::FormStorage& AboutLink::ToolbarSection() { return *prog_.frmMain->frmstorConfiguration; }

// Returned in the order general, sets, skin, which is the order CreateStorages makes them in.
std::array<config::FormStorage*, 3> AboutLink::DialogSections() {
    auto& adv = *prog_.frmAdvSettings;
    return {adv.frmstorGeneral, adv.frmstorSets, adv.frmstorSkin};
}

void AboutLink::ToolbarSectionRead() {
    auto& main = *prog_.frmMain;
    // A file without a stored top position puts the toolbar's head at 0.
    main.HeadTop = static_cast<int>(main.frmstorConfiguration->StoredInt("frmTopPos").value_or(0));
}

bool AboutLink::AutostartBox() const { return prog_.frmMain->chkAutoStart->Checked(); }

void AboutLink::SetAutostartBox(bool on) { prog_.frmMain->chkAutoStart->SetChecked(on); }

void AboutLink::HideToolbarForWizard() {
    auto& main = *prog_.frmMain;
    main.Hide();
    main.TrayIcon->SetActive(false);
}

i18n::LanguagePage& AboutLink::LanguagePage() { return *prog_.frmAdvSettings->languagePage; }

// Reads the language entry straight from the general section; 0 when it holds no such value.
std::int64_t AboutLink::StoredLanguageEntry() {
    return prog_.frmAdvSettings->frmstorGeneral->StoredInt(i18n::LanguagePage::kStoredIndex).value_or(0);
}

void AboutLink::TranslateWindowsFirstTime() { prog_.frmAdvSettings->TranslateWindows(true); }

void AboutLink::RegenerateShortcutTexts() {
    if (prog_.frmMain) prog_.frmMain->RefreshShortcutTexts();
}

void AboutLink::AboutShown() {
    // The dialog points the cursor at its entry 3 only when the dialog already exists.
    if (prog_.frmAdvSettings) prog_.frmAdvSettings->PointCursorAt(3);
}

void AboutLink::StartNewCopy() { prog_.frmMain->StartNewCopy(); }

// Tells the start barrier the about window exists, so start actions waiting on it can go on.
void AboutLink::AboutCreated() { prog_.startBarrier.Arrive(StartArrival::AboutCreated); }

void AboutLink::StartAbandoned() { prog_.startBarrier.Abandon(); }

}  // namespace zl
