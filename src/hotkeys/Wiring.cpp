// Connects the bindings, the fields and the dialog's hotkey hooks, and hands WM_HOTKEY to the binding
// whose registration it names.
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "hotkeys/DialogRows.h"
#include "hotkeys/Handlers.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAdvSettings::WireHotkeys() {
    // A bare key, or one with Shift alone, is no shortcut for the whole session: the fields show it
    // with Ctrl+Alt, as Windows' own shortcut fields do (the bindings refuse it in any case).
    for (const auto& c : Components())
        if (auto* field = dynamic_cast<ui::HotKeyEdit*>(c.get())) {
            field->InvalidKeys = ui::HotKeyEdit::hcNone | ui::HotKeyEdit::hcShift;
            field->Modifiers = ui::HotKeyEdit::hkCtrl | ui::HotKeyEdit::hkAlt;
            NotifyControlChanged(*field);  // a window made already takes the rules too
        }
    for (int i = 0; i < hotkeys::kBindingCount; ++i) {
        if (hotkeys::AppHotKey* hk = HotKeyBindings[i]) {
            hk->OnHotKey = [this, i] { hotkeys::HotKeyPressed(*this, i); };
            hk->OnHotKeyRegisterFailed = [this, i] { hotkeys::HotKeyRegisterFailed(*this, i); };
        }
        ui::HotKeyEdit* field = hotkeys::RowField(*this, i);
        if (!field) continue;
        field->OnChange = [this, i] { hotkeys::FieldChange(*this, i); };
        // Enter in the Clean Desktop field is the field's own.
        if (i != hotkeys::kHkCleanDesktop)
            field->OnKeyDown = [this, i](int& key) { hotkeys::FieldKeyDown(*this, i, key); };
        field->OnKeyUp = [this, i](int&) { hotkeys::FieldKeyUp(*this, i); };
    }
    if (auto* setField = FindAs<ui::HotKeyEdit>("edtSetxhk")) {
        setField->OnChange = [this] { edtSetxhkChange(); };
        setField->OnKeyDown = [this](int& key) { edtSetxhkKeyDown(key); };
        setField->OnKeyUp = [this](int& key) { edtSetxhkKeyUp(key); };
    }
    chkNoForceShowzephLoom->OnClick = [this] { chkNoForceShowzephLoomClick(); };

    RegisterAllHotkeysHook = [this] { RegisterAllHotkeys(); };
    ShowHotkeyLampsHook = [this] { ShowHotkeyLamps(); };
    ShortCutTextHook = [this](int shortcut) {
        return hotkeys::ShortCutText(*this, static_cast<hotkeys::TShortCut>(shortcut));
    };
    auto& main = *prog.frmMain;
    main.RegenerateShortcutTexts = [this] { GenerateShortcutHints(); };
    main.DestroyHotKeyBindings = [this] { HotKeyBindings.DestroyAll(); };

    // The system sends a pressed hotkey to this window with the registration's identifier.
    OnWindowMessage = [this](const ui::Message& m) {
        if (m.msg != ui::kWmHotKey) return false;
        hotkeys::AppHotKey* hk = HotKeyBindings.ById(static_cast<int>(m.wParam));
        if (hk && hk->OnHotKey) {
            auto action = hk->OnHotKey;  // the handler may reset its own binding
            action();
        }
        return true;
    };
}

}  // namespace zl
