// The icons element: Fences' quick-hide when Fences is active, else Explorer's list view with the shell
// flag. The mechanism is chosen afresh at every call.
#include "desktop/DesktopElements.h"
#include "ui/Application.h"

namespace zl::desktop {

void DesktopElements::doIcons(TzlActionType ActionType) {
    Operation operation(*this, Element::Icons, false);
    auto& os = os_;
    // Hiding, showing and hiding the application's own window again lets the desktop take the
    // double click and the focus changes that follow.
    app_.ShowApplicationWindow(false);
    app_.ShowApplicationWindow(true);
    app_.ShowApplicationWindow(false);

    const bool fences = IsFencesActive(os.files, os.registry);
    // Fences' double click hides a taskbar at the top edge for a moment: a kill then would strand it.
    unsigned changes = ActionType == zlacShow ? 0u : kIconsHidden;
    if (fences && GetTaskbarEdge(os.windows, os.system) == kEdgeTop) changes |= kTaskbarHidden;
    if (changes != 0) NoteDesktopChange(changes);

    if (fences) {
        const int quickHide = ReadFencesQuickHide(os.registry);
        auto toggle = [&](int written, int state) {
            ToggleFencesQuickHide(os, app_);
            WriteFencesQuickHide(os.registry, written);
            STATE_ICONS = state;
        };
        switch (ActionType) {
            case zlacHide:
                if (quickHide == 0) toggle(1, 0);
                break;
            case zlacShow:
                if (quickHide == 1) toggle(0, 1);
                break;
            case zlacToggle:
                if (quickHide == 1) {
                    toggle(0, 1);
                } else {
                    toggle(1, 0);
                }
                break;
        }
    } else {
        const int flag = GetHideIconsFlag(os.desktop);
        auto set = [&](bool show) {
            SetDesktopIconsVisible(os, show);
            STATE_ICONS = show ? 1 : 0;
        };
        switch (ActionType) {
            case zlacHide:
                if (flag == 0) set(false);
                break;
            case zlacShow:
                if (flag == 1) set(true);
                break;
            case zlacToggle:
                set(flag == 1);
                break;
        }
    }
    operation.Done();
}

}  // namespace zl::desktop
