// The icons element of the toolbar window: Fences' quick-hide when Fences is active, else Explorer's
// list view with the shell flag. The mechanism is chosen afresh at every call.
#include "app/DesktopState.h"
#include "app/Program.h"
#include "app/Recovery.h"
#include "desktop/Desktop.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::doIcons(TzlActionType ActionType) {
    ElementOperationFrame frame(*this, btnIcons, false);
    auto& os = prog.os;
    // Hiding, showing and hiding the application's own window again lets the desktop take the
    // double click and the focus changes that follow.
    prog.app.ShowApplicationWindow(false);
    prog.app.ShowApplicationWindow(true);
    prog.app.ShowApplicationWindow(false);

    const bool fences = desktop::IsFencesActive(os.files, os.registry);
    // Fences' double click hides a taskbar at the top edge for a moment: a kill then would strand it.
    unsigned changes = ActionType == zlacShow ? 0u : recovery::kIcons;
    if (fences && desktop::GetTaskbarEdge(os.windows, os.system) == desktop::kEdgeTop) changes |= recovery::kTaskbar;
    if (changes != 0) NoteDesktopChange(changes);

    if (fences) {
        const int quickHide = desktop::ReadFencesQuickHide(os.registry);
        auto toggle = [&](int written, int state) {
            desktop::ToggleFencesQuickHide(os, prog.app);
            desktop::WriteFencesQuickHide(os.registry, written);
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
        const int flag = desktop::GetHideIconsFlag(os.desktop);
        auto set = [&](bool show) {
            desktop::SetDesktopIconsVisible(os, show);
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
    frame.Finish();
}

}  // namespace zl
