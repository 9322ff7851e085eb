// The shortcut of each toolbar function as its hints and menu captions show it: "[Ctrl+Shift+T]", or
// "[no HotKey]" (translated) for a field without one. They follow the fields, not the registrations:
// a refused hotkey still shows the shortcut the user chose.
#pragma once

#include <string>

namespace zl::hotkeys {

struct ShortcutTexts {
    std::string toggleToolbar;
    std::string cleanDesktop;
    std::string icons;
    std::string gadgets;
    std::string taskbar;
    std::string minimizeAll;
    std::string background;
    std::string restore;
};

}  // namespace zl::hotkeys
