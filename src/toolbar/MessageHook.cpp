// The application's message hook. While the toolbar can be seen, Alt+F4 closes none of the program's
// windows. The hook asks the system nothing for any other message: the desktop state follows the
// events that can change it (see DesktopElements::DesktopMayHaveChanged), not the traffic in the
// program's queue.
#include "desktop/WindowUtils.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::ApplicationEventsMessage(const ui::Message& Msg, bool& Handled) {
    if (Msg.msg != ui::kWmSysKeyDown || Msg.wParam != ui::kVkF4) return;
    if (!Visible() && PopupMenu->Tag != 1) return;
    if (!desktop::IsFormExposed(svc.os.windows, *this)) return;
    Handled = true;
}

}  // namespace zl
