// The configuration mode: while the advanced dialog is open the toolbar stays expanded, opaque and on
// top beside it, with the head row locked (no tray, no toggling, no drag, no restore), and comes back
// as it was when the dialog closes. Also the commands that open the dialog.
#include "advsettings/AdvSettingsForm.h"
#include "platform/Platform.h"
#include "skin/SkinManager.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

constexpr int kConfigPage = 2;
constexpr int kSetsTab = 1;
constexpr int kFirstSetNode = 4;
constexpr int kDialogGap = 3;

// Hides a hint that may be showing over a form (switching its hints off and on again does that).
void HideShowingHint(ui::Form& f) {
    const bool shown = f.ShowHint;
    f.ShowHint = false;
    f.NotifyFormChanged();
    f.ShowHint = shown;
    f.NotifyFormChanged();
}

}  // namespace

void TfrmMain::ShowConfig() {
    auto& adv = *svc.frmAdvSettings;
    SetAlphaBlendValue(255);
    SetStyle(ui::FormStyle::StayOnTop);

    // Beside the toolbar: to its right when the dialog fits there, else to its left; never below the
    // primary screen.
    const int screenWidth = svc.os.system.ScreenWidth();
    const int screenHeight = svc.os.system.ScreenHeight();
    int left = Left() + Width() + kDialogGap;
    if (left + adv.Width() >= screenWidth) left = Left() - kDialogGap - adv.Width();
    int top = Top();
    if (Top() + adv.Height() > screenHeight) top = screenHeight - adv.Height();
    adv.SetBounds(left, top, adv.Width(), adv.Height());

    // What the dialog's Cancel puts back, and the tray button's state to restore.
    SavedSkinName = svc.Skins.SkinName();
    SavedSkinIndex = -1;
    if (auto* skins = adv.FindComponent("SkinsListBox"))
        if (auto index = skins->GetProperty("ItemIndex")) SavedSkinIndex = static_cast<int>(ui::AsInt(*index));
    SavedTrayEnabled = btnTray->Enabled();

    btnTray->SetEnabled(false);
    mnuToggleZephLoom->Enabled = false;
    btnHead->SetEnabled(false);
    btnRestoreOriginalSettings->SetEnabled(false);

    adv.Show();
    // Opened from a hotkey, the tray or the menu, the dialog is what the user types into next.
    adv.BringToForeground();
    pctrlMain->SetActivePageIndex(kConfigPage);
}

void TfrmMain::EndConfigMode() {
    auto& adv = *svc.frmAdvSettings;
    RefreshShortcutTexts();
    SetMainTabIndex();
    btnTray->SetEnabled(SavedTrayEnabled);
    mnuToggleZephLoom->Enabled = SavedTrayEnabled;
    btnHead->SetEnabled(true);
    btnRestoreOriginalSettings->SetEnabled(true);
    PointCursorAtHead();
    adv.SetAlphaBlendValue(255);
    HideShowingHint(*this);
    HideShowingHint(adv);
    ApplyStayOnTop();
    HideApplicationWindow();
}

void TfrmMain::btnAdvSettingsClick() {
    auto& adv = *svc.frmAdvSettings;
    // Shift held: the hidden relaunch option comes into view.
    if (svc.os.windows.IsKeyDown(platform::kVkShift)) adv.generalPage->ShowRestartOption(true);
    if (adv.Visible()) {
        adv.BringToForeground();
        return;
    }
    adv.pctrlAdvConfig->SetActivePageIndex(0);
    if (auto* sets = adv.FindAs<ui::TabControl>("tabctrlSets")) sets->SetTabIndex(0);
    pctrlMain->SetActivePageIndex(kConfigPage);
    ShowConfig();
    adv.treeAdvConfig->SetSelected(0);
    if (Collapsed) doExpand();
    ClearFocus();
}

void TfrmMain::btnConfigSetsClick() {
    // The first click shows the small configuration page, the second opens the dialog.
    if (DialogShowing()) {
        svc.frmAdvSettings->BringToForeground();
        pctrlMain->SetActivePageIndex(kConfigPage);
    } else if (pctrlMain->ActivePageIndex() == kConfigPage) {
        btnAdvSettingsClick();
    } else {
        pctrlMain->SetActivePageIndex(kConfigPage);
    }
    ClearFocus();
}

void TfrmMain::ConfigurationClick() {
    Show();
    BringToFront();
    btnAdvSettingsClick();
    doExpand();
}

void TfrmMain::mnuConfigSetsClick() {
    Show();
    BringToFront();
    doExpand();
    btnAdvSettingsClick();
    svc.frmAdvSettings->treeAdvConfig->SetSelected(kFirstSetNode);
    pctrlMain->SetActivePageIndex(kSetsTab);
}

}  // namespace zl
