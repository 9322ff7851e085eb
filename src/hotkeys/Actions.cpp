// What a pressed hotkey does: the toolbar's command, or, while the dialog shows, the message that the
// program's own hotkeys are off during configuration (the volume hotkeys act always).
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "desktop/WindowUtils.h"
#include "hotkeys/DialogRows.h"
#include "hotkeys/Handlers.h"
#include "toolbar/MainForm.h"

namespace zl {

void TfrmAdvSettings::ShowShortcutBlocked(const std::string& name) {
    const std::string text = prog.Tr("Entered hotkey is already used by") + "\r" + "'" + name + "' " +
                             prog.Tr("function in zephLoom.") + "\r" + "\r" +
                             prog.Tr("Note: zephLoom hotkeys do not work ") + "\r" +
                             prog.Tr("during zephLoom configuration is active.");
    prog.Message(Handle(), text, prog.Tr("zephLoom shortcut blocked..."), platform::kMbIconInformation | platform::kMbOk);
    prog.frmMain->HideApplicationWindow();
}

namespace hotkeys {

// The action handler of the binding at table position `index`.
void HotKeyPressed(TfrmAdvSettings& dlg, int index) {
    TfrmMain& main = *dlg.prog.frmMain;
    desktop::DesktopElements& elements = dlg.prog.elements;
    switch (index) {
        case kHkSpeaker: dlg.hkSpeakerHotKey(); return;
        case kHkIncSpeaker: dlg.hkIncSpeakerHotKey(); return;
        case kHkDecSpeaker: dlg.hkDecSpeakerHotKey(); return;
        default: break;
    }
    if (dlg.Visible()) {
        // The Clean Desktop hotkey names its function as the toolbar's menu does, untranslated.
        dlg.ShowShortcutBlocked(index == kHkCleanDesktop ? std::string(kBindingRows[0].message) : RowName(dlg, index));
        return;
    }
    switch (index) {
        case kHkCleanDesktop: main.btnCleanDesktopMouseUp(); break;
        case kHkIcons: elements.doIcons(zlacToggle); break;
        case kHkZephLoom: main.mnuToggleZephLoomClick(); break;
        case kHkMinMaxAll: desktop::MinimizeAllWindows(dlg.prog.os.windows); break;
        case kHkGadgets: elements.doGadgets(zlacToggle); break;
        case kHkTaskbar: elements.doTaskbar(zlacToggle); break;
        case kHkOriginalBackground: elements.doBackground(zlacToggle); break;
        case kHkRestore: main.RestoreInitialSettings(); break;
        default:
            // A set's hotkey does what a click on the set's toolbar button does.
            if (IsSetRow(index)) {
                ui::Button* button = main.btnSet[SetOfRow(index) - 1];
                if (button && button->OnClick) button->OnClick();
            }
            break;
    }
}

}  // namespace hotkeys

}  // namespace zl
