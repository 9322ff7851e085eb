// The "Clean Desktop" page: its controls as designed (positions for 120 pixels per inch) and what the
// option boxes do.
#include "desktop/CleanDesktopPage.h"

#include <algorithm>

#include "i18n/Texts.h"
#include "ui/Layout.h"

namespace zl::desktop {

namespace {
constexpr int kEnter = 13;
}  // namespace

// Wire reads the option boxes from c_, which stay null until MakeControls has run BuildLayout, so
// these two calls must stay in this order.
CleanDesktopPage::CleanDesktopPage(ui::Form& form, ui::TabSheet& sheet, CleanDesktopPageFrame& frame)
    : form_(form), frame_(frame) {
    MakeControls(sheet);
    Wire();
}

// What Clean Desktop is (room for four lines, as the text wraps with the larger fonts), its hotkey,
// its five options.
void CleanDesktopPage::MakeControls(ui::TabSheet& sheet) {
    constexpr int kGroupLeft = 12;
    // With a sheet 500 pixels wide, the groups are 476 wide and each option box is 448, which
    // leaves 28 for the box's offset inside its group.
    const int groupWidth = sheet.Width() - 2 * kGroupLeft;
    const int optionWidth = groupWidth - 28;
    const char* c = sheet.Name().c_str();
    constexpr const char* hotkey = "grpCleanDesktopHotKey";
    constexpr const char* f = "grpCleanDesktopFunctions";
    // The third field names the parent: the sheet, or one of the two group boxes. The options sit
    // inside their group at 24, 47, 70, 93 and 116, 23 apart, so the last one ends at 138 within
    // the group's height of 146.
    const ui::LayoutRow rows[] = {
        {&c_.sLabel1, "sLabel1", c, {kGroupLeft + 2, 40, groupWidth - 4, 66},
         N_("zephLoom allows the definition of a universal function called 'Clean Desktop' to execute several "
            "Desktop activities. Set their functions to be executed here.")},
        {&c_.grpCleanDesktopHotKey, hotkey, c, {kGroupLeft, 110, groupWidth, 60}, N_("Clean Desktop HotKey")},
        {&c_.lblCleanDesktopShortCut, "lblCleanDesktopShortCut", hotkey, {14, 28, 80, 20}, N_("ShortCut:")},
        {&c_.edthkCleanDesktop, "edthkCleanDesktop", hotkey, {96, 24, 180, 24}},
        {&c_.ledHkClearDesktop, "ledHkClearDesktop", hotkey, {286, 27, 18, 18}, "",
         N_("Shows the state of the hotkey: \r\nred: inactive, green: active")},
        {&c_.grpCleanDesktopFunctions, f, c, {kGroupLeft, 178, groupWidth, 146}, N_("Clean Desktop Functions")},
        {&c_.chkClrDskHideIcons, "chkClrDskHideIcons", f, {14, 24, optionWidth, 22}, N_("Hide Icons"), "",
         {.checked = true}},
        {&c_.chkClrDskHideGadgets, "chkClrDskHideGadgets", f, {14, 47, optionWidth, 22}, N_("Hide Gadgets"), "",
         {.checked = true}},
        {&c_.chkClnDskHideTaskbar, "chkClnDskHideTaskbar", f, {14, 70, optionWidth, 22}, N_("Hide Taskbar"), "",
         {.checked = true}},
        {&c_.chkClrDskMinimizeAll, "chkClrDskMinimizeAll", f, {14, 93, optionWidth, 22}, N_("Minimize Applications"),
         "", {.checked = true}},
        {&c_.chkClnDskHideWallpaper, "chkClnDskHideWallpaper", f, {14, 116, optionWidth, 22},
         N_("Disable Wallpaper/ Change Color")},
        // A second explanation the page does not show.
        {&c_.sLabel3, "sLabel3", c, {kGroupLeft + 2, 328, groupWidth - 4, 20}, "", "", {.hidden = true}},
    };
    ui::BuildLayout(form_, rows);
    // Ctrl+Shift+D.
    c_.edthkCleanDesktop->SetHotKey(24644);
}

void CleanDesktopPage::Wire() {
    // Each click first has the program take the pages' values, then marks the configuration as
    // changed.
    for (ui::CheckBox* box : OptionBoxes()) {
        box->OnClick = [this] {
            frame_.OptionsChanged();
            frame_.ConfigurationChanged();
        };
        box->OnKeyPress = [this, box](int& key) { OptionKeyPress(*box, key); };
    }
}

// The initialisation is positional: the fields of CleanDesktopOptions are filled in the order
// icons, gadgets, taskbar, minimise, wallpaper.
config::CleanDesktopOptions CleanDesktopPage::Options() const {
    return {c_.chkClrDskHideIcons->Checked(), c_.chkClrDskHideGadgets->Checked(), c_.chkClnDskHideTaskbar->Checked(),
            c_.chkClrDskMinimizeAll->Checked(), c_.chkClnDskHideWallpaper->Checked()};
}

// The disabled box keeps its checked state, which Options still reports, but Enter navigation
// skips it.
void CleanDesktopPage::DisableGadgets() { c_.chkClrDskHideGadgets->SetEnabled(false); }

std::array<ui::CheckBox*, 5> CleanDesktopPage::OptionBoxes() const {
    return {c_.chkClrDskHideIcons, c_.chkClrDskHideGadgets, c_.chkClnDskHideTaskbar, c_.chkClrDskMinimizeAll,
            c_.chkClnDskHideWallpaper};
}

void CleanDesktopPage::OptionKeyPress(ui::CheckBox& box, int& key) {
    if (key != kEnter) return;
    // Setting key to 0 keeps the Enter from acting on the box as a key press.
    key = 0;
    // Enter walks through the options; from the last it comes back to the first.
    if (&box == c_.chkClnDskHideWallpaper) {
        // The first box is focused without checking whether it is enabled or visible.
        form_.FocusControl(c_.chkClrDskHideIcons);
        return;
    }
    const auto boxes = OptionBoxes();
    const auto at = std::find(boxes.begin(), boxes.end(), &box);
    // The search starts after the current box, and a box that is not in the list focuses nothing.
    // From Hide Icons with gadgets disabled, focus goes to Hide Taskbar; if no later box is both
    // enabled and visible, focus stays where it is.
    for (auto it = at == boxes.end() ? at : at + 1; it != boxes.end(); ++it) {
        if ((*it)->Enabled() && (*it)->Visible()) {
            form_.FocusControl(*it);
            return;
        }
    }
}

}  // namespace zl::desktop
