/*
 * Colour arithmetic on packed 0x00BBGGRR values. AdjustTone converts to HSL, turns the hue and
 * scales the saturation, then rebuilds each channel through HueToChannel at offsets of +1/3, 0 and
 * -1/3. Mix blends channels linearly and underlies Lighten and Darken. ContrastText picks the text
 * colour with the larger (L1 + 0.05) / (L2 + 0.05) ratio from Luminance.
 */
#include "skin/Tone.h"

#include <algorithm>
#include <cmath>

namespace zl::skin {

namespace {

// Clamps to 0..1 before scaling, then rounds: 0.5 gives 127.5, which rounds to 128.
int To8(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// t is wrapped into 0..1 once. The channel rises from p to q over the first sixth, holds q up to
// one half, and falls back to p by two thirds.
double HueToChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

}  // namespace

Color AdjustTone(Color c, int hueOffset, int saturation) {
    hueOffset = std::clamp(hueOffset, 0, 359);
    saturation = std::clamp(saturation, -100, 100);
    // The mask drops anything above the 24 colour bits.
    if (hueOffset == 0 && saturation == 0) return c & 0x00FFFFFF;
    const double r = Red(c) / 255.0, g = Green(c) / 255.0, b = Blue(c) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    const double d = mx - mn;
    if (d <= 0) return c & 0x00FFFFFF;  // a grey: no hue to turn, no saturation to scale
    double s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double h;
    if (mx == r) {
        // For pure red, d = 1 and h = 0. With hueOffset 120, h becomes 1/3 and l = 0.5, s = 1 give
        // q = 1 and p = 0, so R = p, G = q, B = p: pure green.
        h = (g - b) / d + (g < b ? 6 : 0);
    } else if (mx == g) {
        h = (b - r) / d + 2;
    } else {
        h = (r - g) / d + 4;
    }
    h /= 6;
    // Both terms are non-negative, so fmod keeps h in [0, 1).
    h = std::fmod(h + hueOffset / 360.0, 1.0);
    // Saturation -100 gives a factor of 0, which leads to the grey branch; 100 doubles s, capped
    // at 1.
    s = std::clamp(s * (1 + saturation / 100.0), 0.0, 1.0);
    if (s <= 0) {
        int v = To8(l);
        return RgbColor(v, v, v);
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return RgbColor(To8(HueToChannel(p, q, h + 1.0 / 3)), To8(HueToChannel(p, q, h)), To8(HueToChannel(p, q, h - 1.0 / 3)));
}

Color Mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Each channel is rounded separately: halfway between 0 and 255 gives 128.
    auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return RgbColor(ch(Red(a), Red(b)), ch(Green(a), Green(b)), ch(Blue(a), Blue(b)));
}

Color Lighten(Color c, double t) { return Mix(c, 0x00FFFFFF, t); }
Color Darken(Color c, double t) { return Mix(c, 0x00000000, t); }

double Luminance(Color c) {
    auto lin = [](int v) {
        double x = v / 255.0;
        // The sRGB transfer curve is undone before the channels are weighted.
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(Red(c)) + 0.7152 * lin(Green(c)) + 0.0722 * lin(Blue(c));
}

Color ContrastText(Color background, Color darkText, Color lightText) {
    auto ratio = [](Color a, Color b) {
        double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
        return la > lb ? la / lb : lb / la;
    };
    // On a tie the dark text wins.
    return ratio(background, darkText) >= ratio(background, lightText) ? darkText : lightText;
}

}  // namespace zl::skin
