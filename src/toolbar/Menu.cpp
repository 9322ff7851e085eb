// The popup menu, opened from the toolbar's menu button or from the notification-area icon. While it is
// open the toolbar neither collapses nor fades, and its element pictures show the desktop as it is now.
#include "desktop/DesktopElements.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::PopupMenuPopup() {
    tAppIdle->SetEnabled(false);
    PopupMenu->Tag = 1;
    svc.elements.RefreshDesktopState();
}

void TfrmMain::PopupMenuClose() {
    PopupMenu->Tag = 0;
    // Opened from the tray, the state refresh may have set the restore button blinking; there is
    // nothing to blink while the toolbar is hidden.
    if (!Visible()) tBlinkRestorebtn->SetEnabled(false);
}

void TfrmMain::btnPopupMenuMouseUp() { PopupMenu->Popup(svc.os.windows.CursorPos()); }

}  // namespace zl
