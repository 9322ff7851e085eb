// What a pressed hotkey does: the toolbar's command, or, while the dialog shows, the message that the
// program's own hotkeys are off during configuration (the volume hotkeys act always).
#include "desktop/DesktopElements.h"
#include "desktop/WindowUtils.h"
#include "hotkeys/HotkeyBindings.h"
#include "ui/Form.h"

namespace zl::hotkeys {

void HotkeyBindings::ShowShortcutBlocked(const std::string& name) {
    const std::string text = frame_.Tr("Entered hotkey is already used by") + "\r" + "'" + name + "' " +
                             frame_.Tr("function in zephLoom.") + "\r" + "\r" +
                             frame_.Tr("Note: zephLoom hotkeys do not work ") + "\r" +
                             frame_.Tr("during zephLoom configuration is active.");
    frame_.ShowInformation(text, frame_.Tr("zephLoom shortcut blocked..."));
}

void HotkeyBindings::Pressed(int index) {
    switch (index) {
        case kHkSpeaker: actions_.ToggleMute(); return;
        case kHkIncSpeaker: actions_.VolumeUp(); return;
        case kHkDecSpeaker: actions_.VolumeDown(); return;
        default: break;
    }
    if (form_.Visible()) {
        // The Clean Desktop hotkey names its function as the toolbar's menu does, untranslated.
        ShowShortcutBlocked(index == kHkCleanDesktop ? std::string(kBindingRows[0].message) : RowName(index));
        return;
    }
    switch (index) {
        case kHkCleanDesktop: actions_.CleanDesktop(); break;
        case kHkIcons: elements_.doIcons(zlacToggle); break;
        case kHkZephLoom: actions_.ToggleToolbar(); break;
        case kHkMinMaxAll: desktop::MinimizeAllWindows(windows_); break;
        case kHkGadgets: elements_.doGadgets(zlacToggle); break;
        case kHkTaskbar: elements_.doTaskbar(zlacToggle); break;
        case kHkOriginalBackground: elements_.doBackground(zlacToggle); break;
        case kHkRestore: actions_.RestoreDesktop(); break;
        default:
            if (IsSetRow(index)) actions_.ApplySet(SetOfRow(index));
            break;
    }
}

}  // namespace zl::hotkeys
