// The application's message hook: while the toolbar can be seen, every message taken from the queue
// refreshes the desktop state (so the element pictures and the restore button follow changes other
// programs make), and Alt+F4 closes none of the program's windows.
#include "app/Program.h"
#include "desktop/WindowUtils.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::ApplicationEventsMessage(const ui::Message& Msg, bool& Handled) {
    if (!desktop::IsFormExposed(prog.os.windows, *this)) return;
    if (!Visible() && PopupMenu->Tag != 1) return;
    RefreshDesktopState();
    if (Msg.msg == ui::kWmSysKeyDown && Msg.wParam == ui::kVkF4) Handled = true;
}

}  // namespace zl
