// Colour arithmetic of the skins: the hue and saturation adjustment a user applies on top of a skin,
// and the small mixing helpers the palettes are derived with. Colours are platform::Color, 0x00BBGGRR.
#pragma once

#include "platform/Types.h"

namespace zl::skin {

using platform::Color;

inline constexpr Color RgbColor(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// From the 0xRRGGBB notation designers and skin files use.
inline constexpr Color FromHex(unsigned rgb) {
    return RgbColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}
inline constexpr int Red(Color c) { return static_cast<int>(c & 0xFF); }
inline constexpr int Green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int Blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Turns the hue by `hueOffset` degrees (0..359) and scales the saturation by 1 + saturation / 100
// (saturation -100..100: -100 makes every colour grey, 100 doubles it), in HSL so that lightness is
// kept. Greys have no hue and stay as they are. Values outside the ranges are clamped.
Color AdjustTone(Color c, int hueOffset, int saturation);

// t = 0 gives a, t = 1 gives b.
Color Mix(Color a, Color b, double t);
Color Lighten(Color c, double t);  // towards white
Color Darken(Color c, double t);   // towards black
// Relative luminance, 0 (black) .. 1 (white).
double Luminance(Color c);
// Black-ish or white text, whichever reads better on the colour.
Color ContrastText(Color background, Color darkText = 0x00000000, Color lightText = 0x00FFFFFF);

}  // namespace zl::skin
