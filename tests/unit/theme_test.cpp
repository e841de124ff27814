// The two palettes: the windows' own colours untouched on a light theme, and on a dark theme
// colours of the same hues that every text reads on.
#include "theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calculator_models.h"

bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << +c.red << ", " << +c.green << ", " << +c.blue << ")";
}

namespace {

// Every key of every calculator, with the calculator's name.
std::vector<std::pair<const char*, KeySpec>> EveryKey() {
    std::vector<std::pair<const char*, KeySpec>> keys;
    for (const CalcDescriptor& calculator : CALCULATORS)
        for (const KeySpec& key : MakeCalcModel(calculator.kind)->Keys())
            keys.emplace_back(calculator.name, key);
    return keys;
}

// Hue in degrees, and how far from grey (the HSL saturation's numerator, 0 to 1).
double Hue(Rgb c) {
    const double r = c.red, g = c.green, b = c.blue;
    return std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / M_PI;
}
double Chroma(Rgb c) {
    return (std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue})) / 255.0;
}
double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

TEST(Contrast, FollowsWcag) {
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},       {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},  // the grey just short of level AA on white
        {{115, 115, 115}, {250, 250, 250}, 4.54}, {{80, 80, 80}, {240, 240, 240}, 7.07},
        {{0, 0, 255}, {0, 0, 255}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Contrast(c.a, c.b), c.ratio, 0.01) << c.a << " on " << c.b;
}

TEST(Theme, DarkIsDecidedFromTheThemesOwnColours) {
    const struct {
        Rgb ground, text;
        bool dark;
    } cases[] = {
        {{255, 255, 255}, {46, 52, 54}, false},  // a light text view
        {{246, 245, 244}, {0, 0, 0}, false},     // a light window
        {{45, 45, 45}, {238, 238, 236}, true},   // a dark text view
        {{0, 0, 0}, {255, 255, 255}, true},      // high contrast, inverted
        {{49, 54, 59}, {239, 240, 241}, true},   // a bluish dark
    };
    for (const auto& c : cases) EXPECT_EQ(DarkGround(c.ground, c.text), c.dark) << c.ground;
}

TEST(LiftToContrast, RaisesLightnessJustEnough) {
    const Rgb ground{64, 64, 64};
    const Rgb colours[] = {{0, 0, 64},   {0, 0, 255},    {230, 0, 0}, {0, 64, 0},
                           {68, 34, 34}, {255, 128, 64}, {0, 0, 0},   {81, 81, 164}};
    for (const Rgb colour : colours) {
        const Rgb lifted = LiftToContrast(colour, ground, READABLE_CONTRAST);
        EXPECT_GE(Contrast(lifted, ground), READABLE_CONTRAST) << colour;
        if (Chroma(colour) > 0) {
            EXPECT_LT(HueDistance(Hue(lifted), Hue(colour)), 3) << colour;
        }
        // Just enough: one level less on every channel no longer reads, unless it was kept.
        if (lifted == colour) continue;
        const Rgb less{static_cast<unsigned char>(std::max(0, lifted.red - 2)),
                       static_cast<unsigned char>(std::max(0, lifted.green - 2)),
                       static_cast<unsigned char>(std::max(0, lifted.blue - 2))};
        EXPECT_LT(Contrast(less, ground), READABLE_CONTRAST) << colour << " lifted to " << lifted;
    }
    // Already readable: kept as it is.
    EXPECT_EQ(LiftToContrast({255, 128, 64}, {0, 0, 0}, READABLE_CONTRAST), (Rgb{255, 128, 64}));
    // Beyond what any lightness gives: white, the most there is.
    EXPECT_EQ(LiftToContrast({0, 0, 255}, {128, 128, 128}, 10), (Rgb{255, 255, 255}));
}

TEST(Theme, LightPaletteIsTheWindowsOwnColours) {
    const Palette& light = LightPalette();
    EXPECT_FALSE(light.dark);
    EXPECT_EQ(light.window, (Rgb{240, 240, 240}));
    EXPECT_EQ(light.text, (Rgb{0, 0, 0}));
    EXPECT_EQ(light.expression, (Rgb{80, 80, 80}));
    EXPECT_FALSE(light.field.has_value()) << "boxed fields keep the theme's ground";
    EXPECT_EQ(light.keyFace, (Rgb{250, 250, 250}));
    EXPECT_EQ(light.disabledCaption, (Rgb{115, 115, 115}));
    EXPECT_EQ(light.disabledFace, light.keyFace);
    for (const auto& [calc, key] : EveryKey())
        EXPECT_EQ(light.Caption(key.colour), key.colour) << calc << " " << key.caption;
}

TEST(Theme, DarkPaletteReadsEverywhereInTheSameHues) {
    const Palette& dark = DarkPalette();
    EXPECT_TRUE(dark.dark);
    ASSERT_TRUE(dark.field.has_value());
    // Dark grounds, under light texts.
    for (const Rgb ground : {dark.window, *dark.field, dark.keyFace, dark.disabledFace})
        EXPECT_LT(Luminance(ground), 0.1) << ground;
    const struct {
        const char* what;
        Rgb text, ground;
    } texts[] = {
        {"display on the window", dark.text, dark.window},
        {"display in a field", dark.text, *dark.field},
        {"expression line on the window", dark.expression, dark.window},
        {"expression line in a field", dark.expression, *dark.field},
        {"disabled key", dark.disabledCaption, dark.disabledFace},
    };
    for (const auto& t : texts)
        EXPECT_GE(Contrast(t.text, t.ground), READABLE_CONTRAST) << t.what << " " << t.text;
    // The expression line stays a step quieter than the display, as on a light theme.
    EXPECT_LT(Contrast(dark.expression, dark.window), Contrast(dark.text, dark.window));

    const auto keys = EveryKey();
    for (const auto& [calc, key] : keys) {
        const Rgb caption = dark.Caption(key.colour);
        EXPECT_GE(Contrast(caption, dark.keyFace), CAPTION_CONTRAST)
            << calc << " " << key.caption << " " << caption;
        EXPECT_GT(Luminance(caption), Luminance(dark.keyFace)) << calc << " " << key.caption;
        if (Chroma(key.colour) > 0) {
            EXPECT_LT(HueDistance(Hue(caption), Hue(key.colour)), 3)
                << calc << " " << key.caption << " " << key.colour << " became " << caption;
        }
    }
    // Kinds of key told apart by colour on a light theme stay apart on a dark one, and from a
    // disabled key, which has a face of its own too.
    EXPECT_FALSE(dark.disabledFace == dark.keyFace);
    std::vector<std::pair<Rgb, Rgb>> kinds;  // light and dark caption of each kind of key
    for (const auto& [calc, key] : keys) {
        EXPECT_FALSE(dark.Caption(key.colour) == dark.disabledCaption)
            << calc << " " << key.caption;
        const Rgb colour = key.colour;  // a structured binding is no lambda capture in C++17
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&colour](auto& k) { return k.first == colour; }))
            kinds.emplace_back(key.colour, dark.Caption(key.colour));
    }
    for (const auto& a : kinds)
        for (const auto& b : kinds)
            if (!(a.first == b.first)) {
                EXPECT_FALSE(a.second == b.second) << a.first << " and " << b.first;
            }
}

}  // namespace
