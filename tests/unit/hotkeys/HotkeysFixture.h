// The whole program on SimWindows with the dialog at hand, plus what a hotkey test does from outside:
// another program holding a combination, a press of a combination, the user typing into a field.
#pragma once

#include <string>

#include "advsettings/AdvSettingsTest.h"
#include "hotkeys/Shortcut.h"
#include "platform/sim/SimHotKeys.h"

namespace zl::test {

inline constexpr std::uint16_t kCtrlShiftT = 24660;
inline constexpr std::uint16_t kCtrlShiftD = 24644;
inline constexpr std::uint16_t kCtrlShiftM = 24653;
inline constexpr std::uint16_t kCtrlShiftR = 24658;

inline std::string GeneralHotKey(const char* field, int shortcut) {
    return std::string("    <") + field + "_HotKey>" + std::to_string(shortcut) + "</" + field + "_HotKey>\r\n";
}

struct HotkeysTest : AdvSettingsTest {
    // Another program of the session.
    platform::sim::SimHotKeys other{sim.HotKeys().Table(), 2};
    platform::WindowId otherWindow = sim.AddWindow("OtherApp", "Other");

    // Explorer's icon view, the taskbar and the Start button, for the commands to act on.
    platform::WindowId progman = 0, listView = 0, taskbar = 0, start = 0;

    HotkeysTest() {
        sim.SetScreen(1280, 800);
        progman = sim.AddWindow("Progman", "Program Manager", 0, {0, 0, 1280, 800});
        const auto defView = sim.AddWindow("SHELLDLL_DefView", "", progman, {0, 0, 1280, 800});
        listView = sim.AddWindow("SysListView32", "FolderView", defView, {0, 0, 1280, 800});
        sim.SendToBottom(progman);
        taskbar = sim.AddWindow("Shell_TrayWnd", "", 0, {0, 760, 1280, 800});
        start = sim.AddWindow("Button", "Start", 0, {0, 760, 60, 800});
        sim.SetWorkAreaRect({0, 0, 1280, 760});
    }
    ~HotkeysTest() override { prog.reset(); }

    void HoldElsewhere(std::uint16_t shortcut) {
        ASSERT_TRUE(other.RegisterHotKey(otherWindow, shortcut, hotkeys::ShortCutModifiers(shortcut),
                                         hotkeys::ShortCutKey(shortcut))
                        .ok);
    }
    void ReleaseElsewhere(std::uint16_t shortcut) { other.UnregisterHotKey(otherWindow, shortcut); }

    // Whether the dialog's window holds the combination.
    bool Registered(std::uint16_t shortcut) {
        const auto h = sim.HotKeys().Table()->Holder(hotkeys::ShortCutModifiers(shortcut), hotkeys::ShortCutKey(shortcut));
        return h && h->window == dlg->Handle();
    }

    // The user presses the combination: the system posts WM_HOTKEY to whoever holds it. False when
    // nobody does.
    bool Press(std::uint16_t shortcut) {
        const auto p = sim.HotKeys().Press(hotkeys::ShortCutModifiers(shortcut), hotkeys::ShortCutKey(shortcut));
        if (!p) return false;
        host.PostMessage(ui::Message{p->window, ui::kWmHotKey, static_cast<std::uint64_t>(p->id), p->lParam});
        host.Pump();
        return true;
    }

    // The user types a combination into a field and lets go of the keys.
    void Type(ui::HotKeyEdit& field, std::uint16_t shortcut) {
        field.SetHotKey(shortcut);
        int key = shortcut & 0xFF;
        if (field.OnKeyUp) field.OnKeyUp(key);
    }
    ui::HotKeyEdit& Field(const char* name) { return *dlg->FindAs<ui::HotKeyEdit>(name); }
    ui::Lamp& Lamp(const char* name) { return *dlg->FindAs<ui::Lamp>(name); }

    void Save() {
        dlg->btnSave->UserPress();
        host.Pump();
    }
    // The registration error boxes shown so far, by the name they give.
    std::vector<ui::headless::ShownBox> RegistrationErrors() {
        std::vector<ui::headless::ShownBox> out;
        for (const auto& b : host.Boxes())
            if (b.caption == "zephLoom HotKey registering Error") out.push_back(b);
        return out;
    }
};

inline std::string RegistrationErrorText(const std::string& name, const std::string& shortcut) {
    return "Keyboard shortcuts for the function '" + name + "'\rcould not be activated.\r\nThe Hotkey '" + shortcut +
           "' is already used by a different Application.";
}

}  // namespace zl::test
