// The scientific calculator's binary operations and functions as rows: key, expression-line name,
// domain check and function, in double precision.
#pragma once

#include <cstddef>

#include "double_entry.h"

// The tables' lengths: a definition with another number of rows does not compile.
inline constexpr size_t SCIENTIFIC_OPERATOR_COUNT = 9;
inline constexpr size_t SCIENTIFIC_FUNCTION_COUNT = 26;

extern const DoubleOperator SCIENTIFIC_OPERATORS[SCIENTIFIC_OPERATOR_COUNT];
extern const DoubleFunction SCIENTIFIC_FUNCTIONS[SCIENTIFIC_FUNCTION_COUNT];
