// What the hotkey bindings ask of the dialog and what a pressed hotkey does, answered by the dialog with
// the program's toolbar, sets and volume.
#pragma once

#include <string>

#include "hotkeys/HotkeyBindings.h"

namespace zl {

class TfrmAdvSettings;

class DialogHotkeys final : public hotkeys::HotkeysFrame, public hotkeys::HotkeyActions {
public:
    explicit DialogHotkeys(TfrmAdvSettings& dialog) : dlg_(dialog) {}

    std::string Tr(const std::string& text) const override;
    bool TracksChanges() const override;
    void ConfigurationChanged() override;
    int ShownSet() const override;
    hotkeys::TShortCut StoredSetShortcut(int set) const override;
    void StoreSetShortcut(int set, hotkeys::TShortCut shortcut) override;
    void SetShortcutChanged() override;
    void ShowShortcutsCleared() override;
    void ShowInformation(const std::string& text, const std::string& caption) override;
    void ShowRegistrationWarning(const std::string& text, const std::string& caption) override;

    void CleanDesktop() override;
    void ToggleToolbar() override;
    void RestoreDesktop() override;
    void ApplySet(int set) override;
    void ToggleMute() override;
    void VolumeUp() override;
    void VolumeDown() override;

private:
    TfrmAdvSettings& dlg_;
};

}  // namespace zl
