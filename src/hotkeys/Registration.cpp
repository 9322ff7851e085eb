// Registering the bindings, reporting refusals, the failure handler, and the lamps when the dialog
// opens and after Cancel.
#include "hotkeys/HotkeyBindings.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::hotkeys {

void HotkeyBindings::RegisterAll() {
    for (int i = 0; i < kBindingCount; ++i) {
        AppHotKey* hk = table_[i];
        if (!hk) continue;
        hk->SetHotKey(RowShortcut(i));
        hk->SetActive(true);
        ReportRegistration(*hk, RowName(i), RowLamp(i), Refusal(i));
    }
}

void HotkeyBindings::ReportRegistration(AppHotKey& hk, const std::string& name, ui::Lamp* lamp, TShortCut refused) {
    if (refused == 0) {
        // Green for a shortcut that could be registered; a bare key never is.
        if (lamp) lamp->SetGreen(IsSystemWideShortcut(hk.HotKey()));
        return;
    }
    if (lamp) lamp->SetGreen(false);
    const std::string text = frame_.Tr("Keyboard shortcuts for the function") + " '" + name + "'" + "\r" +
                             frame_.Tr("could not be activated.") + "\r\n" + frame_.Tr("The Hotkey") +
                             " '" + ShortCutText(refused) + "' " +
                             frame_.Tr("is already used by a different Application.");
    frame_.ShowRegistrationWarning(text, frame_.Tr("zephLoom HotKey registering Error"));
}

void HotkeyBindings::ShowLamps() {
    for (int i = 0; i < kBindingCount; ++i) {
        if (IsSetRow(i)) continue;
        if (ui::Lamp* lamp = RowLamp(i)) lamp->SetGreen(IsSystemWideShortcut(RowShortcut(i)));
    }
    const int set = kHkSet1 + frame_.ShownSet();
    if (ui::Lamp* lamp = RowLamp(set)) lamp->SetGreen(table_[set] && table_[set]->Active());
}

void HotkeyBindings::ShowRecordedRefusals() {
    const auto show = [this](int index, bool ok) {
        if (auto* lamp = form_.FindAs<ui::Lamp>(kBindingRows[static_cast<std::size_t>(index)].lamp)) lamp->SetGreen(ok);
    };
    // The restore and volume lamps keep what they show.
    for (int i = kHkCleanDesktop; i < kHkSet1; ++i) show(i, Refusal(i) == 0);
    bool setsOk = true;
    for (int i = kHkSet1; i < kHkSet1 + 5; ++i) setsOk = setsOk && Refusal(i) == 0;
    show(kHkSet1, setsOk);
}

void HotkeyBindings::RealignWithFields() {
    // What the user sees after Cancel is what is registered: each binding takes its restored value.
    // A refusal is recorded and shown by its lamp, as at a key release; the next save reports it.
    for (int i = 0; i < kBindingCount; ++i) {
        AppHotKey* hk = table_[i];
        if (!hk) continue;
        const TShortCut shortcut = RowShortcut(i);
        hk->SetHotKey(shortcut);
        hk->SetActive(shortcut != 0);
    }
}

void HotkeyBindings::RegisterFailed(int index) {
    RecordRefusal(index, RowShortcut(index));
    if (ui::Lamp* lamp = RowLamp(index)) lamp->SetGreen(false);
    if (AppHotKey* hk = table_[index]) hk->Reset();
}

}  // namespace zl::hotkeys
