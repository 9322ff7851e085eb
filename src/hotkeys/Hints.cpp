// The shortcut texts the toolbar's hints and menu captions show. They follow the fields, not the
// registrations: a refused hotkey still shows the shortcut the user chose.
#include "hotkeys/HotkeyBindings.h"
#include "ui/Controls.h"

namespace zl::hotkeys {

ShortcutTexts HotkeyBindings::Texts() const {
    const auto bracketed = [this](int index) {
        const ui::HotKeyEdit* field = RowField(index);
        const auto shortcut = static_cast<TShortCut>(field ? field->HotKey() : 0);
        if (shortcut == 0) return frame_.Tr("[no HotKey]");
        std::string text = "[";
        text += ShortCutText(shortcut);
        text += "]";
        return text;
    };
    ShortcutTexts texts;
    texts.toggleToolbar = bracketed(kHkZephLoom);
    texts.cleanDesktop = bracketed(kHkCleanDesktop);
    texts.icons = bracketed(kHkIcons);
    texts.gadgets = bracketed(kHkGadgets);
    texts.taskbar = bracketed(kHkTaskbar);
    texts.minimizeAll = bracketed(kHkMinMaxAll);
    texts.background = bracketed(kHkOriginalBackground);
    texts.restore = bracketed(kHkRestore);
    return texts;
}

}  // namespace zl::hotkeys
