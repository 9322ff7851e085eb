// The advanced dialog's "Clean Desktop" page: what the one-keystroke Clean Desktop does (hide the
// icons, the gadgets and the taskbar, minimise the applications, drop the wallpaper) and the field of
// its hotkey. The page makes its controls on the dialog's form and keeps them; the hotkey field and
// its lamp serve the hotkey bindings, which find them by name.
#pragma once

#include <array>

#include "config/Options.h"

namespace ui {
class CheckBox;
class Form;
class GroupBox;
class HotKeyEdit;
class Label;
class Lamp;
class TabSheet;
}  // namespace ui

namespace zl::desktop {

// What the page asks of the dialog it is a page of.
class CleanDesktopPageFrame {
public:
    virtual ~CleanDesktopPageFrame() = default;
    // The configuration changed: "Save Settings" becomes possible.
    virtual void ConfigurationChanged() = 0;
    // The program's options take the values the dialog's pages hold now.
    virtual void OptionsChanged() = 0;
};

class CleanDesktopPage {
public:
    // The page's controls, under the names the settings file, the translator and the hotkey bindings
    // know.
    struct ControlSet {
        ui::Label* sLabel1 = nullptr;
        ui::GroupBox* grpCleanDesktopHotKey = nullptr;
        ui::Label* lblCleanDesktopShortCut = nullptr;
        ui::HotKeyEdit* edthkCleanDesktop = nullptr;
        ui::Lamp* ledHkClearDesktop = nullptr;
        ui::GroupBox* grpCleanDesktopFunctions = nullptr;
        ui::CheckBox* chkClrDskHideIcons = nullptr;
        ui::CheckBox* chkClrDskHideGadgets = nullptr;
        ui::CheckBox* chkClnDskHideTaskbar = nullptr;
        ui::CheckBox* chkClrDskMinimizeAll = nullptr;
        ui::CheckBox* chkClnDskHideWallpaper = nullptr;
        ui::Label* sLabel3 = nullptr;
    };

    // Makes the page's controls on `sheet` of `form` (which owns them) and wires them.
    CleanDesktopPage(ui::Form& form, ui::TabSheet& sheet, CleanDesktopPageFrame& frame);
    CleanDesktopPage(const CleanDesktopPage&) = delete;
    CleanDesktopPage& operator=(const CleanDesktopPage&) = delete;

    const ControlSet& Controls() const { return c_; }
    // What Clean Desktop does, as the boxes say.
    config::CleanDesktopOptions Options() const;
    // Without a sidebar program there are no gadgets to hide.
    void DisableGadgets();

private:
    void MakeControls(ui::TabSheet& sheet);
    void Wire();
    // The five options in tab order.
    std::array<ui::CheckBox*, 5> OptionBoxes() const;
    // Enter walks through the options instead of toggling them.
    void OptionKeyPress(ui::CheckBox& box, int& key);

    ui::Form& form_;
    CleanDesktopPageFrame& frame_;
    ControlSet c_;
};

}  // namespace zl::desktop
