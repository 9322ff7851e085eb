// The toolbar's two heights and where the window sits. The collapsed strip keeps its own top (HeadTop);
// the expanded window moves up when its body would reach below the primary screen, and collapsing
// afterwards brings the strip back to where it was. The window's own width and heights are screen
// pixels, never scaled.
#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"

namespace zl {

bool TfrmMain::DialogShowing() const { return prog.frmAdvSettings && prog.frmAdvSettings->Visible(); }

bool TfrmMain::AboutShowing() const { return prog.frmAbout && prog.frmAbout->Visible(); }

void TfrmMain::doCollapse() {
    // Never collapse under the user's pointer in the open menu or while the dialog is open.
    if (PopupMenu->IsOpen() || DialogShowing()) return;
    SetBounds(Left(), HeadTop, kWidth, kCollapsedHeight);
    Collapsed = true;
}

void TfrmMain::doExpand() {
    SetAlphaBlendValue(255);
    if (!DialogShowing()) SetMainTabIndex();
    // The strip's top is what collapsing returns to; an expanded window may already stand moved up
    // from it, so only a window of another height gives its top.
    if (Height() != kExpandedHeight) HeadTop = Top();
    int top = Top();
    const int screenHeight = prog.os.system.ScreenHeight();
    if (top + kExpandedHeight > screenHeight) top = screenHeight - kExpandedHeight;
    SetBounds(Left(), top, kWidth, kExpandedHeight);
    Repaint();
    Collapsed = false;
    ClearFocus();
}

void TfrmMain::CentreOnScreen() {
    const int left = (prog.os.system.ScreenWidth() - Width()) / 2;
    const int top = (prog.os.system.ScreenHeight() - Height()) / 2;
    SetBounds(left, top, Width(), Height());
    HeadTop = top;
}

}  // namespace zl
