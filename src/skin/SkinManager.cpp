/*
 * Holds the current skin's name, tone settings and the palettes derived from them, and turns each
 * change into a repaint request. Setters store their value, call Recompute to rebuild the base
 * palette from the named recipe and the effective one with hue and saturation, then call Changed,
 * which repaints through OnRepaint or, inside BeginUpdate and EndUpdate, only marks the manager
 * dirty. The ui::Theme methods and the painter accessors read the effective palette.
 */
#include "skin/SkinManager.h"

#include <algorithm>

#include "skin/Skins.h"

namespace zl::skin {

SkinManager::SkinManager() : name_(kDefaultSkin) { Recompute(); }

void SkinManager::SetSkinDirectory(platform::IFiles& files, const std::string& folder) {
    files_ = &files;
    directory_ = folder;
    RescanSkinDirectory();
}

void SkinManager::RescanSkinDirectory() {
    // With no files interface set, the file skin list is just emptied; a repaint follows only if
    // looks or radii differ from before.
    fileSkins_ = files_ ? FindSkinFiles(*files_, directory_) : std::vector<FileSkin>{};
    // The current skin may have come from a file that changed or went away.
    Palette before = effective_;
    Recompute();
    if (!(before.looks == effective_.looks && before.radius == effective_.radius)) Changed();
}

std::vector<std::string> SkinManager::SkinNames() const {
    std::vector<std::string> names;
    if (internal_)
        for (const auto& s : InternalSkins()) names.emplace_back(s.name);
    for (const auto& s : fileSkins_) names.push_back(s.name);
    return names;
}

void SkinManager::OfferInternalSkins(bool offer) {
    if (internal_ == offer) return;
    internal_ = offer;
    Palette before = effective_;
    Recompute();
    if (!(before.looks == effective_.looks && before.radius == effective_.radius)) Changed();
}

// Built-in skins are searched first, and only while offered; names compare case-sensitively here.
const Recipe* SkinManager::RecipeOf(const std::string& name) const {
    if (internal_)
        for (const auto& s : InternalSkins())
            if (name == s.name) return &s.recipe;
    for (const auto& s : fileSkins_)
        if (name == s.name) return &s.recipe;
    return nullptr;
}

bool SkinManager::KnowsSkin(const std::string& name) const { return RecipeOf(name) != nullptr; }

void SkinManager::SetSkin(const std::string& name) {
    // The guard decrements changing_ on every exit, also when OnBeforeChange throws, so
    // SkinChanging is true during the callback and the repaint.
    ++changing_;
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{changing_};
    if (OnBeforeChange) OnBeforeChange(name);
    name_ = name;
    ++serial_;
    Recompute();
    Changed();
}

void SkinManager::SetHue(int hueOffset) {
    // Clamped first, so a value that clamps to the current hue changes nothing.
    hueOffset = std::clamp(hueOffset, 0, 359);
    if (hueOffset == hue_) return;
    hue_ = hueOffset;
    Recompute();
    Changed();
}

void SkinManager::SetSaturation(int saturation) {
    saturation = std::clamp(saturation, -100, 100);
    if (saturation == saturation_) return;
    saturation_ = saturation;
    Recompute();
    Changed();
}

void SkinManager::SetActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    Changed();
}

void SkinManager::BeginUpdate() { ++updating_; }

void SkinManager::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored; only the outermost one repaints, and
    // only if a change was recorded.
    if (updating_ == 0) return;
    if (--updating_ == 0 && dirty_) {
        dirty_ = false;
        Repaint();
    }
}

void SkinManager::Repaint() {
    if (OnRepaint) OnRepaint();
}

void SkinManager::Changed() {
    if (updating_ > 0) {
        dirty_ = true;
    } else {
        Repaint();
    }
}

bool SkinManager::ToneAdjustable() const { return skin::ToneAdjustable(name_); }

bool SkinManager::RoundedAboutBox() const { return skin::RoundedAboutBox(name_); }

std::vector<IconRow> SkinManager::IconRows() const { return IconRowsFor(name_); }

bool SkinManager::UsesDarkGlyphs() const { return IconRows().back().toolbar == Variant::Dark; }

Color SkinManager::ColorOf(Element e, Layer layer, State s) const {
    const skin::Look& l = effective_.Of(e, s);
    switch (layer) {
        case Layer::Fill:
            return Mix(l.fill.from, l.fill.to, 0.5);
        case Layer::Border:
            return l.border;
        case Layer::Text:
            return l.text;
    }
    return l.text;
}

// The two enumerations list the same parts in the same order.
static_assert(static_cast<int>(ui::ThemePart::Progress) == static_cast<int>(Element::Progress));
static_assert(static_cast<int>(ui::ThemeState::Disabled) == static_cast<int>(State::Disabled));

// The casts rely on ThemePart and ThemeState sharing the order of Element and State, which the
// asserts above check at the last member.
ui::ThemeLook SkinManager::Look(ui::ThemePart part, ui::ThemeState state) const {
    const skin::Look& l = effective_.Of(static_cast<Element>(part), static_cast<State>(state));
    return ui::ThemeLook{l.fill.from, l.fill.to, l.border, l.text};
}

int SkinManager::Radius(ui::ThemePart part) const { return effective_.Radius(static_cast<Element>(part)); }

ui::ThemeAnimations SkinManager::Animations() const {
    ui::ThemeAnimations a;
    // The moving flag has no entry here, and skin changes use the page change length.
    a.formShow = Animation.formShow ? kFadeMs : 0;
    a.formHide = Animation.formHide ? kFadeMs : 0;
    a.pageChange = Animation.pageChange ? kPageChangeMs : 0;
    a.dialogShow = Animation.dialogShow ? kFadeMs : 0;
    a.dialogHide = Animation.dialogHide ? kFadeMs : 0;
    a.minimize = Animation.minimizing ? kFadeMs : 0;
    a.skinChange = Animation.skinChange ? kPageChangeMs : 0;
    return a;
}

void SkinManager::Recompute() {
    const Recipe* r = RecipeOf(name_);
    // A name without a recipe is painted from the default skin; tone applies only where the
    // current name allows it, otherwise effective equals base.
    base_ = BuildPalette(r ? *r : *InternalRecipe(kDefaultSkin));
    effective_ = ToneAdjustable() ? AdjustTone(base_, hue_, saturation_) : base_;
}

}  // namespace zl::skin
