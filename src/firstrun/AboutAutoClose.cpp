// The about box closes by itself after a while without the pointer over it.
#include "desktop/WindowUtils.h"
#include "firstrun/AboutForm.h"

namespace zl {

void TfrmAbout::tCloseTimer() {
    if (desktop::IsCursorInClientArea(svc_.os.windows, Handle())) CloseCounter = kCloseTicks;
    if (CloseCounter <= 0) {
        // The next showing starts in the about layout, not in the licence view.
        if (pnlEulaOnly->Visible()) btnBackClick();
        Close();
    } else {
        --CloseCounter;
    }
}

}  // namespace zl
