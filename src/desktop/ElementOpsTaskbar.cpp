// The taskbar element of the toolbar window. The action is applied even when the taskbar already is as
// asked; a toggle follows STATE_TASKBAR, not the window's visibility.
#include "app/DesktopState.h"
#include "app/Program.h"
#include "app/Recovery.h"
#include "config/AdvSettingsForm.h"
#include "desktop/Desktop.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::doTaskbar(TzlActionType ActionType) {
    ElementOperationFrame frame(*this, btnTaskbar, true);
    const bool hide = ActionType == zlacHide || (ActionType == zlacToggle && STATE_TASKBAR == 1);
    if (hide) NoteDesktopChange(recovery::kTaskbar);
    desktop::SetTaskbarHidden(prog.os, hide);
    STATE_TASKBAR = hide ? 0 : 1;
    // Without a taskbar the tray icon is hard to reach: the commands that leave only the tray icon are
    // off, and the toolbar comes into view.
    mnuToggleZephLoom->Enabled = !hide;
    btnTray->SetEnabled(!hide);
    if (hide) EnsureToolbarShown();
    frame.Finish();
}

void TfrmMain::EnsureToolbarShown() {
    if (prog.frmAdvSettings && prog.frmAdvSettings->chkNoForceShowzephLoom->Checked()) return;
    if (Visible()) return;
    Show();
    doCollapse();
}

}  // namespace zl
