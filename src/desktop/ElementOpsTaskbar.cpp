// The taskbar element. The action is applied even when the taskbar already is as asked; a toggle
// follows STATE_TASKBAR, not the window's visibility.
#include "desktop/DesktopElements.h"

namespace zl::desktop {

void DesktopElements::doTaskbar(TzlActionType ActionType) {
    Operation operation(*this, Element::Taskbar, true);
    const bool hide = ActionType == zlacHide || (ActionType == zlacToggle && STATE_TASKBAR == 1);
    if (hide) NoteDesktopChange(kTaskbarHidden);
    SetTaskbarHidden(os_, hide);
    STATE_TASKBAR = hide ? 0 : 1;
    if (view_) view_->TaskbarSet(hide);
    operation.Done();
}

}  // namespace zl::desktop
