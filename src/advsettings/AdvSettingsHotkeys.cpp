/*
 * Answers the hotkey bindings for the dialog. DialogHotkeys serves both as the frame the bindings
 * query (translation, change tracking, set shortcuts kept in the sets storage, messages) and as
 * the actions a pressed hotkey triggers, each passed on to the toolbar, the sets page or the
 * volume page. CreateHotkeysPage makes the page, the adapter and the bindings. WireHotkeys then
 * connects the fields and routes the dialog's window messages to the bindings. The adapter holds
 * only a reference to the dialog, so it must not outlive it.
 */
#include "advsettings/AdvSettingsHotkeys.h"

#include "advsettings/AdvSettingsForm.h"
#include "desktop/DesktopElements.h"

namespace zl {

namespace {

// The sets' stored value that keeps set n's shortcut.
std::string SetHotkeyKey(int set) { return "hkHotkeySet" + std::to_string(set - 1); }

}  // namespace

// The adapter is made before the bindings, which keep references to it as both their frame and
// their actions.
void TfrmAdvSettings::CreateHotkeysPage() {
    hotkeysPage = std::make_unique<hotkeys::HotkeysPage>(*this, *tsHotkeys);
    hotkeysFrame_ = std::make_unique<DialogHotkeys>(*this);
    hotkeyBindings = std::make_unique<hotkeys::HotkeyBindings>(*this, svc.os.hotkeys, svc.elements, svc.os.windows,
                                                               *hotkeysFrame_, *hotkeysFrame_);
}

void TfrmAdvSettings::WireHotkeys() {
    hotkeyBindings->ConnectFields();
    // The system sends a pressed hotkey to this window with the registration's identifier.
    OnWindowMessage = [this](const ui::Message& m) { return hotkeyBindings->HandleMessage(m); };
}

std::string DialogHotkeys::Tr(const std::string& text) const { return dlg_.svc.Tr(text); }

bool DialogHotkeys::TracksChanges() const { return dlg_.nonetchanged; }

void DialogHotkeys::ConfigurationChanged() { dlg_.MarkChanged(1); }

int DialogHotkeys::ShownSet() const { return dlg_.setsPage->CurrentSet(); }

// Sets are numbered from 1 here and stored from 0, so set 1's shortcut is kept under hkHotkeySet0.
// Without the sets storage, or without a stored value, the answer is 0.
hotkeys::TShortCut DialogHotkeys::StoredSetShortcut(int set) const {
    if (!dlg_.frmstorSets) return 0;
    return static_cast<hotkeys::TShortCut>(dlg_.frmstorSets->StoredInt(SetHotkeyKey(set)).value_or(0));
}

// Without the sets storage the shortcut is dropped without notice.
void DialogHotkeys::StoreSetShortcut(int set, hotkeys::TShortCut shortcut) {
    if (dlg_.frmstorSets) dlg_.frmstorSets->SetStoredValue(SetHotkeyKey(set), static_cast<std::int64_t>(shortcut));
}

void DialogHotkeys::SetShortcutChanged() { dlg_.svc.toolbar.SetsMenuChanged(); }

void DialogHotkeys::ShowShortcutsCleared() { dlg_.generalPage->DropNoForcedShow(); }

void DialogHotkeys::ShowInformation(const std::string& text, const std::string& caption) {
    auto& svc = dlg_.svc;
    // Once the message is closed, the application window is hidden again.
    svc.Message(dlg_.Handle(), text, caption, platform::kMbIconInformation | platform::kMbOk);
    svc.toolbar.HideApplicationWindow();
}

void DialogHotkeys::ShowRegistrationWarning(const std::string& text, const std::string& caption) {
    auto& svc = dlg_.svc;
    // The start actions wait while the message shows (its loop runs other messages meanwhile).
    svc.host.WhileStartWaits(
        [&] { svc.Message(platform::kNoWindow, text, caption, platform::kMbIconWarning | platform::kMbOk); });
}

void DialogHotkeys::CleanDesktop() { dlg_.svc.toolbar.RunCleanDesktop(); }

void DialogHotkeys::ToggleToolbar() { dlg_.svc.toolbar.ToggleToolbar(); }

void DialogHotkeys::RestoreDesktop() { dlg_.svc.toolbar.RestoreDesktop(); }

// What a click on the set's toolbar button does.
void DialogHotkeys::ApplySet(int set) { dlg_.svc.toolbar.ClickSetButton(set); }

void DialogHotkeys::ToggleMute() { dlg_.volumePage->ToggleMute(); }

void DialogHotkeys::VolumeUp() { dlg_.volumePage->VolumeUp(); }

void DialogHotkeys::VolumeDown() { dlg_.volumePage->VolumeDown(); }

}  // namespace zl
