// Which settings each window keeps, in the order they are written to the file.
#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "skin/SkinComponent.h"
#include "toolbar/MainForm.h"

namespace zl {

// This creates the one settings document that every window's FormStorage writes into.
// TfrmAdvSettings::CreateStorages and TfrmAbout::CreateStorage take it from
// prog.frmMain->AppXMLFileStorage1, so this must run before them.
void TfrmMain::CreateStorage() {
    AppXMLFileStorage1 = std::make_unique<config::AppXMLFileStorage>(prog.os.files, prog.os.system, prog.ConfigPath());
    // Every failed write of the file reaches the warning dialog through this handler.
    AppXMLFileStorage1->OnError = [this](const config::FlushFailure& f) { AppXMLFileStorage1Error(f); };
    sSkinManager1 = &Make<skin::SkinComponent>("sSkinManager1", prog.Skins);

    auto& s = Make<config::FormStorage>("frmstorConfiguration");
    s.AppStorage = AppXMLFileStorage1.get();
    s.AppStoragePath = "Options";
    s.KeepPosition = true;
    s.Windows = &prog.os.windows;
    s.StoredProps = {"sSkinManager1.SkinName",     "chkStayOnTop.Checked",      "sColorSelect1.ColorValue",
                     "chkMinApplications.Checked", "rbtnStartCollapsed.Checked", "rbtnStartExpanded.Checked",
                     "rbtnStartInTray.Checked"};
    // These values have no control behind them. The type of each initial value (text or 64-bit
    // integer) is the type the value is stored with.
    s.AddStoredValue("Version", std::string("Application.Version"));
    s.AddStoredValue("Reserve", std::int64_t{0});
    s.AddStoredValue("LastSelectedTab", std::int64_t{0});
    s.AddStoredValue("frmTopPos", std::int64_t{0});
    // Only the restored event runs the main form's placement handler. A skipped section only
    // reports its arrival.
    s.OnAfterRestorePlacement = [this] { frmstorConfigurationAfterRestorePlacement(); };
    // A section skipped for its version is still one of the loads the start-up waits for; without
    // its event the toolbar would never finish starting.
    s.OnSkippedRestorePlacement = [this] { prog.startBarrier.Arrive(StartArrival::ToolbarSettingsRead); };
    frmstorConfiguration = &s;
}

void TfrmAdvSettings::CreateStorages() {
    auto* doc = prog.frmMain->AppXMLFileStorage1.get();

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
    g.AddStoredValue("cmbLanguages_ItemIndex", std::int64_t{0});
    // Options are refreshed from the controls before the arrival is reported. Whatever waits on
    // the barrier therefore sees the loaded settings.
    g.OnAfterRestorePlacement = [this] {
        UpdateOptions();
        prog.startBarrier.Arrive(StartArrival::GeneralSettingsRead);
    };
    // When the section is skipped, the handler is the same. Options still follow the controls'
    // current values, and the start-up still counts this load.
    g.OnSkippedRestorePlacement = g.OnAfterRestorePlacement;
    frmstorGeneral = &g;

    auto& sets = Make<config::FormStorage>("frmstorSets");
    sets.AppStorage = doc;
    sets.AppStoragePath = "Sets_Configuration";
    // Sets have no StoredProps. Their values come from CreateSetsStoredValues, which must run
    // after this method, since it uses frmstorSets.
    sets.OnAfterRestorePlacement = [this] {
        prog.startBarrier.Arrive(StartArrival::SetsRead);
        if (OnSetsLoaded) OnSetsLoaded();
    };
    // A skipped section still counts for the start-up, but OnSetsLoaded is not called.
    sets.OnSkippedRestorePlacement = [this] { prog.startBarrier.Arrive(StartArrival::SetsRead); };
    frmstorSets = &sets;

    auto& sk = Make<config::FormStorage>("frmstorSkin");
    sk.AppStorage = doc;
    sk.AppStoragePath = "SkinConfig";
    sk.StoredProps = {"trbSaturation.Position", "trbHue.Position", "trbAlphaBlend.Position", "btnDefaultStyle.Enabled"};
    sk.OnAfterRestorePlacement = [this] {
        UpdateOptions();
        prog.startBarrier.Arrive(StartArrival::SkinSettingsRead);
    };
    sk.OnSkippedRestorePlacement = sk.OnAfterRestorePlacement;
    frmstorSkin = &sk;
}

// Thirteen stems times five sets gives 65 values, named from "btnNameSet0" to
// "chkMinimizeAppsSet4". They are added stem by stem: all five btnNameSet values come first, then
// all five chkActivateSet values, and so on.
void TfrmAdvSettings::CreateSetsStoredValues() {
    // This is read at call time, so a set that was never saved starts with the desktop colour
    // current when the storages are built.
    const platform::Color desktopColor = prog.os.desktop.SysColor(platform::kColorDesktop);
    struct Stem {
        const char* name;
        config::StoredContent initial;
    };
    const Stem stems[] = {
        {"btnNameSet", std::string("...")},         {"chkActivateSet", std::int64_t{0}},
        {"hkHotkeySet", std::int64_t{0}},           {"edtFilenameSet", std::string()},
        {"edtAppnameSet", std::string()},           {"edtWallpaperSet", std::string()},
        {"cmbWallpaperOrientationSet", std::int64_t{0}}, {"chkDisableWallpSet", std::int64_t{0}},
        {"colselDesktopSet", std::int64_t{desktopColor}}, {"chkHideIconsSet", std::int64_t{0}},
        {"chkHideGadgetsSet", std::int64_t{0}},     {"chkHideTaskbarSet", std::int64_t{0}},
        {"chkMinimizeAppsSet", std::int64_t{0}},
    };
    for (const auto& stem : stems)
        for (int i = 0; i < 5; ++i) frmstorSets->AddStoredValue(stem.name + std::to_string(i), stem.initial);
}

// This is false while frmstorSets does not exist yet, and when StoredInt gives no value. Index 2
// reads "chkActivateSet2". An index outside 0–4 names a value that CreateSetsStoredValues never
// added.
bool TfrmAdvSettings::IsSetActive(int index) const {
    return frmstorSets && frmstorSets->StoredInt("chkActivateSet" + std::to_string(index)).value_or(0) != 0;
}

// The About window's values live in the "Setup" section of the main form's document, so the main
// form's storage must already exist. No restore events are set here.
void TfrmAbout::CreateStorage() {
    auto& s = Make<config::FormStorage>("frmstorAbout");
    s.AppStorage = prog.frmMain->AppXMLFileStorage1.get();
    s.AppStoragePath = "Setup";
    s.AddStoredValue("InstallerDir", std::string());
    s.AddStoredValue("Autostart", false);
    s.AddStoredValue("LastVersion", std::string());
    frmstorAbout = &s;
}

}  // namespace zl
