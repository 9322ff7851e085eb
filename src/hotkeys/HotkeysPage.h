// The advanced dialog's "Hotkeys" page: one group with a row per general hotkey (label, field, lamp).
// The page makes its controls on the dialog's form, which owns them under the names the settings file
// knows; what the fields do is the bindings' work (HotkeyBindings), which serve every page's fields.
#pragma once

#include <array>
#include <cstddef>

namespace ui {
class Form;
class GroupBox;
class HotKeyEdit;
class Label;
class Lamp;
class TabSheet;
}  // namespace ui

namespace zl::hotkeys {

class HotkeysPage {
public:
    // The rows top to bottom, which is also the fields' tab order.
    static constexpr std::size_t kRowCount = 7;
    // The row of the restore hotkey, the last one.
    static constexpr std::size_t kRestoreRow = 6;

    // Makes the group and its rows on `sheet` of `form`.
    HotkeysPage(ui::Form& form, ui::TabSheet& sheet);
    HotkeysPage(const HotkeysPage&) = delete;
    HotkeysPage& operator=(const HotkeysPage&) = delete;

    ui::GroupBox& Group() const { return *group_; }
    ui::HotKeyEdit& Field(std::size_t row) const { return *rows_.at(row).field; }

    // The restore hotkey's designed default, Ctrl+Shift+R, put in when the dialog is created.
    void PutRestoreDefault();
    // Without a sidebar program there are no gadgets: their row is disabled, its lamp red.
    void DisableGadgets();

private:
    struct Row {
        ui::Label* label = nullptr;
        ui::HotKeyEdit* field = nullptr;
        ui::Lamp* lamp = nullptr;
    };
    ui::GroupBox* group_ = nullptr;
    std::array<Row, kRowCount> rows_{};
};

}  // namespace zl::hotkeys
