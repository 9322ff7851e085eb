// Showing and hiding the toolbar: the toggle command, the tray button, stay on top, and the rules for
// the application's own window, which carries a taskbar button only while the first-run wizard shows.
#include <cmath>

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "firstrun/AboutForm.h"
#include "skin/SkinManager.h"
#include "toolbar/Layout.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

void TfrmMain::HideApplicationWindow() {
    if (svc.app.ApplicationWindowVisible()) svc.app.ShowApplicationWindow(false);
}

void TfrmMain::FormShow() {
    if (!shownOnce_) {
        shownOnce_ = true;
        FitLayoutToWindow(*this);
        if (!frmstorConfiguration->PositionApplied()) CentreOnScreen();
        // Now that every window exists, their pictures follow the skin.
        ApplyIconRows(svc.Skins.SkinName());
    }
    svc.elements.DesktopStateShown();
    UpdateRestoreButton();
    SetMainTabIndex();
    HideApplicationWindow();
    ClearFocus();
}

void TfrmMain::FormHide() {
    // Nothing of the toolbar needs its timers while it cannot be seen.
    tBlinkRestorebtn->SetEnabled(false);
    tAppIdle->SetEnabled(false);
    svc.elements.DesktopStateHidden();
}

void TfrmMain::FormActivate() { HideApplicationWindow(); }

void TfrmMain::FormPaint() {
    const bool wizard = svc.frmAbout && svc.frmAbout->pnlInstProc && svc.frmAbout->pnlInstProc->Showing();
    if (wizard != svc.app.ApplicationWindowVisible()) svc.app.ShowApplicationWindow(wizard);
}

void TfrmMain::chkStayOnTopClick() { ApplyStayOnTop(); }

void TfrmMain::ApplyStayOnTop() {
    SetStyle(chkStayOnTop->Checked() ? ui::FormStyle::StayOnTop : ui::FormStyle::Normal);
}

void TfrmMain::PointCursorAtHead() {
    // The user asked for the toolbar (its hotkey, the tray, the dialog closing): it takes the keys too.
    BringToForeground();
    const int x = Left() + static_cast<int>(std::lround(Width() / 3.0));
    const int y = Top() + btnHead->Height();
    svc.os.windows.SetCursorPos({x, y});
}

void TfrmMain::mnuToggleZephLoomClick() {
    auto* adv = svc.frmAdvSettings.get();
    if (DialogShowing()) {
        // The dialog belongs beside the toolbar: bring both up, the dialog in front.
        SetStyle(ui::FormStyle::StayOnTop);
        Show();
        doExpand();
        BringToFront();
        adv->BringToForeground();
        return;
    }
    if (Visible()) {
        SetMainTabIndex();
        Hide();
        return;
    }
    Show();
    BringToFront();
    PointCursorAtHead();
    // With mouse-over control on, the pointer on the head opens the toolbar by itself.
    if (adv && !svc.options.mouseControl) doCollapse();
}

void TfrmMain::btnTrayMouseUp() {
    ClearFocus();
    Hide();
    SetMainTabIndex();
}

}  // namespace zl
