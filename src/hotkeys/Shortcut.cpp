/*
 * Converts the 16-bit shortcut word into the system's modifier flags, its virtual key, a test of
 * whether it may be registered for the whole session, and its display text. Only the low byte is
 * the key and only the three high modifier bits matter, so any other bits are ignored everywhere.
 * For example, scCtrl|scShift|'T' (0x6054) gives "Ctrl+Shift+T".
 */
#include "hotkeys/Shortcut.h"

#include "platform/HotKeys.h"

namespace zl::hotkeys {

unsigned ShortCutModifiers(TShortCut shortcut) {
    unsigned mods = 0;
    if (shortcut & scShift) mods |= platform::kModShift;
    if (shortcut & scCtrl) mods |= platform::kModControl;
    if (shortcut & scAlt) mods |= platform::kModAlt;
    return mods;
}

unsigned ShortCutKey(TShortCut shortcut) { return shortcut & 0xFFu; }

bool IsSystemWideShortcut(TShortCut shortcut) {
    // A key needs Ctrl or Alt, or both. Shift+A (0x2041) fails and Alt+F1 (0x8070) passes. A word
    // holding only modifiers fails because its key is 0.
    return ShortCutKey(shortcut) != 0 && (shortcut & (scCtrl | scAlt)) != 0;
}

namespace {

// Names the program gives keys itself (translatable like every text of its own).
const char* OwnKeyName(unsigned key) {
    switch (key) {
        case 0x08: return "BkSp";
        case 0x09: return "Tab";
        case 0x0D: return "Enter";
        case 0x1B: return "Esc";
        case 0x20: return "Space";
        case 0x21: return "PgUp";
        case 0x22: return "PgDn";
        case 0x23: return "End";
        case 0x24: return "Home";
        case 0x25: return "Left";
        case 0x26: return "Up";
        case 0x27: return "Right";
        case 0x28: return "Down";
        case 0x2D: return "Ins";
        case 0x2E: return "Del";
        default: return nullptr;
    }
}

}  // namespace

std::string ShortCutToText(TShortCut shortcut, const std::function<std::string(const std::string&)>& translate,
                           platform::IHotKeys& keys) {
    // Returns before any key lookup, so "no shortcut" never asks the keyboard layout for a name.
    if (shortcut == 0) return {};
    // With an empty translate function the program's own names pass through untranslated.
    const auto tr = [&](const std::string& s) { return translate ? translate(s) : s; };
    const unsigned key = ShortCutKey(shortcut);
    std::string name;
    // The program's own names are tried first, so Space (0x20) and the arrows never reach the
    // layout's names.
    if (const char* own = OwnKeyName(key)) {
        name = tr(own);
    } else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        name = std::string(1, static_cast<char>(key));
    } else if (key >= 0x60 && key <= 0x69) {
        // The number pad's digits show as digits.
        name = std::string(1, static_cast<char>('0' + (key - 0x60)));
    } else if (key >= 0x70 && key <= 0x87) {
        name = "F";
        name += std::to_string(key - 0x6F);
    } else {
        name = keys.KeyName(key);
    }
    std::string text;
    // The modifiers are always written in the order Ctrl, Shift, Alt, whatever bits are set.
    if (shortcut & scCtrl) text += tr("Ctrl+");
    if (shortcut & scShift) text += tr("Shift+");
    if (shortcut & scAlt) text += tr("Alt+");
    return text + name;
}

}  // namespace zl::hotkeys
