// The head button: a short click (released within 200 ms) collapses or expands the toolbar, a press
// and drag moves it with the system's move loop. A click that collapsed the toolbar keeps mouse-over
// from opening it again until the pointer has left it. The head row's other buttons open a collapsed
// toolbar when the pointer comes onto them, if mouse-over control is on.
#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/WindowUtils.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

void TfrmMain::btnHeadMouseDown(const ui::MouseArgs& Args) {
    headPressAt_ = {Args.x, Args.y};
    // No hint may show while the window is dragged.
    btnHead->SetHint("");
    tBtnHead->SetEnabled(true);
}

void TfrmMain::btnHeadMouseMove(const ui::MouseArgs& Args) {
    // Only a pointer that moved while the button is held drags; the system may report a "move" to where
    // the pointer already is (when windows change under it), and that must not start the move loop.
    if (!Args.leftDown || (Args.x == headPressAt_.x && Args.y == headPressAt_.y)) return;
    HeadTop = Top();
    svc.app.SetScreenCursor(ui::Cursor::Drag);
    tBtnHead->SetEnabled(true);
    // Returns when the user lets go; the button saw no release then, so it gets one.
    svc.os.windows.SystemMove(Handle());
    ui::MouseArgs up;
    up.button = ui::MouseButton::Left;
    btnHead->UserMouseUp(up);
    ClearFocus();
}

void TfrmMain::btnHeadMouseUp(const ui::MouseArgs&) {
    HeadTop = Top();
    // A press or drag of 200 ms or more was a move, not a click.
    if (!tBtnHead->Enabled()) return;
    tBtnHead->SetEnabled(false);
    ClearFocus();
    if (Collapsed) {
        doExpand();
    } else {
        doCollapse();
        // Set only when it did collapse (the open menu or the dialog refuse it).
        HeadClickCollapsed = Collapsed;
    }
}

void TfrmMain::tBtnHeadTimer() { tBtnHead->SetEnabled(false); }

void TfrmMain::btnHeadMouseLeave() { svc.app.SetScreenCursor(ui::Cursor::Default); }

void TfrmMain::pnlMainMouseEnter() {
    btnHead->SetHint(svc.Tr("Click short to Expand/Collapse zephLoom or click, hold and drag to move it."));
}

void TfrmMain::HeadRowMouseEnter() {
    if (!svc.frmAdvSettings || !svc.options.mouseControl) return;
    if (!desktop::IsCursorInClientArea(svc.os.windows, Handle())) return;
    if (HeadClickCollapsed || !Collapsed) return;
    doExpand();
}

void TfrmMain::btnAutoControlClick() {
    // The setting is the dialog's to change: its check box's click handler switches the option and the
    // button's picture and state.
    if (auto* adv = svc.frmAdvSettings.get()) adv->generalPage->SetMouseControl(!svc.options.mouseControl);
    ClearFocus();
}

}  // namespace zl
