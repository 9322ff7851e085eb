// What the hotkey code reads from the dialog for one binding of the table: the shortcut its field (or,
// for a set, the set's stored value) holds, its lamp, the name its messages use, and shortcut texts.
#pragma once

#include <string>

#include "hotkeys/Shortcut.h"

namespace ui {
class HotKeyEdit;
class Lamp;
}  // namespace ui

namespace zl {
class TfrmAdvSettings;
}

namespace zl::hotkeys {

inline bool IsSetRow(int index) { return index >= 7 && index < 12; }
// The set number 1..5 of a set row.
inline int SetOfRow(int index) { return index - 6; }

// The field of a single binding (null for the sets, and while a page lacks it).
ui::HotKeyEdit* RowField(const TfrmAdvSettings& dlg, int index);
// The field's shortcut; for set n the stored value hkHotkeySet<n-1>.
TShortCut RowShortcut(const TfrmAdvSettings& dlg, int index);
// The lamp; the sets' shared lamp only for the set the sets page shows.
ui::Lamp* RowLamp(const TfrmAdvSettings& dlg, int index);
// The name in messages: translated, except the sets' names.
std::string RowName(const TfrmAdvSettings& dlg, int index);
// The display text of a shortcut with the program's translation.
std::string ShortCutText(const TfrmAdvSettings& dlg, TShortCut shortcut);
// The stored value that keeps set n's shortcut.
std::string SetHotkeyKey(int set);

}  // namespace zl::hotkeys
