// Registering the bindings, reporting refusals, the failure handler, and the lamps when the dialog
// opens and after Cancel.
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "hotkeys/DialogRows.h"
#include "hotkeys/Handlers.h"

namespace zl {

using hotkeys::kBindingRows;

std::uint16_t& TfrmAdvSettings::HotkeyFails(int index) {
    switch (index) {
        case hotkeys::kHkCleanDesktop: return hkClearDesktopFails;
        case hotkeys::kHkIcons: return hkIconsFails;
        case hotkeys::kHkZephLoom: return hkZephLoomFails;
        case hotkeys::kHkMinMaxAll: return hkMinMaxAllFails;
        case hotkeys::kHkGadgets: return hkGadgetsFails;
        case hotkeys::kHkTaskbar: return hkTaskbarFails;
        case hotkeys::kHkOriginalBackground: return hkWallpaperFails;
        case hotkeys::kHkRestore: return hkRestoreFails;
        case hotkeys::kHkSpeaker: return hkSpeakerFails;
        case hotkeys::kHkIncSpeaker: return hkIncSpeakerFails;
        case hotkeys::kHkDecSpeaker: return hkDecSpeakerFails;
        default: return hkSetFails.at(static_cast<std::size_t>(hotkeys::SetOfRow(index) - 1));
    }
}

void TfrmAdvSettings::RegisterAllHotkeys() {
    for (int i = 0; i < hotkeys::kBindingCount; ++i) {
        hotkeys::AppHotKey* hk = HotKeyBindings[i];
        if (!hk) continue;
        hk->SetHotKey(hotkeys::RowShortcut(*this, i));
        hk->SetActive(true);
        ReportHotkeyRegistration(*hk, hotkeys::RowName(*this, i), hotkeys::RowLamp(*this, i), HotkeyFails(i));
    }
}

void TfrmAdvSettings::ReportHotkeyRegistration(hotkeys::AppHotKey& hk, const std::string& name, ui::Lamp* led,
                                               std::uint16_t fails) {
    if (fails == 0) {
        // Green for a shortcut that could be registered; a bare key never is.
        if (led) led->SetGreen(hotkeys::IsSystemWideShortcut(hk.HotKey()));
        return;
    }
    if (led) led->SetGreen(false);
    const std::string text = prog.Tr("Keyboard shortcuts for the function") + " '" + name + "'" + "\r" +
                             prog.Tr("could not be activated.") + "\r\n" + prog.Tr("The Hotkey") + " '" +
                             hotkeys::ShortCutText(*this, fails) + "' " +
                             prog.Tr("is already used by a different Application.");
    // The start actions wait while the message shows (its loop runs other messages meanwhile).
    StartBarrier::Hold hold(prog.startBarrier);
    prog.Message(platform::kNoWindow, text, prog.Tr("zephLoom HotKey registering Error"),
                 platform::kMbIconWarning | platform::kMbOk);
    hold.Release();
}

void TfrmAdvSettings::ShowHotkeyLamps() {
    for (int i = 0; i < hotkeys::kBindingCount; ++i) {
        if (hotkeys::IsSetRow(i)) continue;
        if (ui::Lamp* led = hotkeys::RowLamp(*this, i))
            led->SetGreen(hotkeys::IsSystemWideShortcut(hotkeys::RowShortcut(*this, i)));
    }
    const int set = hotkeys::kHkSet1 + CurrentSet;
    if (ui::Lamp* led = hotkeys::RowLamp(*this, set)) led->SetGreen(HotKeyBindings[set] && HotKeyBindings[set]->Active());
}

void TfrmAdvSettings::RealignHotkeysWithFields() {
    // What the user sees after Cancel is what is registered: each binding takes its restored value.
    // A refusal is recorded and shown by its lamp, as at a key release; the next save reports it.
    for (int i = 0; i < hotkeys::kBindingCount; ++i) {
        hotkeys::AppHotKey* hk = HotKeyBindings[i];
        if (!hk) continue;
        const hotkeys::TShortCut shortcut = hotkeys::RowShortcut(*this, i);
        hk->SetHotKey(shortcut);
        hk->SetActive(shortcut != 0);
    }
}

namespace hotkeys {

// The failure handler of the binding at table position `index`.
void HotKeyRegisterFailed(TfrmAdvSettings& dlg, int index) {
    dlg.HotkeyFails(index) = RowShortcut(dlg, index);
    if (ui::Lamp* led = RowLamp(dlg, index)) led->SetGreen(false);
    if (AppHotKey* hk = dlg.HotKeyBindings[index]) hk->Reset();
}

}  // namespace hotkeys

}  // namespace zl
