// Refusals of powers whose result could not be written or read back, decided before anything is
// computed. They estimate magnitudes in double precision: a full-precision logarithm would cost
// seconds at the largest precisions for a yes or no about exponents beyond 10^100.
#pragma once

#include <NTL/RR.h>

// log10 |x| for x != 0, from the big float's binary exponent and leading bits.
double Log10Magnitude(const NTL::RR& x);

// Overflow for a power 10^e whose decimal exponent e is out of reach (|e| >= 10^100).
void CheckDecimalExponent(const NTL::RR& e);
// Overflow for x^y whose decimal exponent y log10|x| is out of reach (beyond 10^100).
void CheckPower(const NTL::RR& x, const NTL::RR& y);
