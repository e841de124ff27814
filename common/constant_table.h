// The physical constants and unit factors of the Constants and Units menus, shared by the
// scientific and the arbitrary-precision calculator (same item texts, order and ids).
#pragma once

#include <cstddef>

enum class ConstantKind {
    Value,         // the double `value`
    Permittivity,  // 10000000 / (((4 * c) * c) * pi), computed at the working precision
    Permeability,  // (4 * pi) / 10000000
};

struct ConstantItem {
    int id;
    const char* text;
    double value;  // for the computed kinds: the double the scientific calculator uses
    ConstantKind kind;
};

struct UnitItem {
    int id;
    const char* group;  // the Units submenu
    const char* text;
    double factor;  // into the SI unit of the group
};

extern const ConstantItem CONSTANTS[20];
extern const UnitItem UNITS[37];

// The nine Units submenus in menu order.
extern const char* const UNIT_GROUPS[9];

const ConstantItem* FindConstant(int id);
const UnitItem* FindUnit(int id);
