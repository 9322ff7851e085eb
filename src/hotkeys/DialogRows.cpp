/*
 * Looks up in the advanced dialog what kBindingRows names for one binding, reading a set's
 * shortcut from the sets' stored values instead of from a field.
 */
#include "hotkeys/DialogRows.h"

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"

namespace zl::hotkeys {

ui::HotKeyEdit* RowField(const TfrmAdvSettings& dlg, int index) {
    if (IsSetRow(index)) return nullptr;
    return dlg.FindAs<ui::HotKeyEdit>(kBindingRows[static_cast<std::size_t>(index)].field);
}

std::string SetHotkeyKey(int set) {
    std::string key = "hkHotkeySet";
    // Stored keys count from zero: set 1 is kept under hkHotkeySet0, set 5 under hkHotkeySet4.
    return key + std::to_string(set - 1);
}

TShortCut RowShortcut(const TfrmAdvSettings& dlg, int index) {
    if (IsSetRow(index)) {
        // Without the sets' storage there is no stored value to read, so the shortcut counts as
        // none.
        if (!dlg.frmstorSets) return 0;
        return static_cast<TShortCut>(dlg.frmstorSets->StoredInt(SetHotkeyKey(SetOfRow(index))).value_or(0));
    }
    const ui::HotKeyEdit* field = RowField(dlg, index);
    return field ? static_cast<TShortCut>(field->HotKey()) : 0;
}

ui::Lamp* RowLamp(const TfrmAdvSettings& dlg, int index) {
    // CurrentSet counts from 0: with CurrentSet 2 only row 9 (set 3) gets the shared lamp, and the
    // other set rows get null.
    if (IsSetRow(index) && SetOfRow(index) != dlg.CurrentSet + 1) return nullptr;
    return dlg.FindAs<ui::Lamp>(kBindingRows[static_cast<std::size_t>(index)].lamp);
}

std::string RowName(const TfrmAdvSettings& dlg, int index) {
    const BindingRow& row = kBindingRows[static_cast<std::size_t>(index)];
    return row.translated ? dlg.prog.Tr(row.message) : std::string(row.message);
}

std::string ShortCutText(const TfrmAdvSettings& dlg, TShortCut shortcut) {
    const Program& prog = dlg.prog;
    return ShortCutToText(shortcut, [&prog](const std::string& s) { return prog.Tr(s); }, prog.os.hotkeys);
}

}  // namespace zl::hotkeys
