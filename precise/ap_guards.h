// Refusals of powers whose result could not be written or read back, decided before anything is
// computed. They estimate magnitudes in double precision: a full-precision logarithm would cost
// seconds at the largest precisions for a yes or no about exponents beyond 10^100.
#pragma once

#include <NTL/RR.h>

// Whether a power 10^e has a decimal exponent e within reach (|e| below 10^100).
bool DecimalExponentInReach(const NTL::RR& e);
// Whether x^y has a decimal exponent y log10|x| within reach (below 10^100).
bool PowerInReach(const NTL::RR& x, const NTL::RR& y);
