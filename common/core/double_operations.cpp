#include "double_operations.h"

#include <cmath>

#include "error_texts.h"

DoubleOutcome Sum(double a, double b) { return a + b; }
DoubleOutcome Difference(double a, double b) { return a - b; }
DoubleOutcome Product(double a, double b) { return a * b; }
DoubleOutcome Quotient(double a, double b) { return a / b; }

// fmod of the truncated values is the remainder of a division truncated toward zero, exact for
// every finite double, so operands beyond the 64-bit range still give their true remainder and no
// integer conversion can overflow.
DoubleOutcome Remainder(double a, double b) { return std::fmod(std::trunc(a), std::trunc(b)); }

const char* DivisorIsZero(double, double b) { return b == 0 ? ERROR_DIVIDE_BY_ZERO : nullptr; }

// The infinities have no remainder.
const char* NoRemainder(double a, double b) {
    const double n = std::trunc(a), r = std::trunc(b);
    return r == 0 || !std::isfinite(n) || !std::isfinite(r) ? ERROR_UNDEFINED : nullptr;
}

const char* NegativeArgument(double x) { return x < 0 ? ERROR_INVALID_INPUT : nullptr; }
const char* ZeroArgument(double x) { return x == 0 ? ERROR_DIVIDE_BY_ZERO : nullptr; }

double SquareRoot(double x) { return std::sqrt(x); }
double Reciprocal(double x) { return 1 / x; }
