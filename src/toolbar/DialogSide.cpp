// The toolbar's side of the advanced dialog: what the dialog asks of the toolbar, and what the toolbar
// asks of the dialog's hotkey bindings. The toolbar reaches the dialog through the program's pointer,
// not a dialog it was given: a new copy's start takes the dialog down, and the toolbar must then find
// none rather than call into it.
#include <cmath>
#include <cstdint>

#include "advsettings/AdvSettingsForm.h"
#include "sets/OpenDialog.h"
#include "toolbar/ElementsView.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmMain::ConnectDialog(TfrmAdvSettings& dialog) {
    dialog.OnSetsLoaded = [this] { GenerateSetsPupMenu(); };
    Make<sets::TOpenDialog>(sets::kOpenDialogName, svc.os.shell);
}

ui::Form& TfrmMain::ToolbarForm() { return *this; }

void TfrmMain::DisableGadgets() {
    btnGadgets->SetEnabled(false);
    pupGadgets->Enabled = false;
}

void TfrmMain::ShowGadgetsOff() {
    btnGadgets->SetImageIndex(kGlyphElementOff);
    pupGadgets->ImageIndex = kGlyphElementOff;
}

void TfrmMain::ShowPage(int page) { pctrlMain->SetActivePageIndex(page); }

void TfrmMain::SetToolbarAlpha(int alpha) { SetAlphaBlendValue(alpha); }

void TfrmMain::SetAutoCollapseSeconds(int seconds) {
    tAppIdle->SetInterval(static_cast<std::uint32_t>(seconds) * 1000u);
}

void TfrmMain::ShowMouseControl(bool on) {
    // The button's tag and its pictures move one place.
    const int tag = on ? 1 : 0;
    if (btnAutoControl->Tag == tag) return;
    btnAutoControl->Tag = tag;
    const int step = on ? 1 : -1;
    btnAutoControl->SetImageIndex(btnAutoControl->ImageIndex() + step);
    if (btnAutoControl->HotImageIndex() >= 0) btnAutoControl->SetHotImageIndex(btnAutoControl->HotImageIndex() + step);
    Repaint();
}

void TfrmMain::SetShowHints(bool on) { ShowHint = on; }

void TfrmMain::RefreshShortcutTexts() {
    if (const auto& dialog = svc.frmAdvSettings) ShowShortcutTexts(dialog->hotkeyBindings->Texts());
}

void TfrmMain::DestroyHotKeyBindings() {
    if (const auto& dialog = svc.frmAdvSettings) dialog->hotkeyBindings->DestroyAll();
}

const std::string& TfrmMain::SkinAtConfigurationStart() const { return SavedSkinName; }

void TfrmMain::ConfigurationEnded() {
    EndConfigMode();
    btnKiosk->SetEnabled(true);
}

platform::Point TfrmMain::BringHeadForward() {
    BringToForeground();
    return {Left() + static_cast<int>(std::lround(Width() / 3.0)), Top() + btnHead->Height()};
}

void TfrmMain::ShowSetName(int set, const std::string& name) { btnSet[set]->SetCaption(name); }

void TfrmMain::SetsMenuChanged() { GenerateSetsPupMenu(); }

void TfrmMain::RunCleanDesktop() { btnCleanDesktopMouseUp(); }

void TfrmMain::ToggleToolbar() { mnuToggleZephLoomClick(); }

void TfrmMain::RestoreDesktop() { RestoreInitialSettings(); }

void TfrmMain::ClickSetButton(int set) {
    ui::Button* button = btnSet[set - 1];
    if (button && button->OnClick) button->OnClick();
}

}  // namespace zl
