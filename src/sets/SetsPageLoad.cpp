// The sets section's values, loading a set into the sets page, the set names on every surface that
// shows them, the name and Active fields, and which wallpaper controls apply.
#include <string>

#include "config/FormStorage.h"
#include "sets/SetValues.h"
#include "sets/SetsPage.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::sets {

namespace {

// Any non-zero stored value counts as checked, so a stored 2 shows a ticked box just as 1 does.
bool Flag(const config::FormStorage& s, const char* stem, int i) { return SetInt(s, stem, i) != 0; }

}  // namespace

// Only the pointer is kept, so the section must outlive the page; AddStoredValues,
// ShowSelectedSet, SyncSetBtns and the change handlers dereference it unchecked and need this call
// first, while IsSetActive alone tolerates a null section.
void SetsPage::UseSection(config::FormStorage& section) { section_ = &section; }

void SetsPage::AddStoredValues() {
    // The system desktop colour is read once here and becomes the initial colour of all five sets.
    const platform::Color desktopColor = services_.desktop.SysColor(platform::kColorDesktop);
    struct Stem {
        const char* name;
        config::StoredContent initial;
    };
    const Stem stems[] = {
        {"btnNameSet", std::string("...")},         {"chkActivateSet", std::int64_t{0}},
        {"hkHotkeySet", std::int64_t{0}},           {"edtFilenameSet", std::string()},
        {"edtAppnameSet", std::string()},           {"edtWallpaperSet", std::string()},
        {"cmbWallpaperOrientationSet", std::int64_t{0}}, {"chkDisableWallpSet", std::int64_t{0}},
        {"colselDesktopSet", std::int64_t{desktopColor}}, {"chkHideIconsSet", std::int64_t{0}},
        {"chkHideGadgetsSet", std::int64_t{0}},     {"chkHideTaskbarSet", std::int64_t{0}},
        {"chkMinimizeAppsSet", std::int64_t{0}},
    };
    // Each of the thirteen stems is registered for sets 0 to 4 by appending the index, e.g.
    // "btnNameSet0" to "btnNameSet4", giving 65 values.
    for (const auto& stem : stems)
        for (int i = 0; i < 5; ++i) section_->AddStoredValue(stem.name + std::to_string(i), stem.initial);
}

bool SetsPage::IsSetActive(int index) const {
    // The index is zero-based like the stored names, and a value that is not there counts as
    // inactive.
    return section_ && section_->StoredInt("chkActivateSet" + std::to_string(index)).value_or(0) != 0;
}

void SetsPage::ShowSelectedSet() {
    // The program fills the fields: their handlers write back what was just read and mark nothing.
    // Tracking comes back as it was, so a load while the dialog is hidden (applying a set, Cancel)
    // leaves no edit behind for the next opening.
    const bool tracking = frame_.TrackingChanges();
    frame_.SetTrackingChanges(false);
    const auto& s = *section_;
    // With no tab selected the control reports a negative index, and set 0 is shown.
    currentSet_ = tabctrlSets->TabIndex() < 0 ? 0 : tabctrlSets->TabIndex();
    const int i = currentSet_;
    // Components are numbered from 1 while sets count from 0, so set 0 looks up the number 1; if
    // none is found the pointer is null and the LED stays off.
    compAppHk_ = form_.FindComponent(Numbered("hkSet", i + 1));

    edtSetxName->SetText(SetString(s, "btnNameSet", i));
    chkSetxActive->SetChecked(Flag(s, "chkActivateSet", i));
    edtSetxhk->SetHotKey(static_cast<int>(SetInt(s, "hkHotkeySet", i)));
    bool hotkeyActive = false;
    if (compAppHk_) {
        if (auto active = compAppHk_->GetProperty("Active")) hotkeyActive = ui::AsBool(*active);
    }
    ledSetxHk->SetGreen(hotkeyActive);

    edtSetxFile->SetText(SetString(s, "edtFilenameSet", i));
    edtSetxApp->SetText(SetString(s, "edtAppnameSet", i));
    edtSetxWallpaper->SetText(SetString(s, "edtWallpaperSet", i));
    cmbWallpaperOrientation->SetItemIndex(static_cast<int>(SetInt(s, "cmbWallpaperOrientationSet", i)));

    chkSetxDisableWallpaper->SetChecked(Flag(s, "chkDisableWallpSet", i));
    // This reads the disable box, the wallpaper text and the orientation, so it must come after
    // those three are filled.
    SyncWallpaperControls();
    colselSetxDesktop->SetColorValue(static_cast<platform::Color>(SetInt(s, "colselDesktopSet", i)));

    chkSetxHideIcons->SetChecked(Flag(s, "chkHideIconsSet", i));
    chkSetxHideGadgets->SetChecked(Flag(s, "chkHideGadgetsSet", i));
    chkSetxHideTaskbar->SetChecked(Flag(s, "chkHideTaskbarSet", i));
    chkSetxMinApplications->SetChecked(Flag(s, "chkMinimizeAppsSet", i));

    // The frame follows the shown set only while the tab control is on screen.
    if (tabctrlSets->Showing()) frame_.FollowShownSet(currentSet_);

    ShowPathEnds();
    // Tracking is restored before SyncSetBtns and OnSetShown run, so whatever they cause is
    // tracked as usual.
    frame_.SetTrackingChanges(tracking);
    SyncSetBtns();
    if (OnSetShown) OnSetShown(currentSet_);
}

void SetsPage::SyncSetBtns() {
    auto& s = *section_;
    for (int i = 0; i < 5; ++i) {
        // A name that IsUnnamed accepts gets the tab caption for its one-based number and is
        // stored as kUnnamed, which the toolbar then shows.
        if (IsUnnamed(SetString(s, "btnNameSet", i))) {
            tabctrlSets->SetTabText(i, Numbered("Set ", i + 1));
            PutSetString(s, "btnNameSet", i, kUnnamed);
        }
        frame_.ShowSetNameOnToolbar(i, SetString(s, "btnNameSet", i));
    }
}

void SetsPage::CheckActive() { chkSetxActive->SetChecked(true); }

void SetsPage::ShowPathEnds() {
    // Right alignment with the caret at the end keeps the end of a long path, the file name, in
    // view.
    for (ui::Edit* e : {edtSetxFile, edtSetxApp, edtSetxWallpaper}) {
        e->RightAligned = true;
        e->CaretToEnd();
    }
}

void SetsPage::SyncWallpaperControls() {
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

void SetsPage::edtSetxNameChange() {
    frame_.ConfigurationChanged();
    // Each keystroke is written through to storage, toolbar, tab and navigation at once; with no
    // tab selected the current set takes it.
    const int tab = tabctrlSets->TabIndex() < 0 ? currentSet_ : tabctrlSets->TabIndex();
    const std::string& text = edtSetxName->Text();
    frame_.ShowSetNameOnToolbar(tab, text);
    PutSetString(*section_, "btnNameSet", tab, text);
    tabctrlSets->SetTabText(tab, text);
    frame_.ShowSetNameInNavigation(tab, text);
}

void SetsPage::edtSetxNameExit() {
    // On leaving, an unnamed entry shows kUnnamed while the tab gets its one-based "Set" caption.
    if (IsUnnamed(edtSetxName->Text())) {
        edtSetxName->SetText(kUnnamed);
        tabctrlSets->SetTabText(currentSet_, Numbered("Set ", currentSet_ + 1));
    }
    frame_.SetsMenuChanged();
}

void SetsPage::chkSetxActiveClick() {
    frame_.ConfigurationChanged();
    const int tab = tabctrlSets->TabIndex() < 0 ? currentSet_ : tabctrlSets->TabIndex();
    // Only the user's unchecking asks; loading a set into the page never does.
    if (!chkSetxActive->Checked() && frame_.TrackingChanges() && frame_.SetRunAtStart() == tab) {
        // The toolbar is made fully opaque before the question shows.
        toolbar_.SetAlphaBlendValue(255);
        const std::string text = Numbered("Set ", frame_.SetRunAtStart() + 1) + " (" +
                                 tabctrlSets->Tabs()[static_cast<std::size_t>(tab)] + ") " +
                                 Tr(" is Activated at the start of zephLoom. Do you want to deactivate it?");
        if (Message(form_.Handle(), text, Tr("Set Autostart"), platform::kMbIconQuestion | platform::kMbYesNo) !=
            platform::MsgResult::Yes) {
            // Answering No ticks the box again and returns before the store below, so the stored 1
            // stays.
            chkSetxActive->SetChecked(true);
            return;
        }
        frame_.RunNoSetAtStart();
    }
    // The box is stored as 0 or 1; after a Yes the start set has already been cleared.
    PutSetInt(*section_, "chkActivateSet", tab, chkSetxActive->Checked() ? 1 : 0);
    frame_.SetsMenuChanged();
}

}  // namespace zl::sets
