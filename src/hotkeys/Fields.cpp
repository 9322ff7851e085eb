// The hotkey fields: an edit takes the binding off the system at once, the key's release registers
// the new shortcut, Enter walks on to the next field; and the option that needs one of two hotkeys.
#include <algorithm>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "hotkeys/DialogRows.h"
#include "hotkeys/Handlers.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

constexpr int kEnter = 13;

bool TakesFocus(const ui::Control* c) {
    return dynamic_cast<const ui::HotKeyEdit*>(c) || dynamic_cast<const ui::Edit*>(c) ||
           dynamic_cast<const ui::SpinEdit*>(c) || dynamic_cast<const ui::ComboBox*>(c) ||
           dynamic_cast<const ui::CheckBox*>(c) || dynamic_cast<const ui::RadioButton*>(c) ||
           dynamic_cast<const ui::Button*>(c) || dynamic_cast<const ui::TrackBar*>(c);
}

// The next control after `from` in tab order (its siblings in the order they were made), from the
// first again after the last.
void FocusNext(TfrmAdvSettings& dlg, ui::Control& from) {
    const auto siblings = dlg.ChildrenOf(from.Parent());
    const auto at = std::find(siblings.begin(), siblings.end(), &from);
    if (at == siblings.end()) return;
    const std::size_t start = static_cast<std::size_t>(at - siblings.begin());
    for (std::size_t step = 1; step < siblings.size(); ++step) {
        ui::Control* c = siblings[(start + step) % siblings.size()];
        if (TakesFocus(c) && c->Enabled() && c->Visible()) {
            dlg.FocusControl(c);
            return;
        }
    }
}

// The binding of the set the sets page shows.
hotkeys::AppHotKey* SetBinding(TfrmAdvSettings& dlg) {
    return dlg.HotKeyBindings[hotkeys::kHkSet1 + std::clamp(dlg.CurrentSet, 0, 4)];
}

void ShowState(ui::Lamp* led, const hotkeys::AppHotKey* hk) {
    if (led) led->SetGreen(hk && hk->Active());
}

}  // namespace

namespace hotkeys {

// Change of a single field. The program putting a value into a field (loading the settings, Cancel)
// is no edit: only the user's edits, made while change tracking is on, take the binding off.
void FieldChange(TfrmAdvSettings& dlg, int index) {
    if (!dlg.nonetchanged) return;
    AppHotKey* hk = dlg.HotKeyBindings[index];
    if (hk) hk->SetActive(false);
    ShowState(RowLamp(dlg, index), hk);
    dlg.MarkChanged(1);
}

void FieldKeyDown(TfrmAdvSettings& dlg, int index, int& key) {
    if (key != kEnter) return;
    key = 0;
    ui::HotKeyEdit* field = RowField(dlg, index);
    if (!field) return;
    // The last field of the general group leads back to its first.
    if (index == kHkRestore && dlg.edthkZephLoom) {
        dlg.FocusControl(dlg.edthkZephLoom);
        return;
    }
    FocusNext(dlg, *field);
}

void FieldKeyUp(TfrmAdvSettings& dlg, int index) {
    AppHotKey* hk = dlg.HotKeyBindings[index];
    ui::HotKeyEdit* field = RowField(dlg, index);
    if (!hk || !field) return;
    const auto shortcut = static_cast<TShortCut>(field->HotKey());
    hk->SetHotKey(shortcut);
    if (shortcut != 0) hk->SetActive(true);
    ShowState(RowLamp(dlg, index), hk);
    // Without both shortcuts there would be no way back to a hidden toolbar or taskbar.
    if ((index == kHkZephLoom || index == kHkTaskbar) && dlg.edthkZephLoom && dlg.edthkTaskbar &&
        dlg.edthkZephLoom->HotKey() == 0 && dlg.edthkTaskbar->HotKey() == 0)
        dlg.chkNoForceShowzephLoom->SetChecked(false);
}

}  // namespace hotkeys

void TfrmAdvSettings::edtSetxhkChange() {
    hotkeys::AppHotKey* hk = SetBinding(*this);
    auto* led = FindAs<ui::Lamp>("ledSetxHk");
    // Loading a set into the page shows its shortcut; it leaves the set's registration alone.
    if (nonetchanged) {
        MarkChanged(1);
        if (hk) hk->SetActive(false);
    }
    ShowState(led, hk);
}

void TfrmAdvSettings::edtSetxhkKeyDown(int& key) {
    if (key != kEnter) return;
    key = 0;
    // The set's shortcut sits between the page's own fields and its groups: the next stop is found
    // in the whole form's tab order, not among the field's siblings.
    if (auto* field = FindAs<ui::HotKeyEdit>("edtSetxhk"))
        if (ui::Control* to = NextInTabOrder(field)) FocusControl(to);
}

void TfrmAdvSettings::edtSetxhkKeyUp(int& /*key*/) {
    auto* field = FindAs<ui::HotKeyEdit>("edtSetxhk");
    hotkeys::AppHotKey* hk = SetBinding(*this);
    if (!field || !hk) return;
    const auto shortcut = static_cast<hotkeys::TShortCut>(field->HotKey());
    hk->SetHotKey(shortcut);
    // Kept in the set's stored value at once (written to the file at the next save).
    const int set = std::clamp(CurrentSet, 0, 4) + 1;
    if (frmstorSets) frmstorSets->SetStoredValue(hotkeys::SetHotkeyKey(set), static_cast<std::int64_t>(shortcut));
    if (shortcut != 0) hk->SetActive(true);
    ShowState(FindAs<ui::Lamp>("ledSetxHk"), hk);
    prog.frmMain->GenerateSetsPupMenu();
}

void TfrmAdvSettings::chkNoForceShowzephLoomClick() {
    UpdateOptions();
    if (prog.Starting || Cancelling) return;
    if (chkNoForceShowzephLoom->Checked()) {
        const bool haveShortcut = (edthkTaskbar && edthkTaskbar->HotKey() != 0) ||
                                  (edthkZephLoom && edthkZephLoom->HotKey() != 0);
        if (haveShortcut) {
            prog.Message(Handle(),
                         prog.Tr("If you activate the function \"Do not force zephLoom to show, if the taskbar is "
                                 "hidden\", zephLoom stays minimized when hiding the taskbar. This option can only "
                                 "activate if shortcuts for the functions 'hide/show zephLoom' or 'hide/show "
                                 "taskbar' are defined.") +
                             "\r" + "\r" +
                             prog.Tr("Attention! You can locked out of the operation of the desktop if you don't "
                                     "know the shortcuts for show the taskbar or zephLoom!"),
                         prog.Tr("zephLoom Warning!"), platform::kMbIconWarning | platform::kMbOk);
        } else {
            chkNoForceShowzephLoom->SetChecked(false);
            prog.Message(Handle(),
                         prog.Tr("This option is only configurable if shortcuts for the functions 'hide/show "
                                 "zephLoom' or 'hide/show taskbar' are defined."),
                         prog.Tr("zephLoom Information!"), platform::kMbIconInformation | platform::kMbOk);
        }
    }
    MarkChanged(1);
}

}  // namespace zl
