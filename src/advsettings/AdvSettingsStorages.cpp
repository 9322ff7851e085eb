// Which settings the advanced dialog keeps: the general, sets and skin sections.
#include "advsettings/AdvSettingsForm.h"
#include "config/AppXMLFileStorage.h"

namespace zl {

// All three sections live in one settings document under separate paths; the pointers stored in
// frmstorGeneral, frmstorSets and frmstorSkin are what AboutLink::DialogSections hands out.
void TfrmAdvSettings::CreateStorages() {
    auto* doc = &svc.settingsFile;

    auto& g = Make<config::FormStorage>("frmstorGeneral");
    g.AppStorage = doc;
    g.AppStoragePath = "GeneralConfig";
    g.StoredProps = {"cmbRunAtStartup.ItemIndex",      "cmbStartWithTab.ItemIndex",
                     "cmbAudioDevices.ItemIndex",      "cmbActionForExitWin.ItemIndex",
                     "chkAutoCollapseTimer.Checked",   "edtAutoCollapseTime.Value",
                     "edtVolumeStepWidth.Value",       "chkMouseControl.Checked",
                     "chkNoTabControlOnMouse.Checked", "chkHintBalloons.Checked",
                     "chkNoForceShowzephLoom.Checked", "edthkIcons.HotKey",
                     "edthkGadgets.HotKey",            "edthkTaskbar.HotKey",
                     "edthkBackground.HotKey",         "edthkZephLoom.HotKey",
                     "edthkMinMaxAll.HotKey",          "edthkCleanDesktop.HotKey",
                     "edthkOriginalSettings.HotKey",   "edthkSpeaker.HotKey",
                     "edthkIncSpeaker.HotKey",         "edthkDecSpeaker.HotKey",
                     "chkClrDskHideIcons.Checked",     "chkClnDskHideTaskbar.Checked",
                     "chkClrDskHideGadgets.Checked",   "chkClrDskMinimizeAll.Checked",
                     "chkClnDskHideWallpaper.Checked", "chkRestartOnError.Checked"};
    // The language list's selection is kept as a named value with default 0, not as a control
    // property.
    g.AddStoredValue("cmbLanguages_ItemIndex", std::int64_t{0});
    g.OnAfterRestorePlacement = [this] {
        UpdateOptions();
        svc.host.GeneralSettingsRead();
    };
    // A section that was read and one that was skipped run the same work, so the options and the
    // start-up are updated either way.
    g.OnSkippedRestorePlacement = g.OnAfterRestorePlacement;
    frmstorGeneral = &g;

    auto& sets = Make<config::FormStorage>("frmstorSets");
    sets.AppStorage = doc;
    sets.AppStoragePath = "Sets_Configuration";
    sets.OnAfterRestorePlacement = [this] {
        svc.host.SetsRead();
        if (OnSetsLoaded) OnSetsLoaded();
    };
    // When skipped, the sets section only tells the start-up; OnSetsLoaded runs only after a real
    // read.
    sets.OnSkippedRestorePlacement = [this] { svc.host.SetsRead(); };
    frmstorSets = &sets;
    // The sets page reads and writes its controls through this section.
    setsPage->UseSection(sets);

    auto& sk = Make<config::FormStorage>("frmstorSkin");
    sk.AppStorage = doc;
    sk.AppStoragePath = "SkinConfig";
    // The skin page supplies its own list of stored properties, so this section follows whatever
    // that page declares.
    sk.StoredProps.assign(skin::SkinStylePage::kStoredProperties.begin(), skin::SkinStylePage::kStoredProperties.end());
    sk.OnAfterRestorePlacement = [this] {
        UpdateOptions();
        svc.host.SkinSettingsRead();
    };
    sk.OnSkippedRestorePlacement = sk.OnAfterRestorePlacement;
    frmstorSkin = &sk;
}

}  // namespace zl
