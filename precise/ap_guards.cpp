#include "ap_guards.h"

#include <cmath>

using NTL::RR;

namespace {

// Decimal exponents from 10^MAX_POWER_EXPONENT_DIGITS on are refused: such a text could never be
// read back, and building it pushes NTL past its exponent range.
constexpr double MAX_POWER_EXPONENT_DIGITS = 100;

// log10 |x| for x != 0, from the big float's binary exponent and leading bits.
double Log10Magnitude(const RR& x) {
    const NTL::ZZ& mantissa = x.mantissa();
    const long bits = NTL::NumBits(mantissa);
    const long dropped = bits > 60 ? bits - 60 : 0;
    const double top = NTL::to_double(NTL::abs(mantissa) >> dropped);
    return (std::log2(top) + static_cast<double>(x.exponent() + dropped)) * std::log10(2.0);
}

// log10 | log10 |x| | for x != 0 and |x| != 1. Near 1, log10 |x| is taken from |x| - 1, so that a
// base of 1 + 10^-5000 still counts its tiny logarithm.
double Log10OfLog10(const RR& x) {
    const RR t = NTL::abs(x) - 1;
    if (NTL::abs(t) < 0.5) {
        const double d = NTL::to_double(t);
        // ln(1 + t) / t lies between 0.8 and 1.4 here; below double's range it is 1.
        const double ratio = d == 0 ? 1.0 : std::log1p(d) / d;
        return Log10Magnitude(t) + std::log10(ratio) - std::log10(std::log(10.0));
    }
    return std::log10(std::fabs(Log10Magnitude(x)));
}

}  // namespace

bool DecimalExponentInReach(const RR& e) {
    return NTL::IsZero(e) || !(Log10Magnitude(e) >= MAX_POWER_EXPONENT_DIGITS);
}

bool PowerInReach(const RR& x, const RR& y) {
    if (NTL::IsZero(x) || NTL::IsZero(y) || NTL::abs(x) == 1) return true;
    return !(Log10Magnitude(y) + Log10OfLog10(x) >= MAX_POWER_EXPONENT_DIGITS);
}
