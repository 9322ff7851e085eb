// The toolbar window's creation and the start actions, which run once the start-up barrier is passed.
#include <cmath>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"
#include "skin/SkinManager.h"
#include "toolbar/ElementsView.h"
#include "toolbar/ErrorLog.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

void TfrmMain::FormCreate() {
    auto& files = svc.os.files;

    // From here on every failure that escapes a handler goes to the error log (or the relaunch).
    InstallErrorHandler();
    btnShutdown->OnClick = [this] { btnShutdownClick(); };

    // An error log belongs to the previous run. A settings file found broken when the settings were
    // read is the first entry of the new one.
    files.Delete(ErrorLogPath(files));
    WriteLoadProblemToErrorLog();
    // A settings file the program cannot use stays as it is; the user hears of it once, when the
    // windows are up.
    const bool settingsHeld = AppXMLFileStorage1 && AppXMLFileStorage1->SavesHeld();
    if (settingsHeld) svc.app.PostIdle([this] { ShowSettingsHeldMessage(); });

    // Laid out for 120 pixels per inch; the window's own width and heights are never scaled.
    PixelsPerInch = 120;
    const int ppi = svc.os.system.PixelsPerInch();
    if (ppi != 120 && ppi > 0) ScaleBy(ppi, 120, false);

    Border = ui::BorderStyle::None;
    SetBounds(Left(), Top(), kWidth, kCollapsedHeight);
    btnRestoreOriginalSettings->SetLeft(btnKiosk->Left());
    btnHead->SetWidth(btnHead->Width() + btnRestoreOriginalSettings->Width() - 1);

    // Systems before Vista fade windows badly or not at all: no skin animations there.
    if (svc.os.system.Version().major < 6) svc.Skins.SwitchAnimationsOff();

    svc.host.BeginStart([this] { StartActions(); });

    // From here on the windows are drawn in the skin, and a skin change repaints all three.
    svc.Skins.OnRepaint = [windows = svc] { RepaintSkinnedForms(windows); };
    svc.app.Skin = &svc.Skins;
    svc.Skins.SetActive(true);
    // The strip the collapsed toolbar shows is its head row.
    pnlMain->HeaderHeight = kCollapsedHeight;

    auto& elements = svc.elements;
    elements.KeepSlideShowState();
    elements.FindSidebars();

    svc.app.HintPause = 700;
    svc.app.HintHidePause = 6000;

    // Skins of the user's own are looked for beside the executable.
    svc.Skins.SetSkinDirectory(files, svc.ExeDir());

    tBlinkRestorebtn->OnTimer = [this] { tBlinkRestorebtnTimer(); };
    tDesktopState->OnTimer = [&e = svc.elements] { e.DesktopMayHaveChanged(); };
    sColorSelect1->OnChange = [this] { sColorSelect1Change(); };
    sColorSelect1->OnMouseDown = [this](const ui::MouseArgs&) { sColorSelect1MouseDown(); };
    elements.TakeStartSnapshot();
    ShowStartSnapshot();
    // The watch costs the start a window of its own: it begins once the toolbar has shown.
    svc.app.PostIdle([&e = svc.elements, alive = std::weak_ptr<const bool>(lifetime_)] {
        if (!alive.expired()) e.WatchDesktop();
    });

    // A configuration file too short to hold anything is removed; the wizard then creates a new one.
    // One that could not be read is never removed: its size says nothing about what it holds.
    const std::string cfg = svc.ConfigPath();
    if (!settingsHeld && files.Exists(cfg) && desktop::FileSizeOf(files, cfg) < 80) files.Delete(cfg);

    svc.host.ToolbarCreated();
    Collapsed = true;
}

void TfrmMain::StartActions() {
    // The dialog's own hints and controls followed its section when it was read.
    const config::Options& options = svc.options;
    ShowHint = options.showHints;
    ApplyVisibility();
    const int run = options.runAtStart;
    if (run >= 0 && run < config::kRunOnlyToolbar) {
        RunSet(run + 1);
    } else if (run == config::kRunOnlyToolbar && chkMinApplications->Checked()) {
        desktop::MinimizeAllWindows(svc.os.windows);
    }
    svc.host.StartActionsDone();
}

void TfrmMain::ApplyVisibility() {
    // The window appears once, at the height of its start mode, with the windows of what it shows.
    WindowHold hold(*this);
    if (rbtnStartCollapsed->Checked()) {
        TrayIcon->VisibleTaskBar = true;
        Show();
        doCollapse();
    } else if (rbtnStartExpanded->Checked()) {
        TrayIcon->VisibleTaskBar = true;
        Show();
        doExpand();
    } else if (rbtnStartInTray->Checked()) {
        TrayIcon->VisibleTaskBar = false;
        Hide();
        svc.app.ShowApplicationWindow(false);
    }
    TrayIcon->OptionsChanged();
}

void TfrmMain::frmstorConfigurationAfterRestorePlacement() {
    svc.host.ToolbarSettingsRead();
    SetStyle(chkStayOnTop->Checked() ? ui::FormStyle::StayOnTop : ui::FormStyle::Normal);
}

}  // namespace zl
