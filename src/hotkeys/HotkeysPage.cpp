// The page "Hotkeys": one group with a row per general hotkey (label, field, lamp) in the order the
// user reads them, which is also the fields' tab order; and the sixteen bindings the fields drive.
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "hotkeys/HotKeyTable.h"
#include "i18n/Texts.h"

namespace zl {

namespace {

// Design measures (120 pixels per inch) inside the page and the group.
constexpr int kGroupLeft = 10;
constexpr int kGroupTop = 44;
constexpr int kGroupWidth = 349;
constexpr int kFirstRowTop = 26;
constexpr int kRowStep = 32;
constexpr int kLabelLeft = 10;
constexpr int kLabelWidth = 190;
constexpr int kFieldLeft = 204;
constexpr int kFieldWidth = 118;
constexpr int kFieldHeight = 24;
constexpr int kLampLeft = 328;
constexpr int kLampSize = 16;

struct PageRow {
    const char* label;
    const char* labelName;
    const char* field;
    const char* lamp;
    int defaultShortcut;
};

// Top to bottom. Toggle zephLoom and Minimize All come with their designed shortcuts (Ctrl+Shift+T,
// Ctrl+Shift+M); the restore shortcut's default is put in when the dialog is created.
constexpr PageRow kRows[] = {
    {"Toggle zephLoom:", "lblZephLoom", "edthkZephLoom", "ledHkZephLoom", 24660},
    {"Minimize All:", "lblMinMaxAll", "edthkMinMaxAll", "ledHkMinMaxAll", 24653},
    {"Toggle Icons:", "lblIcons", "edthkIcons", "ledHkIcons", 0},
    {"Toggle Gadgets:", "lblGadgets", "edthkGadgets", "ledHkGadgets", 0},
    {"Toggle Taskbar:", "lblTaskbar", "edthkTaskbar", "ledHkTaskBar", 0},
    {"Toggle Background:", "lblBackground", "edthkBackground", "ledHkWallpaper", 0},
    {"Restore original desktop settings:", "lblOriginalSettings", "edthkOriginalSettings", "ledHkOriginalSettings", 0},
};

constexpr const char* kLampHint = N_("Shows the state of the hotkey: \r\nred: inactive, green: active");

}  // namespace

void TfrmAdvSettings::CreateHotkeysPage() {
    grpGeneralHotKeys = &Make<ui::GroupBox>("grpGeneralHotKeys", tsHotkeys);
    grpGeneralHotKeys->SetBounds(kGroupLeft, kGroupTop, kGroupWidth,
                                 kFirstRowTop + kRowStep * static_cast<int>(std::size(kRows)) + 6);
    grpGeneralHotKeys->SetCaption("General Desktop HotKeys");

    int top = kFirstRowTop;
    for (const PageRow& row : kRows) {
        auto& label = Make<ui::Label>(row.labelName, grpGeneralHotKeys);
        label.SetBounds(kLabelLeft, top + 3, kLabelWidth, 20);
        label.SetCaption(row.label);
        auto& field = Make<ui::HotKeyEdit>(row.field, grpGeneralHotKeys);
        field.SetBounds(kFieldLeft, top, kFieldWidth, kFieldHeight);
        field.SetHotKey(row.defaultShortcut);
        auto& lamp = Make<ui::Lamp>(row.lamp, grpGeneralHotKeys);
        lamp.SetBounds(kLampLeft, top + (kFieldHeight - kLampSize) / 2, kLampSize, kLampSize);
        lamp.SetHint(kLampHint);
        top += kRowStep;
    }
    FindAs<ui::Label>("lblZephLoom")->SetHint("Show or Minimize zephLoom Window");

    edthkZephLoom = FindAs<ui::HotKeyEdit>("edthkZephLoom");
    edthkMinMaxAll = FindAs<ui::HotKeyEdit>("edthkMinMaxAll");
    edthkIcons = FindAs<ui::HotKeyEdit>("edthkIcons");
    edthkGadgets = FindAs<ui::HotKeyEdit>("edthkGadgets");
    edthkTaskbar = FindAs<ui::HotKeyEdit>("edthkTaskbar");
    edthkBackground = FindAs<ui::HotKeyEdit>("edthkBackground");
    edthkOriginalSettings = FindAs<ui::HotKeyEdit>("edthkOriginalSettings");

    // The bindings, named as the table names them; they register for this window once it exists.
    for (std::size_t i = 0; i < hotkeys::kBindingRows.size(); ++i)
        HotKeyBindings.bindings[i] = &Make<hotkeys::AppHotKey>(hotkeys::kBindingRows[i].binding, prog.os.hotkeys,
                                                                [this] { return HotKeyBindings.NextId(); });
}

}  // namespace zl
