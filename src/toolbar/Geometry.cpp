// The toolbar's two heights and where the window sits. The collapsed strip keeps its own top (HeadTop);
// the expanded window moves up when its body would reach below the primary screen, and collapsing
// afterwards brings the strip back to where it was. The window's own width and heights are screen
// pixels, never scaled.
#include <algorithm>

#include "advsettings/AdvSettingsForm.h"
#include "firstrun/AboutForm.h"
#include "toolbar/Layout.h"
#include "toolbar/MainForm.h"

namespace zl {

bool TfrmMain::DialogShowing() const { return svc.frmAdvSettings && svc.frmAdvSettings->Visible(); }

bool TfrmMain::AboutShowing() const { return svc.frmAbout && svc.frmAbout->Visible(); }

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
    const int screenHeight = svc.os.system.ScreenHeight();
    if (top + kExpandedHeight > screenHeight) top = screenHeight - kExpandedHeight;
    SetBounds(Left(), top, kWidth, kExpandedHeight);
    Repaint();
    Collapsed = false;
    ClearFocus();
}

void FitLayoutToWindow(TfrmMain& f) {
    constexpr int W = TfrmMain::kWidth, H = TfrmMain::kExpandedHeight, strip = TfrmMain::kCollapsedHeight;
    f.pnlMain->SetBounds(0, 0, W, H);

    ui::Button* head[] = {f.btnPopupMenu, f.btnHead, f.btnRestoreOriginalSettings,
                          f.btnKiosk,     f.btnAutoControl, f.btnTray};
    int left = W, right = 0;
    for (auto* b : head) {
        left = std::min(left, b->Left());
        right = std::max(right, b->Left() + b->Width());
    }
    const int headShift = std::max(0, ((W - right) - left) / 2);
    for (auto* b : head) b->SetBounds(b->Left() + headShift, (strip - b->Height()) / 2, b->Width(), b->Height());

    f.pctrlMain->SetBounds(0, strip, W, H - strip);
    int top = f.pctrlMain->Top() + 2 * f.pctrlMain->TabWidth + 5;
    for (auto* b : {f.btnConfigSets, f.btnHelp, f.btnInfo, f.btnShutdown}) {
        b->SetTop(top);
        top += b->Height();
    }

    for (ui::TabSheet* page : f.pctrlMain->Pages()) {
        const auto controls = f.ChildrenOf(page);
        if (controls.empty()) continue;
        int l = W, r = 0;
        for (auto* c : controls) {
            l = std::min(l, c->Left());
            r = std::max(r, c->Left() + c->Width());
        }
        // The page takes the page control's width less its tabs and edge.
        const int pageWidth = f.pctrlMain->Width() - page->Left() - 2;
        const int shift = std::max(0, ((pageWidth - r) - l) / 2);
        for (auto* c : controls) c->SetLeft(c->Left() + shift);
    }
}

void TfrmMain::CentreOnScreen() {
    const int left = (svc.os.system.ScreenWidth() - Width()) / 2;
    const int top = (svc.os.system.ScreenHeight() - Height()) / 2;
    SetBounds(left, top, Width(), Height());
    HeadTop = top;
}

}  // namespace zl
