// The gadgets element: the state is set first, then the gadget host is stopped or started, whatever
// comes of it.
#include "desktop/DesktopElements.h"
#include "ui/Application.h"

namespace zl::desktop {

void DesktopElements::doGadgets(TzlActionType ActionType) {
    // Without a sidebar program there is nothing to hide or show.
    if (!HasGadgetHost()) return;
    Operation operation(*this, Element::Gadgets, true);
    const bool hide = ActionType == zlacHide || (ActionType == zlacToggle && STATE_GADGETS == 1);
    STATE_GADGETS = hide ? 0 : 1;
    SetGadgetsVisible(os_, app_.host().ApplicationWindow(), sidebars, !hide);
    operation.Done();
}

}  // namespace zl::desktop
