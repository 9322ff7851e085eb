// Loading a set into the sets page, the set names on every surface that shows them, the name and
// Active fields, and which wallpaper controls apply.
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "sets/SetValues.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

constexpr int kZephLoomOnly = config::kRunOnlyToolbar;

bool Flag(const config::FormStorage& s, const char* stem, int i) { return sets::SetInt(s, stem, i) != 0; }

}  // namespace

void TfrmAdvSettings::tabctrlSetsChange() {
    // The program fills the fields: their handlers write back what was just read and mark nothing.
    // Tracking comes back as it was, so a load while the dialog is hidden (applying a set, Cancel)
    // leaves no edit behind for the next opening.
    const bool tracking = nonetchanged;
    nonetchanged = false;
    const auto& s = *frmstorSets;
    CurrentSet = tabctrlSets->TabIndex() < 0 ? 0 : tabctrlSets->TabIndex();
    const int i = CurrentSet;
    compAppHk = FindComponent(sets::Numbered("hkSet", i + 1));

    edtSetxName->SetText(sets::SetString(s, "btnNameSet", i));
    chkSetxActive->SetChecked(Flag(s, "chkActivateSet", i));
    edtSetxhk->SetHotKey(static_cast<int>(sets::SetInt(s, "hkHotkeySet", i)));
    bool hotkeyActive = false;
    if (compAppHk) {
        if (auto active = compAppHk->GetProperty("Active")) hotkeyActive = ui::AsBool(*active);
    }
    ledSetxHk->SetGreen(hotkeyActive);

    edtSetxFile->SetText(sets::SetString(s, "edtFilenameSet", i));
    edtSetxApp->SetText(sets::SetString(s, "edtAppnameSet", i));
    edtSetxWallpaper->SetText(sets::SetString(s, "edtWallpaperSet", i));
    cmbWallpaperOrientation->SetItemIndex(static_cast<int>(sets::SetInt(s, "cmbWallpaperOrientationSet", i)));

    chkSetxDisableWallpaper->SetChecked(Flag(s, "chkDisableWallpSet", i));
    SyncWallpaperControls();
    colselSetxDesktop->SetColorValue(static_cast<platform::Color>(sets::SetInt(s, "colselDesktopSet", i)));

    chkSetxHideIcons->SetChecked(Flag(s, "chkHideIconsSet", i));
    chkSetxHideGadgets->SetChecked(Flag(s, "chkHideGadgetsSet", i));
    chkSetxHideTaskbar->SetChecked(Flag(s, "chkHideTaskbarSet", i));
    chkSetxMinApplications->SetChecked(Flag(s, "chkMinimizeAppsSet", i));

    const int node = treeAdvConfig->Selected();
    if (Visible() && node >= kFirstSetNode && node < kFirstSetNode + 5 && tabctrlSets->Showing())
        treeAdvConfig->SetSelected(kFirstSetNode + CurrentSet);

    ShowPathEnds();
    nonetchanged = tracking;
    SyncSetBtns();
}

void TfrmAdvSettings::SyncSetBtns() {
    auto& s = *frmstorSets;
    for (int i = 0; i < 5; ++i) {
        if (sets::IsUnnamed(sets::SetString(s, "btnNameSet", i))) {
            tabctrlSets->SetTabText(i, sets::Numbered("Set ", i + 1));
            sets::PutSetString(s, "btnNameSet", i, sets::kUnnamed);
        }
        prog.frmMain->btnSet[i]->SetCaption(sets::SetString(s, "btnNameSet", i));
    }
}

void TfrmAdvSettings::ShowPathEnds() {
    for (ui::Edit* e : {edtSetxFile, edtSetxApp, edtSetxWallpaper}) {
        e->RightAligned = true;
        e->CaretToEnd();
    }
}

void TfrmAdvSettings::SyncWallpaperControls() {
    const bool disabled = chkSetxDisableWallpaper->Checked();
    const bool hasWallpaper = !edtSetxWallpaper->Text().empty();
    const int orientation = cmbWallpaperOrientation->ItemIndex();
    // The colour shows around a centred or fitted picture, and instead of a disabled wallpaper.
    const bool colour = disabled || (hasWallpaper && (orientation == 0 || orientation == 4));
    lblSetxDeskBGcolor->SetEnabled(colour);
    colselSetxDesktop->SetEnabled(colour);
    edtSetxWallpaper->SetEnabled(!disabled);
    btnSetxWallpaperOpen->SetEnabled(!disabled);
    btnSetxWallpClear->SetEnabled(!disabled && hasWallpaper);
    cmbWallpaperOrientation->SetEnabled(!disabled && hasWallpaper);
    pnlArrowDisbl2Col->SetVisible(disabled);
    pnlArrowWp2Ori->SetVisible(!disabled && hasWallpaper);
    pnlArrowOri2Col->SetVisible(!disabled && hasWallpaper && (orientation == 0 || orientation == 4));
}

void TfrmAdvSettings::edtSetxNameChange() {
    MarkChanged(1);
    const int tab = tabctrlSets->TabIndex() < 0 ? CurrentSet : tabctrlSets->TabIndex();
    const std::string& text = edtSetxName->Text();
    prog.frmMain->btnSet[tab]->SetCaption(text);
    sets::PutSetString(*frmstorSets, "btnNameSet", tab, text);
    tabctrlSets->SetTabText(tab, text);
    auto& nodes = treeAdvConfig->Nodes();
    nodes[static_cast<std::size_t>(kFirstSetNode + tab)].Text = sets::Numbered("Set", tab + 1) + ": " + text;
    treeAdvConfig->NodesChanged();
}

void TfrmAdvSettings::edtSetxNameExit() {
    if (sets::IsUnnamed(edtSetxName->Text())) {
        edtSetxName->SetText(sets::kUnnamed);
        tabctrlSets->SetTabText(CurrentSet, sets::Numbered("Set ", CurrentSet + 1));
    }
    prog.frmMain->GenerateSetsPupMenu();
}

void TfrmAdvSettings::chkSetxActiveClick() {
    MarkChanged(1);
    const int tab = tabctrlSets->TabIndex() < 0 ? CurrentSet : tabctrlSets->TabIndex();
    // Only the user's unchecking asks; loading a set into the page never does.
    if (!chkSetxActive->Checked() && nonetchanged && cmbRunAtStartup->ItemIndex() == tab) {
        prog.frmMain->SetAlphaBlendValue(255);
        const std::string text = sets::Numbered("Set ", cmbRunAtStartup->ItemIndex() + 1) + " (" +
                                 SetTabCaption(tab) + ") " +
                                 prog.Tr(" is Activated at the start of zephLoom. Do you want to deactivate it?");
        if (prog.Message(Handle(), text, prog.Tr("Set Autostart"), platform::kMbIconQuestion | platform::kMbYesNo) !=
            platform::MsgResult::Yes) {
            chkSetxActive->SetChecked(true);
            return;
        }
        cmbRunAtStartup->SetItemIndex(kZephLoomOnly);
    }
    sets::PutSetInt(*frmstorSets, "chkActivateSet", tab, chkSetxActive->Checked() ? 1 : 0);
    prog.frmMain->GenerateSetsPupMenu();
}

}  // namespace zl
