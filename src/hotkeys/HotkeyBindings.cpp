// The bindings made and connected: the rules and handlers of the hotkey fields on every page, the
// bindings' handlers, WM_HOTKEY handed to the binding whose registration it names, and what the table
// says of each binding in the form.
#include "hotkeys/HotkeyBindings.h"

#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace zl::hotkeys {

namespace {

const BindingRow& RowOf(int index) { return kBindingRows.at(static_cast<std::size_t>(index)); }

}  // namespace

HotkeyBindings::HotkeyBindings(ui::Form& form, platform::IHotKeys& keys, desktop::DesktopElements& elements,
                               platform::IWindowManager& windows, HotkeysFrame& frame, HotkeyActions& actions)
    : form_(form), keys_(keys), elements_(elements), windows_(windows), frame_(frame), actions_(actions) {
    for (std::size_t i = 0; i < kBindingRows.size(); ++i)
        table_.bindings[i] =
            &form.Make<AppHotKey>(kBindingRows[i].binding, keys, [this] { return table_.NextId(); });
}

void HotkeyBindings::ConnectFields() {
    // A bare key, or one with Shift alone, is no shortcut for the whole session: the fields show it
    // with Ctrl+Alt, as Windows' own shortcut fields do (the bindings refuse it in any case).
    for (const auto& c : form_.Components())
        if (auto* field = dynamic_cast<ui::HotKeyEdit*>(c.get())) {
            field->InvalidKeys = ui::HotKeyEdit::hcNone | ui::HotKeyEdit::hcShift;
            field->Modifiers = ui::HotKeyEdit::hkCtrl | ui::HotKeyEdit::hkAlt;
            form_.NotifyControlChanged(*field);  // a window made already takes the rules too
        }
    for (int i = 0; i < kBindingCount; ++i) {
        if (AppHotKey* hk = table_[i]) {
            hk->OnHotKey = [this, i] { Pressed(i); };
            hk->OnHotKeyRegisterFailed = [this, i] { RegisterFailed(i); };
        }
        ui::HotKeyEdit* field = RowField(i);
        if (!field) continue;
        field->OnChange = [this, i] { FieldChange(i); };
        // Enter in the Clean Desktop field is the field's own.
        if (i != kHkCleanDesktop) field->OnKeyDown = [this, i](int& key) { FieldKeyDown(i, key); };
        field->OnKeyUp = [this, i](int&) { FieldKeyUp(i); };
    }
    if (auto* setField = form_.FindAs<ui::HotKeyEdit>(RowOf(kHkSet1).field)) {
        setField->OnChange = [this] { SetFieldChange(); };
        setField->OnKeyDown = [this](int& key) { SetFieldKeyDown(key); };
        setField->OnKeyUp = [this](int&) { SetFieldKeyUp(); };
    }
}

bool HotkeyBindings::HandleMessage(const ui::Message& m) {
    if (m.msg != ui::kWmHotKey) return false;
    AppHotKey* hk = table_.ById(static_cast<int>(m.wParam));
    if (hk && hk->OnHotKey) {
        auto action = hk->OnHotKey;  // the handler may reset its own binding
        action();
    }
    return true;
}

ui::HotKeyEdit* HotkeyBindings::RowField(int index) const {
    if (IsSetRow(index)) return nullptr;
    return form_.FindAs<ui::HotKeyEdit>(RowOf(index).field);
}

TShortCut HotkeyBindings::RowShortcut(int index) const {
    if (IsSetRow(index)) return frame_.StoredSetShortcut(SetOfRow(index));
    const ui::HotKeyEdit* field = RowField(index);
    return field ? static_cast<TShortCut>(field->HotKey()) : 0;
}

ui::Lamp* HotkeyBindings::RowLamp(int index) const {
    // The sets share one lamp, which shows the set the sets page shows.
    if (IsSetRow(index) && SetOfRow(index) != frame_.ShownSet() + 1) return nullptr;
    return form_.FindAs<ui::Lamp>(RowOf(index).lamp);
}

std::string HotkeyBindings::RowName(int index) const {
    const BindingRow& row = RowOf(index);
    return row.translated ? frame_.Tr(row.message) : std::string(row.message);
}

std::string HotkeyBindings::ShortCutText(TShortCut shortcut) const {
    return ShortCutToText(shortcut, [this](const std::string& s) { return frame_.Tr(s); }, keys_);
}

}  // namespace zl::hotkeys
