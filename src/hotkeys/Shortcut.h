// The shortcut word the hotkey fields hold and the settings store: the virtual key in the low byte,
// Shift 0x2000, Ctrl 0x4000, Alt 0x8000; 0 is no shortcut.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class IHotKeys;
}

namespace zl::hotkeys {

using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// The system's modifier flags (MOD_SHIFT, MOD_CONTROL, MOD_ALT) of a shortcut.
unsigned ShortCutModifiers(TShortCut shortcut);
// The virtual key of a shortcut.
unsigned ShortCutKey(TShortCut shortcut);

// Whether the shortcut may be registered for the whole session: a key with Ctrl or Alt. A bare key
// (a letter, a function key) or one with Shift alone would be taken from every other program while
// registered, so one stray key press in a hotkey field would stop that key typing anywhere.
bool IsSystemWideShortcut(TShortCut shortcut);

// The display text: the modifier names ("Ctrl+", "Shift+", "Alt+") and the key's name, as
// "Ctrl+Shift+T". The program's own names pass through `translate`; keys without one take the keyboard
// layout's name from `keys`. 0 gives "".
std::string ShortCutToText(TShortCut shortcut, const std::function<std::string(const std::string&)>& translate,
                           platform::IHotKeys& keys);

}  // namespace zl::hotkeys
