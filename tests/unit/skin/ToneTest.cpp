// Contributors: read docs/CONTRIBUTING.md before changing anything.
#include <gtest/gtest.h>

#include "skin/Palette.h"
#include "skin/Skins.h"
#include "skin/Tone.h"

using namespace zl::skin;

namespace {

// A colour, the hue and saturation settings applied to it, and the colour expected from
// `AdjustTone`.
struct ToneCase {
    Color in;
    int hue;
    int saturation;
    Color out;
};

}  // namespace

TEST(SkinTone, HueAndSaturationOnKnownColours) {
    const ToneCase cases[] = {
        {RgbColor(255, 0, 0), 120, 0, RgbColor(0, 255, 0)},
        {RgbColor(255, 0, 0), 240, 0, RgbColor(0, 0, 255)},
        {RgbColor(255, 0, 0), 60, 0, RgbColor(255, 255, 0)},
        {RgbColor(255, 0, 0), 359, 0, RgbColor(255, 0, 4)},
        {RgbColor(255, 0, 0), 0, -100, RgbColor(128, 128, 128)},  // no saturation left: grey, lightness kept
        {RgbColor(200, 100, 100), 0, -50, RgbColor(175, 125, 125)},
        {RgbColor(200, 100, 100), 0, 100, RgbColor(250, 50, 50)},
        {RgbColor(74, 127, 181), 180, 0, RgbColor(181, 128, 74)},
        {RgbColor(74, 127, 181), 90, -30, RgbColor(165, 90, 165)},
        {RgbColor(30, 60, 90), 30, 50, RgbColor(15, 15, 105)},
        // greys, black and white have no hue: nothing to turn or scale
        {RgbColor(128, 128, 128), 200, 80, RgbColor(128, 128, 128)},
        {RgbColor(0, 0, 0), 100, 100, RgbColor(0, 0, 0)},
        {RgbColor(255, 255, 255), 100, -100, RgbColor(255, 255, 255)},
        // no adjustment leaves the colour exactly as it was
        {RgbColor(12, 34, 56), 0, 0, RgbColor(12, 34, 56)},
        // out-of-range settings are held to their ranges
        {RgbColor(255, 0, 0), 480, 0, RgbColor(255, 0, 4)},
        {RgbColor(200, 100, 100), 0, -300, RgbColor(150, 150, 150)},
    };
    for (const auto& c : cases) {
        // Prints the input colour in hex, then switches back to decimal for the settings.
        EXPECT_EQ(AdjustTone(c.in, c.hue, c.saturation), c.out)
            << "colour " << std::hex << c.in << std::dec << " hue " << c.hue << " saturation " << c.saturation;
    }
}

TEST(SkinTone, ReachesEveryColourOfAPalette) {
    const Palette base = BuildPalette(*InternalRecipe("XPLuna"));
    // Turns every look of the palette built from XPLuna's recipe by 120 degrees.
    const Palette turned = AdjustTone(base, 120, 0);
    int coloured = 0;
    for (std::size_t e = 0; e < kElementCount; ++e) {
        for (std::size_t s = 0; s < kStateCount; ++s) {
            const Look& a = base.looks[e][s];
            const Look& b = turned.looks[e][s];
            // The fill's two ends, the border and the text of every element and state must each
            // match `AdjustTone` applied to that colour alone.
            for (auto [x, y] : {std::pair{a.fill.from, b.fill.from}, std::pair{a.fill.to, b.fill.to},
                                std::pair{a.border, b.border}, std::pair{a.text, b.text}}) {
                EXPECT_EQ(y, AdjustTone(x, 120, 0));
                if (x != y) ++coloured;
            }
        }
    }
    // Requires at least one colour to change, so a palette of only greys cannot pass while
    // reaching nothing.
    EXPECT_GT(coloured, 0);
    // The corner radius is not a colour and must carry over unchanged.
    EXPECT_EQ(turned.radius, base.radius);
}
