// Contributors: read docs/CONTRIBUTING.md before changing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/IconVariants.h"
#include "skin/SkinManager.h"
#include "skin/Skins.h"

using namespace zl::skin;

namespace {

// The fixture counts repaints and logs each before-change event as "current -> next". The suffix
// is added when SkinChanging is already true, so the log shows both the name still in effect and
// the flag at the moment the event fires.
struct Manager : ::testing::Test {
    SkinManager skins;
    int repaints = 0;
    std::vector<std::string> log;
    Manager() {
        skins.OnRepaint = [this] { ++repaints; };
        skins.OnBeforeChange = [this](const std::string& next) {
            log.push_back(skins.SkinName() + " -> " + next + (skins.SkinChanging() ? " (changing)" : ""));
        };
    }
};

}  // namespace

// The 26 built-in names run alphabetically up to XPSilver, and then WEB, LikeiOS4 and Retro follow
// in that order.
TEST_F(Manager, StartsWithAluminiumUntintedAndListsTheBuiltInSkinsInOrder) {
    EXPECT_EQ(skins.SkinName(), "Aluminium");
    EXPECT_EQ(skins.Hue(), 0);
    EXPECT_EQ(skins.Saturation(), 0);
    EXPECT_FALSE(skins.SkinChanging());
    const std::vector<std::string> expected = {
        "Aluminium", "BlueGauze", "BluePlastic", "Cappuccino", "Cold", "Desert", "Elegant", "Golden", "GrayPlastic",
        "LikeOperaStyle", "LongHorn", "Neutral", "Neutral2", "Neutral3", "Neutral4", "Office2007 Black",
        "Office2007 Blue", "Office2010 Blue", "TheFrog", "WLM", "WMP11", "XPLuna", "XPSilver", "WEB", "LikeiOS4", "Retro"};
    EXPECT_EQ(skins.SkinNames(), expected);
    // With hue and saturation both 0, the colours equal the palette built straight from the
    // recipe, with no tone applied.
    EXPECT_EQ(skins.Colors().looks, BuildPalette(*InternalRecipe("Aluminium")).looks);
}

// Every pair of built-in palettes is compared, which for 26 names is 325 comparisons.
TEST_F(Manager, EverySkinLooksLikeItselfAndNoOther) {
    const auto names = skins.SkinNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_NE(BuildPalette(*InternalRecipe(names[i])).looks, BuildPalette(*InternalRecipe(names[j])).looks)
                << names[i] << " and " << names[j];
        }
    }
    // Every state of a button is drawn differently, in every skin.
    for (const auto& name : names) {
        skins.SetSkin(name);
        // Only the pairs Normal/Hot, Hot/Pressed and Normal/Disabled must differ; Normal and
        // Pressed may share a look.
        EXPECT_NE(skins.LookOf(Element::Button, State::Normal), skins.LookOf(Element::Button, State::Hot)) << name;
        EXPECT_NE(skins.LookOf(Element::Button, State::Hot), skins.LookOf(Element::Button, State::Pressed)) << name;
        EXPECT_NE(skins.LookOf(Element::Button, State::Normal), skins.LookOf(Element::Button, State::Disabled)) << name;
    }
}

TEST_F(Manager, SettingASkinRaisesTheBeforeChangeEventFirstAndRepaints) {
    skins.SetSkin("Golden");
    skins.SetSkin("Golden");  // applied again, as a load always is
    // The event fires while the old name is still current and SkinChanging is set. Reapplying the
    // same name still raises it.
    EXPECT_EQ(log, (std::vector<std::string>{"Aluminium -> Golden (changing)", "Golden -> Golden (changing)"}));
    EXPECT_EQ(skins.SkinName(), "Golden");
    EXPECT_FALSE(skins.SkinChanging());
    // Each SetSkin repaints once, so two calls give two repaints.
    EXPECT_EQ(repaints, 2);
    EXPECT_EQ(skins.Colors().looks, BuildPalette(*InternalRecipe("Golden")).looks);
}

// An unknown name is stored as given, but KnowsSkin stays false and painting falls back to the
// default recipe (Aluminium). Tone stays adjustable, and only the default icon row applies.
TEST_F(Manager, AnUnknownNameIsKeptAndPaintedWithTheDefaultLook) {
    skins.SetSkin("Golden");
    skins.SetSkin("NoSuchSkin");
    EXPECT_EQ(skins.SkinName(), "NoSuchSkin");
    EXPECT_FALSE(skins.KnowsSkin("NoSuchSkin"));
    EXPECT_EQ(skins.Colors().looks, BuildPalette(*InternalRecipe("Aluminium")).looks);
    EXPECT_TRUE(skins.ToneAdjustable());
    EXPECT_EQ(skins.IconRows().size(), 1u);  // the default row only
}

TEST_F(Manager, HueAndSaturationInsideAnUpdateRepaintOnceAtItsEnd) {
    const Palette before = skins.Colors();
    skins.BeginUpdate();
    skins.SetHue(120);
    skins.SetSaturation(-50);
    EXPECT_EQ(repaints, 0);
    // Colors changes at once, so it can be read before EndUpdate; only the repaint is deferred. It
    // starts untinted, so AdjustTone is applied to the original Aluminium palette.
    EXPECT_EQ(skins.Colors().looks, AdjustTone(before, 120, -50).looks);  // readable at once, painted later
    skins.EndUpdate();
    EXPECT_EQ(repaints, 1);

    // Nested updates repaint once, at the outermost end.
    skins.BeginUpdate();
    skins.BeginUpdate();
    skins.SetHue(200);
    skins.EndUpdate();
    EXPECT_EQ(repaints, 1);
    skins.EndUpdate();
    EXPECT_EQ(repaints, 2);

    // A value equal to the current one changes nothing and paints nothing.
    skins.BeginUpdate();
    skins.SetHue(200);
    skins.SetSaturation(-50);
    skins.EndUpdate();
    // Hue is already 200 and saturation is already -50, so the update ends with nothing changed
    // and no repaint.
    EXPECT_EQ(repaints, 2);
    // An unmatched end does not repaint or break the next update.
    skins.EndUpdate();
    EXPECT_EQ(repaints, 2);
    // Outside an update each change repaints at once.
    skins.SetSaturation(10);
    // This repaint also shows the unmatched EndUpdate did not leave the manager inside an update.
    EXPECT_EQ(repaints, 3);
}

// Values are clamped, not wrapped: 400 becomes 359 rather than 40, and -1 becomes 0 rather than
// 359. Saturation is held to the range -100 to 100.
TEST_F(Manager, HueAndSaturationAreHeldToTheirRanges) {
    skins.SetHue(400);
    skins.SetSaturation(-250);
    EXPECT_EQ(skins.Hue(), 359);
    EXPECT_EQ(skins.Saturation(), -100);
    skins.SetHue(-1);
    skins.SetSaturation(101);
    EXPECT_EQ(skins.Hue(), 0);
    EXPECT_EQ(skins.Saturation(), 100);
}

// GrayPlastic and Neutral2 show their base palette whatever the tone is, and report the tone
// controls as off. Every other skin shows AdjustTone(base, 120, -50).
TEST_F(Manager, GreySkinsTurnTheToneControlsOffAndIgnoreTheTone) {
    skins.SetHue(120);
    skins.SetSaturation(-50);
    for (const auto& name : skins.SkinNames()) {
        skins.SetSkin(name);
        const bool grey = name == "GrayPlastic" || name == "Neutral2";
        EXPECT_EQ(skins.ToneAdjustable(), !grey) << name;
        const Palette base = BuildPalette(*InternalRecipe(name));
        EXPECT_EQ(skins.Colors().looks, grey ? base.looks : AdjustTone(base, 120, -50).looks) << name;
    }
    // The setting itself survives the grey skin: back on a colourful one it applies again.
    EXPECT_EQ(skins.Hue(), 120);
}

// For the two square skins the window radius must also be 0.
TEST_F(Manager, TheAboutBoxIsRectangularOnlyForBlueGauzeAndNeutral3) {
    for (const auto& name : skins.SkinNames()) {
        skins.SetSkin(name);
        const bool square = name == "BlueGauze" || name == "Neutral3";
        EXPECT_EQ(skins.RoundedAboutBox(), !square) << name;
        if (square) {
            EXPECT_EQ(skins.Radius(Element::Window), 0) << name;
        }
    }
}

TEST(SkinIconRows, EachSkinAppliesTheDefaultRowThenItsOwn) {
    const auto L = Variant::Light, D = Variant::Dark;
    // Every skin's rows start with this row; some skins then add a second one.
    const IconRow def{L, 1, 0, L, L, L};
    const struct {
        const char* skin;
        std::vector<IconRow> rows;
    } cases[] = {
        {"BlueGauze", {def}},
        {"XPLuna", {def}},
        {"GrayPlastic", {def}},
        {"Aluminium", {def, {D, 3, 2, D, D, L}}},
        {"LikeiOS4", {def, {D, 3, 0, D, L, L}}},
        {"LikeOperaStyle", {def, {D, 3, 0, D, L, L}}},
        {"WEB", {def, {L, 3, 2, D, D, L}}},
        {"Office2007 Black", {def, {D, 3, 0, D, L, D}}},
        {"Cappuccino", {def, {D, 3, 2, D, D, D}}},
        {"Cold", {def, {D, 3, 2, D, D, D}}},
        {"WMP11", {def, {D, 3, 2, D, D, D}}},
        {"aluminium", {def}},  // names match exactly
    };
    for (const auto& c : cases) EXPECT_EQ(IconRowsFor(c.skin), c.rows) << c.skin;
}

TEST(SkinIconRows, ARowNamesThePictureOfEveryControl) {
    using S = IconAssignment::Slot;
    // A missing control/slot pair returns -999, which no expected index equals, so a missing
    // assignment fails the check.
    auto find = [](const std::vector<IconAssignment>& all, const std::string& control, S slot) {
        for (const auto& a : all)
            if (a.control == control && a.slot == slot) return a.index;
        return -999;
    };
    // Each row comes from the last entry of the skin's row list: XPLuna's default row, Aluminium's
    // own row, and Office2007 Black's own row.
    const auto light = AssignmentsFor(IconRowsFor("XPLuna").back(), true);
    const auto dark = AssignmentsFor(IconRowsFor("Aluminium").back(), false);
    const auto mixed = AssignmentsFor(IconRowsFor("Office2007 Black").back(), true);
    const struct {
        const char* control;
        S slot;
        int light, dark, mixed;
    } cases[] = {
        {"imgArrowDisbl2Col", S::Image, 23, 59, 59}, {"imgArrowWp2Ori", S::Image, 23, 59, 59},
        {"imgArrowOri2Col", S::Image, 25, 61, 61},   {"imgArrow1", S::Image, 23, 59, 59},
        {"imgArrow2", S::Image, 24, 60, 60},         {"btnHead", S::Image, 1, 3, 3},
        {"btnHead", S::HotImage, 0, 2, 0},           {"btnPopupMenu", S::Image, 3, 39, 39},
        {"btnPopupMenu", S::HotImage, 3, 39, 3},     {"btnRestoreOriginalSettings", S::Image, 11, 47, 47},
        {"btnKiosk", S::Image, 27, 63, 63},          {"btnTray", S::Image, 2, 38, 38},
        {"btnInfo", S::Image, 4, 40, 40},            {"btnHelp", S::HotImage, 15, 51, 15},
        {"btnConfigSets", S::Image, 12, 48, 48},     {"btnShutdown", S::Image, 21, 57, 57},
        {"btnShutdown", S::HotImage, 22, 58, 22},    {"btnCleanDesktop", S::HotImage, 14, 50, 14},
        {"btnMinimizeAll", S::HotImage, 16, 52, 16}, {"btnAutoControl", S::Image, 6, 41, 42},
        {"btnAutoControl", S::HotImage, 6, 41, 6},   {"btnSetxWallpClear", S::Image, 8, 8, 44},
        {"btnSetxWallpaperOpen", S::Image, 9, 9, 45}, {"btnSetxAppReload", S::Image, 7, 7, 43},
        {"btnSetxFileClear", S::Image, 8, 8, 44},
    };
    // "dark" is Aluminium's row (mouse-over control off), whose file buttons stay light.
    for (const auto& c : cases) {
        EXPECT_EQ(find(light, c.control, c.slot), c.light) << c.control;
        EXPECT_EQ(find(dark, c.control, c.slot), c.dark) << c.control;
        // In the mixed row, Image takes the dark picture while most HotImage entries keep the
        // light one; for example, btnHelp is 51 in dark but 15 in mixed. The file buttons go dark
        // (44) there, yet stay light (8) in Aluminium's row.
        EXPECT_EQ(find(mixed, c.control, c.slot), c.mixed) << c.control;
    }
    EXPECT_EQ(find(light, "btnShutdown", S::HotImage), 22);
    // btnSetxAppOpen is absent from the case table and shares picture 9 with btnSetxWallpaperOpen.
    EXPECT_EQ(find(dark, "btnSetxAppOpen", S::Image), 9);
}

TEST_F(Manager, DarkPicturesFollowTheToolbarColumnOfTheRows) {
    for (const auto& name : skins.SkinNames()) {
        skins.SetSkin(name);
        // These are the eight skins whose own row in the icon-row test has Dark as its fourth
        // field; the default row has Light there.
        const bool dark = name == "Aluminium" || name == "LikeiOS4" || name == "LikeOperaStyle" || name == "WEB" ||
                          name == "Office2007 Black" || name == "Cappuccino" || name == "Cold" || name == "WMP11";
        EXPECT_EQ(skins.UsesDarkGlyphs(), dark) << name;
    }
}
