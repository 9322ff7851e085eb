// The gadgets element of the toolbar window: the state is set first, then the gadget host is stopped or
// started, whatever comes of it.
#include "app/DesktopState.h"
#include "app/Program.h"
#include "desktop/Desktop.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::doGadgets(TzlActionType ActionType) {
    // Without a sidebar program there is nothing to hide or show.
    if (!prog.SidebarExists && !prog.DSidebarExists) return;
    ElementOperationFrame frame(*this, btnGadgets, true);
    const bool hide = ActionType == zlacHide || (ActionType == zlacToggle && STATE_GADGETS == 1);
    STATE_GADGETS = hide ? 0 : 1;
    desktop::SetGadgetsVisible(prog.os, prog.app.host().ApplicationWindow(), SidebarsOf(prog), !hide);
    frame.Finish();
}

}  // namespace zl
