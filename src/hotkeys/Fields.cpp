// The hotkey fields: an edit takes the binding off the system at once, the key's release registers
// the new shortcut, Enter walks on to the next field; the set field works on the set its page shows.
#include <algorithm>

#include "hotkeys/HotkeyBindings.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::hotkeys {

namespace {

constexpr int kEnter = 13;

bool TakesFocus(const ui::Control* c) {
    return dynamic_cast<const ui::HotKeyEdit*>(c) || dynamic_cast<const ui::Edit*>(c) ||
           dynamic_cast<const ui::SpinEdit*>(c) || dynamic_cast<const ui::ComboBox*>(c) ||
           dynamic_cast<const ui::CheckBox*>(c) || dynamic_cast<const ui::RadioButton*>(c) ||
           dynamic_cast<const ui::Button*>(c) || dynamic_cast<const ui::TrackBar*>(c);
}

void ShowState(ui::Lamp* lamp, const AppHotKey* hk) {
    if (lamp) lamp->SetGreen(hk && hk->Active());
}

}  // namespace

// The next control after `from` in tab order (its siblings in the order they were made), from the
// first again after the last.
void HotkeyBindings::FocusNext(ui::Control& from) {
    const auto siblings = form_.ChildrenOf(from.Parent());
    const auto at = std::find(siblings.begin(), siblings.end(), &from);
    if (at == siblings.end()) return;
    const std::size_t start = static_cast<std::size_t>(at - siblings.begin());
    for (std::size_t step = 1; step < siblings.size(); ++step) {
        ui::Control* c = siblings[(start + step) % siblings.size()];
        if (TakesFocus(c) && c->Enabled() && c->Visible()) {
            form_.FocusControl(c);
            return;
        }
    }
}

// Change of a single field. The program putting a value into a field (loading the settings, Cancel)
// is no edit: only the user's edits, made while change tracking is on, take the binding off.
void HotkeyBindings::FieldChange(int index) {
    if (!frame_.TracksChanges()) return;
    AppHotKey* hk = table_[index];
    if (hk) hk->SetActive(false);
    ShowState(RowLamp(index), hk);
    frame_.ConfigurationChanged();
}

void HotkeyBindings::FieldKeyDown(int index, int& key) {
    if (key != kEnter) return;
    key = 0;
    ui::HotKeyEdit* field = RowField(index);
    if (!field) return;
    // The last field of the general group leads back to its first.
    if (index == kHkRestore) {
        if (ui::HotKeyEdit* first = RowField(kHkZephLoom)) {
            form_.FocusControl(first);
            return;
        }
    }
    FocusNext(*field);
}

void HotkeyBindings::FieldKeyUp(int index) {
    AppHotKey* hk = table_[index];
    ui::HotKeyEdit* field = RowField(index);
    if (!hk || !field) return;
    const auto shortcut = static_cast<TShortCut>(field->HotKey());
    hk->SetHotKey(shortcut);
    if (shortcut != 0) hk->SetActive(true);
    ShowState(RowLamp(index), hk);
    // Without both shortcuts there would be no way back to a hidden toolbar or taskbar.
    const ui::HotKeyEdit* toolbar = RowField(kHkZephLoom);
    const ui::HotKeyEdit* taskbar = RowField(kHkTaskbar);
    if ((index == kHkZephLoom || index == kHkTaskbar) && toolbar && taskbar && toolbar->HotKey() == 0 &&
        taskbar->HotKey() == 0)
        frame_.ShowShortcutsCleared();
}

bool HotkeyBindings::HasShowShortcut() const {
    const ui::HotKeyEdit* toolbar = RowField(kHkZephLoom);
    const ui::HotKeyEdit* taskbar = RowField(kHkTaskbar);
    return (taskbar && taskbar->HotKey() != 0) || (toolbar && toolbar->HotKey() != 0);
}

AppHotKey* HotkeyBindings::SetBinding() const { return table_[kHkSet1 + std::clamp(frame_.ShownSet(), 0, 4)]; }

void HotkeyBindings::SetFieldChange() {
    AppHotKey* hk = SetBinding();
    auto* lamp = form_.FindAs<ui::Lamp>(kBindingRows[kHkSet1].lamp);
    // Loading a set into the page shows its shortcut; it leaves the set's registration alone.
    if (frame_.TracksChanges()) {
        frame_.ConfigurationChanged();
        if (hk) hk->SetActive(false);
    }
    ShowState(lamp, hk);
}

void HotkeyBindings::SetFieldKeyDown(int& key) {
    if (key != kEnter) return;
    key = 0;
    // The set's shortcut sits between the page's own fields and its groups: the next stop is found
    // in the whole form's tab order, not among the field's siblings.
    if (auto* field = form_.FindAs<ui::HotKeyEdit>(kBindingRows[kHkSet1].field))
        if (ui::Control* to = form_.NextInTabOrder(field)) form_.FocusControl(to);
}

void HotkeyBindings::SetFieldKeyUp() {
    auto* field = form_.FindAs<ui::HotKeyEdit>(kBindingRows[kHkSet1].field);
    AppHotKey* hk = SetBinding();
    if (!field || !hk) return;
    const auto shortcut = static_cast<TShortCut>(field->HotKey());
    hk->SetHotKey(shortcut);
    // Kept in the set's stored value at once (written to the file at the next save).
    frame_.StoreSetShortcut(std::clamp(frame_.ShownSet(), 0, 4) + 1, shortcut);
    if (shortcut != 0) hk->SetActive(true);
    ShowState(form_.FindAs<ui::Lamp>(kBindingRows[kHkSet1].lamp), hk);
    frame_.SetShortcutChanged();
}

}  // namespace zl::hotkeys
