// The toolbar's own commands: Clean Desktop, minimise all, the about box and help, autostart and
// "Exit Program". Each button command ends by taking the focus from every control, so no button keeps
// a focus frame.
#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"
#include "toolbar/ElementsView.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

namespace {
constexpr int kDimmedDialogAlpha = 100;
}  // namespace

void TfrmMain::btnCleanDesktopMouseUp() {
    const config::CleanDesktopOptions& options = svc.options.cleanDesktop;
    // Busy while it works; the button and the cursor come back also when an operation fails, so a
    // failure never leaves the command unusable.
    btnCleanDesktop->SetEnabled(false);
    svc.app.SetScreenCursor(ui::Cursor::HourGlass);
    struct Done {
        TfrmMain& f;
        ~Done() {
            f.svc.app.SetScreenCursor(ui::Cursor::Default);
            f.btnCleanDesktop->SetEnabled(true);
        }
    } done{*this};

    // Icons and gadgets stay as they are when their option is off; background and taskbar are shown.
    auto& elements = svc.elements;
    if (options.hideIcons) elements.doIcons(zlacHide);
    if (options.hideGadgets) elements.doGadgets(zlacHide);
    if (options.minimizeAll) desktop::MinimizeAllWindows(svc.os.windows);
    elements.doBackground(options.hideWallpaper ? zlacHide : zlacShow);
    elements.doTaskbar(options.hideTaskbar ? zlacHide : zlacShow);
    RepaintSkinnedForms(svc);
    ClearFocus();
}

void TfrmMain::btnMinimizeAllMouseUp() {
    desktop::MinimizeAllWindows(svc.os.windows);
    ClearFocus();
}

void TfrmMain::AboutZephloom1Click() {
    auto& about = *svc.frmAbout;
    auto* adv = svc.frmAdvSettings.get();
    about.SetBounds((svc.os.system.ScreenWidth() - about.Width()) / 2,
                    (svc.os.system.ScreenHeight() - about.Height()) / 2, about.Width(), about.Height());
    // An open dialog fades behind the about box while it shows.
    if (adv && adv->Visible()) adv->SetAlphaBlendValue(kDimmedDialogAlpha);
    ClearFocus();
    about.ShowModal();
    if (adv && adv->Visible()) adv->SetAlphaBlendValue(255);
}

void TfrmMain::btnInfoClick() {
    AboutZephloom1Click();
    ClearFocus();
    // The about box draws its outline when it paints.
    svc.frmAbout->Repaint();
}

void TfrmMain::btnHelpClick() {
    svc.frmAbout->btnHelpClick();
    ClearFocus();
}

void TfrmMain::Exit1Click() {
    // The close query runs the exit sequence.
    Close();
}

void TfrmMain::chkAutoStartClick() {
    // The about window's creation brings the entry in line with the stored state itself.
    if (svc.Starting) return;
    const bool on = chkAutoStart->Checked();
    desktop::SetAutostart(svc.os.registry, svc.os.processes, on);
    svc.frmAbout->frmstorAbout->SetStoredValue("Autostart", on);
}

}  // namespace zl
