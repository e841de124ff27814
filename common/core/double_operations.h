// Operations and domain checks that the standard and scientific calculators' rows share.
#pragma once

#include "double_entry.h"

DoubleOutcome Sum(double a, double b);
DoubleOutcome Difference(double a, double b);
DoubleOutcome Product(double a, double b);
DoubleOutcome Quotient(double a, double b);
// The remainder of the operands truncated toward zero, with the sign of a: -10 mod 3 is -1.
DoubleOutcome Remainder(double a, double b);

// "ERROR: CANT DIVIDE BY 0" for b = 0 (a NaN is no 0 and divides into NaN).
const char* DivisorIsZero(double a, double b);
// "ERROR: UNDEFINED" when b truncates to 0 or either operand is infinite.
const char* NoRemainder(double a, double b);

// "ERROR: INVALID INPUT" for x < 0.
const char* NegativeArgument(double x);
// "ERROR: CANT DIVIDE BY 0" for x = 0.
const char* ZeroArgument(double x);

double SquareRoot(double x);
double Reciprocal(double x);
