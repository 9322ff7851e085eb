/*
 * Builds the skin style page and connects it to the skin engine, the dialog's form and the frame.
 * The constructor makes every control into the ControlSet first and only then wires the events,
 * because the wiring dereferences those pointers. Handlers push changes into the engine (skin,
 * hue, saturation) or into the form and toolbar opacity (transparency), and each one reports a
 * configuration change to the frame. Refresh and RefreshOnShow go the other way, reading the
 * engine's state back into the list and the enabled states.
 */
#include "skin/SkinStylePage.h"

#include <initializer_list>
#include <string>

#include "i18n/Texts.h"
#include "skin/SkinManager.h"
#include "skin/Skins.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zl::skin {

namespace {

// Designed for 120 pixels per inch, inside the page (369 wide).
constexpr int kGroupLeft = 12;
constexpr int kGroupWidth = 345;
// The style group spans 40..266 and the transparency group 276..346, which leaves a 10-pixel gap.
// The default-style button is placed relative to the end of the transparency group.
constexpr int kStyleTop = 40;
constexpr int kStyleHeight = 226;
constexpr int kTransparencyTop = 276;
constexpr int kTransparencyHeight = 70;
// Marked for translation with N_. It is added to the list only when the engine has no skins, and
// SkinChosen refuses to apply it.
constexpr const char* kNoSkins = N_("No skins available");

}  // namespace

SkinStylePage::SkinStylePage(ui::Form& form, ui::TabSheet& sheet, SkinManager& skins, SkinStylePageFrame& frame)
    : form_(form), skins_(skins), frame_(frame) {
    // Must follow MakeControls: until then every pointer in c_ is null.
    MakeControls(sheet);
    Wire();
}

void SkinStylePage::MakeControls(ui::TabSheet& sheet) {
    auto* page = &sheet;
    // The form makes and owns each control; the helpers return plain pointers into it. Labels
    // always get a height of 20.
    auto label = [&](const char* name, ui::Control* parent, int left, int top, int width, const char* caption) {
        auto& l = form_.Make<ui::Label>(name, parent);
        l.SetBounds(left, top, width, 20);
        l.SetCaption(caption);
        return &l;
    };
    auto bar = [&](const char* name, ui::Control* parent, int left, int top, int width, int min, int max, int pos,
                   int frequency, bool ticks) {
        auto& t = form_.Make<ui::TrackBar>(name, parent);
        // A bar with visible ticks needs 34 pixels of height, one without needs 28.
        t.SetBounds(left, top, width, ticks ? 34 : 28);
        t.Min = min;
        t.Max = max;
        t.Frequency = frequency;
        t.ShowTicks = ticks;
        t.TabStop = false;
        // The position is set last, after the range has been given.
        t.SetPosition(pos);
        return &t;
    };

    c_.grpStyle = &form_.Make<ui::GroupBox>("grpStyle", page);
    c_.grpStyle->SetBounds(kGroupLeft, kStyleTop, kGroupWidth, kStyleHeight);
    c_.grpStyle->SetCaption("Select Style ");
    c_.SkinsListBox = &form_.Make<ui::ListBox>("SkinsListBox", c_.grpStyle);
    c_.SkinsListBox->SetBounds(12, 24, 156, 188);
    c_.SkinsListBox->SetBackColor(0xFFFFFF);

    constexpr int kRight = 180;
    // 345 - 180 - 10 = 155, so the right column runs from 180 to 335 inside the group.
    constexpr int kRightWidth = kGroupWidth - kRight - 10;
    ui::GroupBox* style = c_.grpStyle;
    c_.lblHue = label("lblHue", style, kRight + 6, 26, 90, N_("Hue:"));
    // Value labels are right-aligned in the column: left = 180 + 155 - 46 = 289, so with a width
    // of 40 they end at 329.
    c_.lblHueVal = label("lblHueVal", style, kRight + kRightWidth - 46, 26, 40, "0");
    // Hue runs 0..359 and saturation -100..100, the ranges AdjustTone clamps to. Frequencies 36
    // and 20 give ten intervals each.
    c_.trbHue = bar("trbHue", style, kRight, 48, kRightWidth, 0, 359, 0, 36, false);
    c_.lblSaturation = label("lblSaturation", style, kRight + 6, 86, 90, N_("Saturation:"));
    c_.lblSaturationVal = label("lblSaturationVal", style, kRight + kRightWidth - 46, 86, 40, "0");
    c_.trbSaturation = bar("trbSaturation", style, kRight, 108, kRightWidth, -100, 100, 0, 20, false);
    c_.btnResetHueSaturation = &form_.Make<ui::Button>("btnResetHueSaturation", style);
    c_.btnResetHueSaturation->SetBounds(kRight + kRightWidth - 90, 150, 90, 26);
    c_.btnResetHueSaturation->SetCaption("Reset");
    // Enabled later, by Refresh or a tone handler, once the engine's hue or saturation is
    // non-zero.
    c_.btnResetHueSaturation->SetEnabled(false);

    // The word and twenty blanks: the test button sits on the group's top edge after the word.
    c_.grpTransparency = &form_.Make<ui::GroupBox>("grpTransparency", page);
    c_.grpTransparency->SetBounds(kGroupLeft, kTransparencyTop, kGroupWidth, kTransparencyHeight);
    c_.grpTransparency->SetCaption("Transparency                    ");
    // The range is 0..200 and the bar starts at 40. AlphaBlendChange turns a position into alpha
    // 255 - position, so 40 gives 215 and 200 gives 55.
    c_.trbAlphaBlend = bar("trbAlphaBlend", c_.grpTransparency, 10, 26, kGroupWidth - 20, 0, 200, 40, 5, true);
    // The parent is the page, not the group, so the button can straddle the group's top edge at y
    // 272 and x 140.
    c_.btnTranspTest = &form_.Make<ui::Button>("btnTranspTest", page);
    c_.btnTranspTest->SetBounds(kGroupLeft + 128, kTransparencyTop - 4, 56, 22);
    c_.btnTranspTest->SetCaption("Test");

    c_.btnDefaultStyle = &form_.Make<ui::Button>("btnDefaultStyle", page);
    // Right-aligned with the groups: left 12 + 345 - 150 = 207, top 276 + 70 + 10 = 356.
    c_.btnDefaultStyle->SetBounds(kGroupLeft + kGroupWidth - 150, kTransparencyTop + kTransparencyHeight + 10, 150,
                                  28);
    c_.btnDefaultStyle->SetCaption("Set Default Style");
    c_.btnDefaultStyle->SetEnabled(false);
}

void SkinStylePage::Wire() {
    c_.SkinsListBox->OnClick = [this] { SkinChosen(); };
    c_.trbHue->OnChange = [this] { HueChange(); };
    c_.trbSaturation->OnChange = [this] { SaturationChange(); };
    // Both tone bars share the same press and release handlers.
    for (ui::TrackBar* tone : {c_.trbHue, c_.trbSaturation}) {
        tone->OnMouseDown = [this](const ui::MouseArgs&) { ToneMouseDown(); };
        tone->OnMouseUp = [this](const ui::MouseArgs&) { ToneMouseUp(); };
    }
    c_.btnResetHueSaturation->OnClick = [this] { ResetHueSaturation(); };
    c_.btnDefaultStyle->OnClick = [this] { DefaultStyle(); };
    c_.trbAlphaBlend->OnChange = [this] { AlphaBlendChange(); };
    c_.trbAlphaBlend->OnMouseDown = [this](const ui::MouseArgs&) { AlphaBlendMouseDown(); };
    c_.trbAlphaBlend->OnMouseUp = [this](const ui::MouseArgs&) { AlphaBlendMouseUp(); };
    // The test button shares the transparency bar's press and release handlers, so holding it
    // previews the current setting without moving the bar.
    c_.btnTranspTest->OnMouseDown = [this](const ui::MouseArgs&) { AlphaBlendMouseDown(); };
    c_.btnTranspTest->OnMouseUp = [this](const ui::MouseArgs&) { AlphaBlendMouseUp(); };
}

// Returns the stored setting, the bar position, not the form's current alpha, which is 255
// whenever nothing is held.
int SkinStylePage::Transparency() const { return c_.trbAlphaBlend->Position(); }

void SkinStylePage::FillSkinList() {
    c_.SkinsListBox->SetItems(skins_.SkinNames());
    // Items are replaced first and the current skin is selected by its name.
    c_.SkinsListBox->SetItemIndex(c_.SkinsListBox->IndexOf(skins_.SkinName()));
    // The notice is appended after the selection step, and only when the engine reported no names
    // at all.
    if (c_.SkinsListBox->Items().empty()) c_.SkinsListBox->Add(kNoSkins);
}

void SkinStylePage::EnableTone(bool on) {
    // The element type is spelled out because the list mixes Label* and TrackBar*, from which a
    // braced list cannot deduce one type.
    for (ui::Control* c : std::initializer_list<ui::Control*>{c_.lblSaturation, c_.lblSaturationVal, c_.trbSaturation,
                                                               c_.lblHue, c_.lblHueVal, c_.trbHue})
        c->SetEnabled(on);
}

void SkinStylePage::Refresh() {
    // The list may have changed on disk since the last look.
    skins_.RescanSkinDirectory();
    FillSkinList();
    // Here adjustability comes from the engine; SkinChosen uses the free ToneAdjustable for the
    // chosen name instead.
    EnableTone(skins_.ToneAdjustable());
    c_.lblHueVal->SetCaption(std::to_string(c_.trbHue->Position()));
    c_.lblSaturationVal->SetCaption(std::to_string(c_.trbSaturation->Position()));
    // Decided by the engine's values, not by the bar positions.
    c_.btnResetHueSaturation->SetEnabled(skins_.Hue() != 0 || skins_.Saturation() != 0);
}

void SkinStylePage::RefreshOnShow() {
    Refresh();
    c_.btnDefaultStyle->SetEnabled(skins_.SkinName() != kDefaultSkin);
}

void SkinStylePage::SkinChosen() {
    frame_.ConfigurationChanged();
    // The selected item's caption is the skin name.
    const std::string name = c_.SkinsListBox->Text();
    // With an empty engine the list holds only the notice, which is no skin: choosing it must not
    // become the current skin (and reach the settings file).
    if (name.empty() || name == skins_.SkinName() || skins_.SkinNames().empty()) return;
    // The toolbar picks its icon variants in the engine's before-change event.
    skins_.SetSkin(name);
    EnableTone(ToneAdjustable(name));
    c_.btnDefaultStyle->SetEnabled(name != kDefaultSkin);
    // Repaints only after the skin and the control states are updated.
    skins_.Repaint();
}

void SkinStylePage::HueChange() {
    frame_.ConfigurationChanged();
    const int position = c_.trbHue->Position();
    // Nothing reaches the engine while it reports a skin change in progress, or when the bar
    // already matches the engine's value. The label caption is updated only inside this branch.
    if (!skins_.SkinChanging() && skins_.Hue() != position) {
        skins_.BeginUpdate();
        c_.lblHueVal->SetCaption(std::to_string(position));
        skins_.SetHue(position);
        skins_.EndUpdate();
    }
    // Recomputed even when the change was skipped, so the button always follows the engine.
    c_.btnResetHueSaturation->SetEnabled(skins_.Hue() != 0 || skins_.Saturation() != 0);
}

void SkinStylePage::SaturationChange() {
    frame_.ConfigurationChanged();
    const int position = c_.trbSaturation->Position();
    if (!skins_.SkinChanging() && skins_.Saturation() != position) {
        skins_.BeginUpdate();
        c_.lblSaturationVal->SetCaption(std::to_string(position));
        skins_.SetSaturation(position);
        skins_.EndUpdate();
    }
    c_.btnResetHueSaturation->SetEnabled(skins_.Hue() != 0 || skins_.Saturation() != 0);
}

void SkinStylePage::ToneMouseDown() {
    frame_.ConfigurationChanged();
    // Colours are judged on the opaque window.
    form_.AlphaBlend = false;
    form_.NotifyFormChanged();
}

void SkinStylePage::ToneMouseUp() {
    frame_.ConfigurationChanged();
    // Restores blending on release; the value itself is left as the transparency handlers set it.
    form_.AlphaBlend = true;
    form_.NotifyFormChanged();
}

void SkinStylePage::ResetHueSaturation() {
    frame_.ConfigurationChanged();
    // The bars' change handlers apply the values.
    c_.trbHue->SetPosition(0);
    c_.trbSaturation->SetPosition(0);
}

void SkinStylePage::DefaultStyle() {
    frame_.ConfigurationChanged();
    c_.btnDefaultStyle->SetEnabled(false);
    // The tone is reset before switching skin, so the default skin is applied without the old
    // adjustment. FillSkinList then selects it in the list.
    ResetHueSaturation();
    skins_.SetSkin(kDefaultSkin);
    FillSkinList();
    // Unconditional, because kDefaultSkin ("Aluminium") is adjustable under ToneAdjustable.
    EnableTone(true);
    skins_.Repaint();
}

void SkinStylePage::AlphaBlendChange() {
    frame_.TransparencyChanged();
    frame_.ConfigurationChanged();
    // Position 0 gives 255 (opaque), 40 gives 215 and 200 gives 55.
    form_.SetAlphaBlendValue(255 - c_.trbAlphaBlend->Position());
}

void SkinStylePage::AlphaBlendMouseDown() {
    // Runs first so the form's alpha value is already updated when it is read for the toolbar.
    AlphaBlendChange();
    // Both windows show the setting while the button is held.
    frame_.SetToolbarOpacity(form_.AlphaBlendValue());
}

void SkinStylePage::AlphaBlendMouseUp() {
    frame_.ConfigurationChanged();
    // Release makes both windows opaque whatever the position; the setting stays in the bar.
    form_.SetAlphaBlendValue(255);
    frame_.SetToolbarOpacity(255);
}

}  // namespace zl::skin
