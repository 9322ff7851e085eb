// Collapsed and expanded geometry of the toolbar and the rule that picks its tab.
#include "app/Program.h"
#include "config/AdvSettingsForm.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::doCollapse() {
    // Never collapse under the user's pointer in the open menu or while the dialog is open.
    if (PopupMenu->IsOpen() || (prog.frmAdvSettings && prog.frmAdvSettings->Visible())) return;
    SetBounds(Left(), HeadTop, kWidth, kCollapsedHeight);
    Collapsed = true;
}

void TfrmMain::doExpand() {
    SetAlphaBlendValue(255);
    if (!(prog.frmAdvSettings && prog.frmAdvSettings->Visible())) SetMainTabIndex();
    HeadTop = Top();
    int top = Top();
    const int screenHeight = prog.os.system.ScreenHeight();
    if (top + kExpandedHeight > screenHeight) top = screenHeight - kExpandedHeight;
    SetBounds(Left(), top, kWidth, kExpandedHeight);
    Repaint();
    Collapsed = false;
    ClearFocus();
}

void TfrmMain::SetMainTabIndex() {
    if (!Visible()) return;
    int tab = 0;
    switch (prog.frmAdvSettings ? prog.frmAdvSettings->cmbStartWithTab->ItemIndex() : 3) {
        case 0: tab = 0; break;
        case 1: tab = 1; break;
        case 2: tab = LastSelectedTab; break;
        case 3: {
            tab = 0;
            for (int i = 0; i < 5; ++i)
                if (prog.frmAdvSettings && prog.frmAdvSettings->IsSetActive(i)) tab = 1;
            break;
        }
        default: return;
    }
    pctrlMain->SetActivePageIndex(tab);
}

}  // namespace zl
