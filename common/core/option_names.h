// The names of the calculators' own controls, as option events, replay tokens and reports carry
// them. A window, its model and every driver name a control through these.
#pragma once

// The programmer calculator's base selector: "HEX", "DEC", "OCT" or "BIN".
inline constexpr const char* OPTION_BASE = "base";
// The converter's lists, by index, and the click that makes a number field the input ("upper",
// "lower").
inline constexpr const char* OPTION_CATEGORY = "category";
inline constexpr const char* OPTION_UPPER_UNIT = "upper-unit";
inline constexpr const char* OPTION_LOWER_UNIT = "lower-unit";
inline constexpr const char* OPTION_CLICK = "click";
inline constexpr const char* OPTION_CLICK_UPPER = "upper";
inline constexpr const char* OPTION_CLICK_LOWER = "lower";
// The arbitrary-precision calculator's precision fields, as typed or pasted.
inline constexpr const char* OPTION_BITS = "bits";
inline constexpr const char* OPTION_DIGITS = "digits";
