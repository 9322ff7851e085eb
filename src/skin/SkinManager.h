// The skin engine's state as the program sees it: the list of skins (built in, then found beside the
// executable), the current skin by name, the user's hue and saturation on top of it, and the palette
// the painters read. The program owns one; it has no globals.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "skin/IconVariants.h"
#include "skin/Palette.h"
#include "skin/SkinFile.h"
#include "ui/Theme.h"

namespace zl::skin {

// The engine's window animations (all on at first; the program switches them off on old systems).
struct AnimationSettings {
    bool formShow = true;
    bool formHide = true;
    bool dialogShow = true;
    bool dialogHide = true;
    bool moving = true;
    bool minimizing = true;
    bool pageChange = true;
    bool skinChange = true;
    friend bool operator==(const AnimationSettings&, const AnimationSettings&) = default;
};
inline constexpr int kFadeMs = 300;        // form and dialog show and hide, minimising
inline constexpr int kPageChangeMs = 200;  // page change and skin change

class SkinManager final : public ui::Theme {
public:
    SkinManager();
    SkinManager(const SkinManager&) = delete;
    SkinManager& operator=(const SkinManager&) = delete;

    // Where skin files are looked for (the executable's folder); reads the folder at once.
    void SetSkinDirectory(platform::IFiles& files, const std::string& folder);
    // Reads the skin directory again (the user may have added or removed skins meanwhile).
    void RescanSkinDirectory();
    const std::string& SkinDirectory() const { return directory_; }

    // Every skin name: the built-in skins in their order, then the ones found in the skin directory.
    std::vector<std::string> SkinNames() const;
    // Whether the built-in skins are offered (they are at first). Without them only the skin
    // directory's skins are listed and known; any other name is painted with the default look.
    void OfferInternalSkins(bool offer);

    const std::string& SkinName() const { return name_; }
    // Loads and applies a skin. OnBeforeChange runs first (with the new name, while SkinName() is still
    // the old one); setting a skin always applies it, also when the name is the current one. A name no
    // skin carries is kept as the current name and painted with the default skin's look.
    void SetSkin(const std::string& name);
    bool SkinChanging() const { return changing_ > 0; }
    // Whether the current name is a skin the manager has (built in or found).
    bool KnowsSkin(const std::string& name) const;

    int Hue() const { return hue_; }
    int Saturation() const { return saturation_; }
    // Clamped to 0..359 and -100..100. Outside an update each change repaints at once.
    void SetHue(int hueOffset);
    void SetSaturation(int saturation);
    // Changes between BeginUpdate and the matching EndUpdate repaint once, at the end; an update in
    // which nothing changed repaints nothing. Updates nest.
    void BeginUpdate();
    void EndUpdate();
    // Repaints every skinned window (runs OnRepaint).
    void Repaint();

    // The skin engine on or off; off, the windows are drawn with the system's own look (while a
    // dialog of the system's shows). A change repaints.
    bool Active() const override { return active_; }
    void SetActive(bool on);

    AnimationSettings Animation;
    // Every animation off (systems before Vista fade badly or not at all).
    void SwitchAnimationsOff() { Animation = AnimationSettings{false, false, false, false, false, false, false, false}; }

    // ---- ui::Theme: what the views draw with ----
    ui::ThemeLook Look(ui::ThemePart part, ui::ThemeState state) const override;
    int Radius(ui::ThemePart part) const override;
    ui::Finish Surface() const override { return effective_.finish; }
    ui::ThemeAnimations Animations() const override;
    unsigned SkinSerial() const override { return serial_; }

    // False for the skins whose colours ignore hue and saturation (the controls for them are off).
    bool ToneAdjustable() const;
    bool RoundedAboutBox() const;
    // The current skin's icon rows, default first.
    std::vector<IconRow> IconRows() const;
    // Whether the toolbar shows the dark pictures under the current skin.
    bool UsesDarkGlyphs() const;

    // The read side for painters: the current skin with hue and saturation applied.
    const Palette& Colors() const { return effective_; }
    const skin::Look& LookOf(Element e, State s) const { return effective_.Of(e, s); }
    Color ColorOf(Element e, Layer layer, State s) const;  // Fill gives the gradient's middle
    skin::Gradient Gradient(Element e, State s) const { return effective_.Of(e, s).fill; }
    int Radius(Element e) const { return effective_.Radius(e); }

    std::function<void(const std::string& newName)> OnBeforeChange;
    std::function<void()> OnRepaint;

private:
    const Recipe* RecipeOf(const std::string& name) const;
    void Recompute();
    void Changed();

    platform::IFiles* files_ = nullptr;
    std::string directory_;
    std::vector<FileSkin> fileSkins_;
    bool internal_ = true;
    std::string name_;
    int hue_ = 0;
    int saturation_ = 0;
    int updating_ = 0;
    bool dirty_ = false;
    int changing_ = 0;
    unsigned serial_ = 0;  // counts the skins applied
    bool active_ = true;
    Palette base_;
    Palette effective_;
};

}  // namespace zl::skin
