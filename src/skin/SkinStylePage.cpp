// The dialog's "Skin Style" page: the skin list, hue and saturation on top of the skin, the
// transparency of the toolbar and the dialog, and the way back to the default look. The page only
// mirrors the skin engine's state and changes it; the engine keeps it for the whole run.
#include <initializer_list>
#include <string>

#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "i18n/Texts.h"
#include "skin/Skins.h"
#include "toolbar/MainForm.h"

namespace zl {

namespace {

// Designed for 120 pixels per inch, inside the page (369 wide).
constexpr int kGroupLeft = 12;
constexpr int kGroupWidth = 345;
constexpr int kStyleTop = 40;
constexpr int kStyleHeight = 226;
constexpr int kTransparencyTop = 276;
constexpr int kTransparencyHeight = 70;
constexpr const char* kNoSkins = N_("No skins available");

}  // namespace

void TfrmAdvSettings::CreateSkinStylePage() {
    auto* page = tsSkinStyle;
    auto label = [&](const char* name, ui::Control* parent, int left, int top, int width, const char* caption) {
        auto& l = Make<ui::Label>(name, parent);
        l.SetBounds(left, top, width, 20);
        l.SetCaption(caption);
        return &l;
    };
    auto bar = [&](const char* name, ui::Control* parent, int left, int top, int width, int min, int max, int pos,
                   int frequency, bool ticks) {
        auto& t = Make<ui::TrackBar>(name, parent);
        t.SetBounds(left, top, width, ticks ? 34 : 28);
        t.Min = min;
        t.Max = max;
        t.Frequency = frequency;
        t.ShowTicks = ticks;
        t.TabStop = false;
        t.SetPosition(pos);
        return &t;
    };

    grpStyle = &Make<ui::GroupBox>("grpStyle", page);
    grpStyle->SetBounds(kGroupLeft, kStyleTop, kGroupWidth, kStyleHeight);
    grpStyle->SetCaption("Select Style ");
    SkinsListBox = &Make<ui::ListBox>("SkinsListBox", grpStyle);
    SkinsListBox->SetBounds(12, 24, 156, 188);
    SkinsListBox->SetBackColor(0xFFFFFF);

    constexpr int kRight = 180;
    constexpr int kRightWidth = kGroupWidth - kRight - 10;
    lblHue = label("lblHue", grpStyle, kRight + 6, 26, 90, "Hue:");
    lblHueVal = label("lblHueVal", grpStyle, kRight + kRightWidth - 46, 26, 40, "0");
    trbHue = bar("trbHue", grpStyle, kRight, 48, kRightWidth, 0, 359, 0, 36, false);
    lblSaturation = label("lblSaturation", grpStyle, kRight + 6, 86, 90, "Saturation:");
    lblSaturationVal = label("lblSaturationVal", grpStyle, kRight + kRightWidth - 46, 86, 40, "0");
    trbSaturation = bar("trbSaturation", grpStyle, kRight, 108, kRightWidth, -100, 100, 0, 20, false);
    btnResetHueSaturation = &Make<ui::Button>("btnResetHueSaturation", grpStyle);
    btnResetHueSaturation->SetBounds(kRight + kRightWidth - 90, 150, 90, 26);
    btnResetHueSaturation->SetCaption("Reset");
    btnResetHueSaturation->SetEnabled(false);

    // The word and twenty blanks: the test button sits on the group's top edge after the word.
    grpTransparency = &Make<ui::GroupBox>("grpTransparency", page);
    grpTransparency->SetBounds(kGroupLeft, kTransparencyTop, kGroupWidth, kTransparencyHeight);
    grpTransparency->SetCaption("Transparency                    ");
    trbAlphaBlend = bar("trbAlphaBlend", grpTransparency, 10, 26, kGroupWidth - 20, 0, 200, 40, 5, true);
    btnTranspTest = &Make<ui::Button>("btnTranspTest", page);
    btnTranspTest->SetBounds(kGroupLeft + 128, kTransparencyTop - 4, 56, 22);
    btnTranspTest->SetCaption("Test");

    btnDefaultStyle = &Make<ui::Button>("btnDefaultStyle", page);
    btnDefaultStyle->SetBounds(kGroupLeft + kGroupWidth - 150, kTransparencyTop + kTransparencyHeight + 10, 150, 28);
    btnDefaultStyle->SetCaption("Set Default Style");
    btnDefaultStyle->SetEnabled(false);

    SkinsListBox->OnClick = [this] { SkinsListBoxClick(); };
    trbHue->OnChange = [this] { trbHueChange(); };
    trbSaturation->OnChange = [this] { trbSaturationChange(); };
    for (ui::TrackBar* tone : {trbHue, trbSaturation}) {
        tone->OnMouseDown = [this](const ui::MouseArgs&) { trbToneMouseDown(); };
        tone->OnMouseUp = [this](const ui::MouseArgs&) { trbToneMouseUp(); };
    }
    btnResetHueSaturation->OnClick = [this] { btnResetHueSaturationClick(); };
    btnDefaultStyle->OnClick = [this] { btnDefaultStyleClick(); };
    trbAlphaBlend->OnChange = [this] { trbAlphaBlendChange(); };
    trbAlphaBlend->OnMouseDown = [this](const ui::MouseArgs&) { trbAlphaBlendMouseDown(); };
    trbAlphaBlend->OnMouseUp = [this](const ui::MouseArgs&) { trbAlphaBlendMouseUp(); };
    btnTranspTest->OnMouseDown = [this](const ui::MouseArgs&) { btnTranspTestMouseDown(); };
    btnTranspTest->OnMouseUp = [this](const ui::MouseArgs&) { btnTranspTestMouseUp(); };
    RefreshSkinSettingsHook = [this] { RefreshSkinSettings(); };
}

void TfrmAdvSettings::FillSkinList() {
    const auto& skins = prog.Skins;
    SkinsListBox->SetItems(skins.SkinNames());
    SkinsListBox->SetItemIndex(SkinsListBox->IndexOf(skins.SkinName()));
    if (SkinsListBox->Items().empty()) SkinsListBox->Add(kNoSkins);
}

void TfrmAdvSettings::RefreshSkinSettings() {
    // The list may have changed on disk since the last look.
    prog.Skins.RescanSkinDirectory();
    FillSkinList();
    const bool tone = prog.Skins.ToneAdjustable();
    for (ui::Control* c : std::initializer_list<ui::Control*>{lblSaturation, lblSaturationVal, trbSaturation, lblHue,
                                                               lblHueVal, trbHue})
        c->SetEnabled(tone);
    lblHueVal->SetCaption(std::to_string(trbHue->Position()));
    lblSaturationVal->SetCaption(std::to_string(trbSaturation->Position()));
    btnResetHueSaturation->SetEnabled(prog.Skins.Hue() != 0 || prog.Skins.Saturation() != 0);
}

void TfrmAdvSettings::SkinsListBoxClick() {
    MarkChanged(1);
    const std::string name = SkinsListBox->Text();
    // With an empty engine the list holds only the notice, which is no skin: choosing it must not
    // become the current skin (and reach the settings file).
    if (name.empty() || name == prog.Skins.SkinName() || prog.Skins.SkinNames().empty()) return;
    // The toolbar picks its icon variants in the engine's before-change event.
    prog.Skins.SetSkin(name);
    const bool tone = skin::ToneAdjustable(name);
    for (ui::Control* c : std::initializer_list<ui::Control*>{lblSaturation, lblSaturationVal, trbSaturation, lblHue,
                                                               lblHueVal, trbHue})
        c->SetEnabled(tone);
    btnDefaultStyle->SetEnabled(name != skin::kDefaultSkin);
    prog.Skins.Repaint();
}

void TfrmAdvSettings::trbHueChange() {
    MarkChanged(1);
    auto& engine = prog.Skins;
    const int position = trbHue->Position();
    if (!engine.SkinChanging() && engine.Hue() != position) {
        engine.BeginUpdate();
        lblHueVal->SetCaption(std::to_string(position));
        engine.SetHue(position);
        engine.EndUpdate();
    }
    btnResetHueSaturation->SetEnabled(engine.Hue() != 0 || engine.Saturation() != 0);
}

void TfrmAdvSettings::trbSaturationChange() {
    MarkChanged(1);
    auto& engine = prog.Skins;
    const int position = trbSaturation->Position();
    if (!engine.SkinChanging() && engine.Saturation() != position) {
        engine.BeginUpdate();
        lblSaturationVal->SetCaption(std::to_string(position));
        engine.SetSaturation(position);
        engine.EndUpdate();
    }
    btnResetHueSaturation->SetEnabled(engine.Hue() != 0 || engine.Saturation() != 0);
}

void TfrmAdvSettings::trbToneMouseDown() {
    MarkChanged(1);
    // Colours are judged on the opaque window.
    AlphaBlend = false;
    NotifyFormChanged();
}

void TfrmAdvSettings::trbToneMouseUp() {
    MarkChanged(1);
    AlphaBlend = true;
    NotifyFormChanged();
}

void TfrmAdvSettings::btnResetHueSaturationClick() {
    MarkChanged(1);
    // The bars' change handlers apply the values.
    trbHue->SetPosition(0);
    trbSaturation->SetPosition(0);
}

void TfrmAdvSettings::btnDefaultStyleClick() {
    MarkChanged(1);
    btnDefaultStyle->SetEnabled(false);
    btnResetHueSaturationClick();
    prog.Skins.SetSkin(skin::kDefaultSkin);
    FillSkinList();
    for (ui::Control* c : std::initializer_list<ui::Control*>{lblSaturation, lblSaturationVal, trbSaturation, lblHue,
                                                               lblHueVal, trbHue})
        c->SetEnabled(true);
    prog.Skins.Repaint();
}

void TfrmAdvSettings::trbAlphaBlendChange() {
    UpdateOptions();
    MarkChanged(1);
    SetAlphaBlendValue(255 - trbAlphaBlend->Position());
}

void TfrmAdvSettings::trbAlphaBlendMouseDown() {
    trbAlphaBlendChange();
    // Both windows show the setting while the button is held.
    prog.frmMain->SetAlphaBlendValue(AlphaBlendValue());
}

void TfrmAdvSettings::trbAlphaBlendMouseUp() {
    MarkChanged(1);
    SetAlphaBlendValue(255);
    prog.frmMain->SetAlphaBlendValue(255);
}

void TfrmAdvSettings::btnTranspTestMouseDown() { trbAlphaBlendMouseDown(); }

void TfrmAdvSettings::btnTranspTestMouseUp() { trbAlphaBlendMouseUp(); }

}  // namespace zl
