// Opening and closing the dialog: the snapshot taken when it shows, change tracking, Save (sections
// into the document and the file), Cancel (back to the snapshot), the close that gives the toolbar its
// own state back, and the pointer placement the other windows use.
#include <string>

#include "advsettings/AdvSettingsForm.h"
#include "config/AppXMLFileStorage.h"
#include "firstrun/AboutForm.h"
#include "skin/SkinManager.h"

namespace zl {

void TfrmAdvSettings::WireEvents() {
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
    OnDeactivate = [this] { FormDeactivate(); };

    btnSave->OnClick = [this] { btnSaveClick(); };
    btnCancel->OnClick = [this] { btnCancelClick(); };
    btnHelp->OnClick = [this] { btnHelpClick(); };
    btnExpand->OnClick = [this] { btnExpandClick(); };
    btnCollapse->OnClick = [this] { btnCollapseClick(); };
    treeAdvConfig->OnChange = [this] { treeAdvConfigChange(); };
    treeAdvConfig->OnClick = [this] { treeAdvConfigClick(); };
    treeAdvConfig->OnDblClick = [this] { treeAdvConfigDblClick(); };

    // The language list's selection changes from code and from the storages too, where no OnChange
    // comes.
    languagePage->List().OnIndexChanged = [this] { UpdateOptions(); };
    WireHotkeys();
}

void TfrmAdvSettings::MarkChanged(int /*count*/) {
    if (!nonetchanged) return;
    btnSave->SetEnabled(true);
}

void TfrmAdvSettings::FormShow() {
    nonetchanged = false;
    Cancelling = false;
    SavedLanguageIndex = languagePage->List().ItemIndex();
    setsPage->SetUpOpenDialog();
    setsPage->ShowSelectedSet();
    hotkeyBindings->ShowLamps();
    SetAlphaBlendValue(255);

    // What Cancel goes back to: the three sections as they are now, in the document (not the file).
    frmstorGeneral->SaveFormPlacement();
    frmstorSets->SaveFormPlacement();
    frmstorSkin->SaveFormPlacement();

    skinStylePage->RefreshOnShow();

    setsPage->ShowPathEnds();
    ClearFocus();
    nonetchanged = true;
    setsPage->SyncSetBtns();
    FocusControl(treeAdvConfig);
}

void TfrmAdvSettings::btnSaveClick() {
    // Loading the shown set again leaves its values as they are.
    setsPage->ShowSelectedSet();

    hotkeyBindings->ForgetRefusals();
    hotkeyBindings->RegisterAll();

    frmstorGeneral->SaveFormPlacement();
    frmstorSets->SaveFormPlacement();
    frmstorSkin->SaveFormPlacement();
    // A failed write is reported by the storage's error handler; the settings stay in effect and the
    // dialog closes all the same.
    svc.settingsFile.Flush();

    svc.Skins.Repaint();
    nonetchanged = false;
    btnSave->SetEnabled(false);
    Close();
}

void TfrmAdvSettings::btnCancelClick() {
    if (btnSave->Enabled() &&
        svc.Message(platform::kNoWindow, svc.Tr("Do you want to discard the changes?"),
                     svc.Tr("Cancel zephLoom Configuration"),
                     platform::kMbIconQuestion | platform::kMbOkCancel) != platform::MsgResult::Ok)
        return;

    Cancelling = true;
    Hide();
    nonetchanged = false;
    btnSave->SetEnabled(false);

    // Lamps of the hotkeys that a save reported: red while a refusal is on record.
    hotkeyBindings->ShowRecordedRefusals();

    // Back to the snapshot of the last show; the sets section's after-load work rebuilds the menu.
    frmstorGeneral->RestoreFormPlacement();
    volumePage->FollowList();
    frmstorSets->RestoreFormPlacement();
    setsPage->ShowSelectedSet();
    frmstorSkin->RestoreFormPlacement();
    // The bindings follow the restored fields, so that what the dialog shows is what is registered.
    hotkeyBindings->RealignWithFields();

    // Every place that shows a set name follows the restored names.
    if (auto* tabs = FindAs<ui::TabControl>("tabctrlSets")) {
        for (int i = 0; i < 5 && i < static_cast<int>(tabs->Tabs().size()); ++i)
            tabs->SetTabText(i, SetNameCaption(i));
    }
    RefreshSetNodes();
    setsPage->SyncSetBtns();

    // The skin and the language the configuration began with.
    const std::string& startSkin = svc.toolbar.SkinAtConfigurationStart();
    if (!startSkin.empty() && startSkin != svc.Skins.SkinName()) svc.Skins.SetSkin(startSkin);
    svc.Skins.Repaint();
    if (auto& languages = languagePage->List(); languages.ItemIndex() != SavedLanguageIndex) {
        languages.SetItemIndex(SavedLanguageIndex);
        if (languages.OnSelect) languages.OnSelect();
    }
    skinStylePage->Refresh();

    Close();
}

void TfrmAdvSettings::FormCloseQuery(bool& CanClose) {
    generalPage->ShowRestartOption(false);
    // The toolbar leaves its configuration mode: hints, tab, head row, pointer, stay-on-top.
    svc.toolbar.ConfigurationEnded();
    btnSave->SetEnabled(false);
    CanClose = true;
}

void TfrmAdvSettings::FormClose() {
    // As the storages do whenever their window may close: the sections as they are now go into the
    // document (not the file).
    frmstorGeneral->SaveFormPlacement();
    frmstorSets->SaveFormPlacement();
    frmstorSkin->SaveFormPlacement();
}

void TfrmAdvSettings::FormDeactivate() { ClearFocus(); }

void TfrmAdvSettings::btnHelpClick() {
    // The help page is the about window's; its Help button knows where it lives.
    if (!svc.frmAbout) return;
    if (auto* help = svc.frmAbout->FindAs<ui::Button>("btnHelp"); help && help->OnClick) help->OnClick();
}

// The pointer goes where the user is to act next, and the application comes to the front with that
// window taking the keys.
void TfrmAdvSettings::PointCursorAt(int target) {
    platform::Point at;
    switch (target) {
        case 0: at = svc.toolbar.BringHeadForward(); break;
        case 2: {
            // The Active box of the sets page, whose left the page decides.
            const auto* active = FindAs<ui::Control>("chkSetxActive");
            if (!active) return;
            BringToForeground();
            at = {Left() + treeAdvConfig->Width() + active->Left() + 20, Top() + 110};
            break;
        }
        case 3:
            if (!svc.frmAbout) return;
            svc.frmAbout->BringToForeground();
            // A point of the box's design, scaled as the box is: it stays inside the box on any screen.
            at = {svc.frmAbout->Left() + svc.frmAbout->Scaled(360), svc.frmAbout->Top() + svc.frmAbout->Scaled(210)};
            break;
        default:
            return;
    }
    svc.os.windows.SetCursorPos(at);
}

}  // namespace zl
