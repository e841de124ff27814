// The scientific calculator's binary operations and functions as rows: key, expression-line name,
// domain check and function, in double precision.
#pragma once

#include "double_entry.h"

extern const DoubleOperator SCIENTIFIC_OPERATORS[9];
extern const DoubleFunction SCIENTIFIC_FUNCTIONS[26];
