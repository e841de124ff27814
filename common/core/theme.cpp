#include "theme.h"

#include <algorithm>
#include <cmath>

namespace {

struct Hsl {
    double hue, saturation, lightness;  // hue in turns, all in [0, 1]
};

Hsl ToHsl(Rgb colour) {
    const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2, spread = high - low;
    if (spread == 0) return {0, 0, lightness};
    const double saturation = lightness > 0.5 ? spread / (2 - high - low) : spread / (high + low);
    double hue = high == r   ? (g - b) / spread + (g < b ? 6 : 0)
                 : high == g ? (b - r) / spread + 2
                             : (r - g) / spread + 4;
    return {hue / 6, saturation, lightness};
}

double HueChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

unsigned char Channel(double value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

Rgb ToRgb(Hsl hsl) {
    const double l = hsl.lightness, s = hsl.saturation;
    if (s == 0) return {Channel(l), Channel(l), Channel(l)};
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    return {Channel(HueChannel(p, q, hsl.hue + 1.0 / 3)), Channel(HueChannel(p, q, hsl.hue)),
            Channel(HueChannel(p, q, hsl.hue - 1.0 / 3))};
}

double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Palette MakeDarkPalette() {
    // The greys of a dark desktop's window, text views and raised buttons.
    const Rgb window{53, 53, 53}, field{45, 45, 45}, keyFace{64, 64, 64};
    const Palette& light = LightPalette();
    auto derived = [](Rgb own, Rgb ground) {
        return LiftToContrast(TurnedLightness(own), ground, READABLE_CONTRAST);
    };
    // The expression line's grey reads on the window and on the darker fields alike.
    return {true,
            window,
            derived(light.text, window),
            derived(light.expression, window),
            field,
            keyFace,
            derived(light.disabledCaption, keyFace),
            window};
}

}  // namespace

const Palette& LightPalette() {
    // The key face is a shade lighter than the window, and a disabled key's caption still reads
    // on it (4.5:1) yet is plainly not in use.
    static const Palette light{false,           {240, 240, 240},  // window
                               {0, 0, 0},                         // text
                               {80, 80, 80},                      // expression line
                               std::nullopt,                      // boxed fields: the theme's
                               {250, 250, 250},                   // key face
                               {115, 115, 115},                   // disabled caption
                               {250, 250, 250}};
    return light;
}

const Palette& DarkPalette() {
    static const Palette dark = MakeDarkPalette();
    return dark;
}

Rgb Palette::Caption(Rgb own) const {
    return dark ? LiftToContrast(TurnedLightness(own), keyFace, CAPTION_CONTRAST) : own;
}

double Luminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool DarkGround(Rgb ground, Rgb text) { return Luminance(ground) < Luminance(text); }

Rgb TurnedLightness(Rgb colour) {
    Hsl hsl = ToHsl(colour);
    hsl.lightness = 1 - hsl.lightness;
    return ToRgb(hsl);
}

Rgb LiftToContrast(Rgb colour, Rgb ground, double ratio) {
    Hsl hsl = ToHsl(colour);
    // In steps finer than one level of a channel, so the least lift that reads is found.
    const double step = 1.0 / 1024;
    for (Rgb lifted = colour; hsl.lightness < 1; hsl.lightness += step, lifted = ToRgb(hsl))
        if (Luminance(lifted) >= Luminance(ground) && Contrast(lifted, ground) >= ratio)
            return lifted;
    return {255, 255, 255};
}
