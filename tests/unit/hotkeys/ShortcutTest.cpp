// The shortcut word: what it registers with the system and how it reads in hints and messages.
#include <gtest/gtest.h>

#include <string>

#include "hotkeys/Shortcut.h"
#include "platform/HotKeys.h"
#include "platform/sim/SimHotKeys.h"

namespace {

using zl::hotkeys::ShortCutKey;
using zl::hotkeys::ShortCutModifiers;
using zl::hotkeys::ShortCutToText;

// Each test gets its own simulated hot-key table, so no registration carries over between tests.
struct ShortcutTest : ::testing::Test {
    platform::sim::SimHotKeys keys{std::make_shared<platform::sim::SimHotKeyTable>(), 1};
};

TEST_F(ShortcutTest, ModifierBitsBecomeTheSystemsFlagsAndTheLowByteTheKey) {
    struct Case {
        std::uint16_t shortcut;
        unsigned mods;
        unsigned key;
    };
    // 24660 is 0x6054: bits 0x4000 (Ctrl) and 0x2000 (Shift) become the system flags, and the low
    // byte 0x54 is the key.
    for (const Case c : {Case{24660, platform::kModControl | platform::kModShift, 0x54},
                         Case{0x8000 | 0x70, platform::kModAlt, 0x70},
                         Case{0xE000 | 0x41, platform::kModAlt | platform::kModControl | platform::kModShift, 0x41},
                         Case{0x2000 | 0xBA, platform::kModShift, 0xBA}, Case{0x0051, 0, 0x51}}) {
        EXPECT_EQ(ShortCutModifiers(c.shortcut), c.mods) << c.shortcut;
        EXPECT_EQ(ShortCutKey(c.shortcut), c.key) << c.shortcut;
    }
}

TEST_F(ShortcutTest, TextNamesCtrlShiftAltInThatOrderThenTheKey) {
    struct Case {
        std::uint16_t shortcut;
        const char* text;
    };
    for (const Case c : {Case{24660, "Ctrl+Shift+T"}, Case{24644, "Ctrl+Shift+D"}, Case{24658, "Ctrl+Shift+R"},
                         Case{0xE000 | 0x39, "Ctrl+Shift+Alt+9"}, Case{0x8000 | 0x70, "Alt+F1"},
                         Case{0x4000 | 0x87, "Ctrl+F24"}, Case{0x2000 | 0x0D, "Shift+Enter"},
                         Case{0x4000 | 0x2E, "Ctrl+Del"}, Case{0x4000 | 0x21, "Ctrl+PgUp"},
                         Case{0x4000 | 0x20, "Ctrl+Space"}, Case{0x4000 | 0x65, "Ctrl+5"},
                         // Keys without a name of the program's own take the keyboard layout's.
                         Case{0x4000 | 0xBA, "Ctrl+;"}, Case{0x8000 | 0x6A, "Alt+Num *"}, Case{0, ""}}) {
        // With no translator, the program's own names stay English, other keys are named by the
        // simulated layout, and shortcut 0 gives empty text.
        EXPECT_EQ(ShortCutToText(c.shortcut, nullptr, keys), c.text) << c.shortcut;
    }
}

TEST_F(ShortcutTest, ModifierAndKeyNamesOfTheProgramAreTranslatedLetterKeysAreNot) {
    // The translator receives each modifier fragment with its plus sign and each key name the
    // program names itself; anything else it returns unchanged.
    const auto german = [](const std::string& s) -> std::string {
        if (s == "Ctrl+") return "Strg+";
        if (s == "Shift+") return "Umschalt+";
        if (s == "Del") return "Entf";
        return s;
    };
    EXPECT_EQ(ShortCutToText(24660, german, keys), "Strg+Umschalt+T");
    EXPECT_EQ(ShortCutToText(0x4000 | 0x2E, german, keys), "Strg+Entf");
    // Alt+ and the letter A have no entry, so they pass through untranslated.
    EXPECT_EQ(ShortCutToText(0x8000 | 0x41, german, keys), "Alt+A");
}

}  // namespace
