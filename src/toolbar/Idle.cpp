// What happens when the pointer has left the toolbar: after the configured seconds it turns
// translucent, the tab rule picks its page, and it collapses when auto-collapse is on. The pointer back
// over it makes it opaque at once. The idle timer runs only while the toolbar can be seen.
#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/WindowUtils.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::ApplicationEventsIdle(bool& Done) {
    Done = true;
    if (svc.Starting) return;
    auto& wm = svc.os.windows;
    if (desktop::IsCursorInClientArea(wm, Handle())) {
        tAppIdle->SetEnabled(false);
        SetAlphaBlendValue(255);
        return;
    }
    // The interval follows the configured seconds (the dialog sets it whenever they change).
    if (desktop::IsFormExposed(wm, *this)) tAppIdle->SetEnabled(true);
    HeadClickCollapsed = false;
}

void TfrmMain::tAppIdleTimer() {
    if (!Visible()) return;
    tAppIdle->SetEnabled(false);
    const config::Options& options = svc.options;
    const bool dialog = DialogShowing();
    const bool about = AboutShowing();
    // Without the dialog the toolbar keeps the opacity it has.
    if (!dialog && !about && svc.frmAdvSettings) SetAlphaBlendValue(255 - options.transparency);
    if (!dialog) SetMainTabIndex();
    if (options.autoCollapse && !dialog && !about &&
        !desktop::IsCursorInClientArea(svc.os.windows, Handle()))
        doCollapse();
}

}  // namespace zl
