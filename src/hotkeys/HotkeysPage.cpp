/*
 * Builds the General Desktop HotKeys group on a tab sheet: seven rows, each a label, a hotkey
 * field and a lamp, stacked kRowStep apart. The field and lamp names match the ones kBindingRows
 * lists, which is how the bindings find them in the form. The page keeps pointers to every row's
 * controls, so the restore default and the disabling of the gadgets row can reach them later.
 */
#include "hotkeys/HotkeysPage.h"

#include <iterator>

#include "i18n/Texts.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::hotkeys {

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

// One row of the page; a defaultShortcut of 0 leaves the field empty.
struct PageRow {
    const char* label;
    const char* labelName;
    const char* field;
    const char* lamp;
    int defaultShortcut;
};

// Top to bottom. Toggle zephLoom and Minimize All come with their designed shortcuts (Ctrl+Shift+T,
// Ctrl+Shift+M); the restore shortcut's default is put in when the dialog is created.
constexpr PageRow kRows[HotkeysPage::kRowCount] = {
    {"Toggle zephLoom:", "lblZephLoom", "edthkZephLoom", "ledHkZephLoom", 24660},
    {"Minimize All:", "lblMinMaxAll", "edthkMinMaxAll", "ledHkMinMaxAll", 24653},
    {"Toggle Icons:", "lblIcons", "edthkIcons", "ledHkIcons", 0},
    {"Toggle Gadgets:", "lblGadgets", "edthkGadgets", "ledHkGadgets", 0},
    {"Toggle Taskbar:", "lblTaskbar", "edthkTaskbar", "ledHkTaskBar", 0},
    {"Toggle Background:", "lblBackground", "edthkBackground", "ledHkWallpaper", 0},
    {"Restore original desktop settings:", "lblOriginalSettings", "edthkOriginalSettings", "ledHkOriginalSettings", 0},
};

// The row of the gadgets hotkey.
constexpr std::size_t kGadgetsRow = 3;

constexpr const char* kLampHint = N_("Shows the state of the hotkey: \r\nred: inactive, green: active");

}  // namespace

HotkeysPage::HotkeysPage(ui::Form& form, ui::TabSheet& sheet) {
    group_ = &form.Make<ui::GroupBox>("grpGeneralHotKeys", &sheet);
    // The height leaves room for every row: 26 + 32 × 7 + 6 = 256.
    group_->SetBounds(kGroupLeft, kGroupTop, kGroupWidth, kFirstRowTop + kRowStep * static_cast<int>(std::size(kRows)) + 6);
    group_->SetCaption("General Desktop HotKeys");

    int top = kFirstRowTop;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const PageRow& row = kRows[i];
        auto& label = form.Make<ui::Label>(row.labelName, group_);
        label.SetBounds(kLabelLeft, top + 3, kLabelWidth, 20);
        label.SetCaption(row.label);
        auto& field = form.Make<ui::HotKeyEdit>(row.field, group_);
        field.SetBounds(kFieldLeft, top, kFieldWidth, kFieldHeight);
        field.SetHotKey(row.defaultShortcut);
        auto& lamp = form.Make<ui::Lamp>(row.lamp, group_);
        // Centred on the field: 24 − 16 = 8, so the lamp sits 4 below the row's top.
        lamp.SetBounds(kLampLeft, top + (kFieldHeight - kLampSize) / 2, kLampSize, kLampSize);
        lamp.SetHint(kLampHint);
        rows_[i] = Row{&label, &field, &lamp};
        // Row i starts at 26 + 32 × i, so the seventh row starts at 218.
        top += kRowStep;
    }
    rows_[0].label->SetHint("Show or Minimize zephLoom Window");
}

void HotkeysPage::PutRestoreDefault() { rows_[kRestoreRow].field->SetHotKey(24658); }  // Ctrl+Shift+R

void HotkeysPage::DisableGadgets() {
    const Row& gadgets = rows_[kGadgetsRow];
    // Enter's walk to the next field passes over a disabled field, and the lamp is forced red
    // whatever state the binding is in.
    gadgets.label->SetEnabled(false);
    gadgets.field->SetEnabled(false);
    gadgets.lamp->SetGreen(false);
}

}  // namespace zl::hotkeys
