// The physical constants and unit factors of the Constants and Units menus, shared by the
// scientific and the arbitrary-precision calculator (same item texts, order and ids).
//
// Each row carries its value twice: as the nearest double, which the scientific calculator
// uses, and as an exact product, which the arbitrary-precision calculator evaluates at its
// working precision. A product is decimal numbers and `pi`, each optionally raised to a whole
// power `^n` (n from 1 to 9), joined by `*` and `/` that apply from left to right, without blanks
// or brackets: "0.0254", "101325/760", "149597870700*648000/pi".
#pragma once

#include <cstddef>

enum class ConstantKind {
    Exact,     // fixed by the SI or another definition, so its product is exactly its value
    Measured,  // CODATA 2022 recommended value: its product is the published decimal
    Derived,   // computed from exact values by its product (R = N_A k, Stefan-Boltzmann ...)
};

struct ConstantItem {
    int id;
    const char* text;
    double value;         // the double nearest to the value
    const char* product;  // the value, exactly
    ConstantKind kind;
};

struct UnitItem {
    int id;
    const char* group;  // the Units submenu
    const char* text;
    double factor;        // the double nearest to the factor into the SI unit of the group
    const char* product;  // that factor, exactly
};

// The tables' lengths: a definition with another number of rows does not compile.
inline constexpr size_t CONSTANT_COUNT = 20;
inline constexpr size_t UNIT_COUNT = 37;
inline constexpr size_t UNIT_GROUP_COUNT = 9;

extern const ConstantItem CONSTANTS[CONSTANT_COUNT];
extern const UnitItem UNITS[UNIT_COUNT];

// The nine Units submenus in menu order.
extern const char* const UNIT_GROUPS[UNIT_GROUP_COUNT];

const ConstantItem* FindConstant(int id);
const UnitItem* FindUnit(int id);
