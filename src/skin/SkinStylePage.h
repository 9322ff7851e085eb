// The advanced dialog's "Skin Style" page: the skin list, hue and saturation on top of the skin, the
// transparency of the toolbar and the dialog, and the way back to the default look. The page makes its
// controls on the dialog's form and keeps them; it only mirrors the skin engine's state and changes it
// (the engine keeps it for the whole run and repaints the windows). What the page's changes mean to
// the rest of the program it asks of its frame.
#pragma once

#include <array>

namespace ui {
class Button;
class Form;
class GroupBox;
class Label;
class ListBox;
class TabSheet;
class TrackBar;
}  // namespace ui

namespace zl::skin {

class SkinManager;

// What the page asks of the dialog it is a page of.
class SkinStylePageFrame {
public:
    virtual ~SkinStylePageFrame() = default;
    // The configuration changed: "Save Settings" becomes possible.
    virtual void ConfigurationChanged() = 0;
    // The transparency bar moved: the settings other features read take its position.
    virtual void TransparencyChanged() = 0;
    // The toolbar's window at this opacity (255: opaque), while the user tries the transparency.
    virtual void SetToolbarOpacity(int alpha) = 0;
};

class SkinStylePage {
public:
    // What the skin section of the settings file keeps of the page, in the file's order. The dialog
    // owns that section (it saves, restores and snapshots it with the others).
    static constexpr std::array<const char*, 4> kStoredProperties{
        "trbSaturation.Position", "trbHue.Position", "trbAlphaBlend.Position", "btnDefaultStyle.Enabled"};

    // The page's controls, under the names the settings file and the translator know.
    struct ControlSet {
        ui::GroupBox* grpStyle = nullptr;
        ui::ListBox* SkinsListBox = nullptr;
        ui::Label* lblHue = nullptr;
        ui::Label* lblHueVal = nullptr;
        ui::TrackBar* trbHue = nullptr;
        ui::Label* lblSaturation = nullptr;
        ui::Label* lblSaturationVal = nullptr;
        ui::TrackBar* trbSaturation = nullptr;
        ui::Button* btnResetHueSaturation = nullptr;
        ui::GroupBox* grpTransparency = nullptr;
        ui::TrackBar* trbAlphaBlend = nullptr;
        ui::Button* btnTranspTest = nullptr;
        ui::Button* btnDefaultStyle = nullptr;
    };

    // Makes the page's controls on `sheet` of `form` (which owns them) and wires them. The page sets
    // the form's own transparency while the user works the bars.
    SkinStylePage(ui::Form& form, ui::TabSheet& sheet, SkinManager& skins, SkinStylePageFrame& frame);
    SkinStylePage(const SkinStylePage&) = delete;
    SkinStylePage& operator=(const SkinStylePage&) = delete;

    const ControlSet& Controls() const { return c_; }
    // The transparency setting: the bar's position, 0 (opaque) .. 200.
    int Transparency() const;

    // The skin list from the engine (read from the skin folder again), the current skin selected, the
    // controls' states from the engine.
    void Refresh();
    // As the dialog shows: Refresh, and "Set Default Style" offered unless the default skin is on.
    void RefreshOnShow();

private:
    void MakeControls(ui::TabSheet& sheet);
    void Wire();
    void FillSkinList();
    void EnableTone(bool on);
    void SkinChosen();
    void HueChange();
    void SaturationChange();
    // Mouse down and up on the hue and saturation bars: the dialog is opaque while they are held.
    void ToneMouseDown();
    void ToneMouseUp();
    void ResetHueSaturation();
    void DefaultStyle();
    void AlphaBlendChange();
    // Held down, the transparency bar and the test button show the setting on both windows.
    void AlphaBlendMouseDown();
    void AlphaBlendMouseUp();

    ui::Form& form_;
    SkinManager& skins_;
    SkinStylePageFrame& frame_;
    ControlSet c_;
};

}  // namespace zl::skin
