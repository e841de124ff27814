/*
 * Fills the scientific operator and function tables. Each row pairs a key with its expression-line
 * name, an optional domain check that returns an error text or null, and the function giving the
 * value. Power and Root have no check; they screen their own results, turning an overflowing power
 * into an overflow error and a non-number into invalid input. Each table's length is fixed in the
 * header, and a static_assert rejects any row whose function is null.
 */
#include "scientific_operations.h"

#include <cmath>
#include <cstdint>

#include "double_operations.h"
#include "error_texts.h"
#include "real_math.h"
#include "table_check.h"

namespace {

using A = KeyAction;

const double PI = 3.141592653589793;
const double HALF_PI = 1.5707963267948966;
// 2^64 is exact in a double; a truncated magnitude below it fits a uint64_t.
const double TWO_TO_64 = 18446744073709551616.0;
// Powers beyond this, toward either infinity, overflow: (-10)^309 as 10^309 does.
const double POWER_LIMIT = 1.6332525973e308;
// Finite counts above this also report overflow, e.g. a product of 1.75e308.
const double COUNT_LIMIT = 1.7e308;

// ---- binary operations

// nCr and nPr count with the operands truncated toward zero; nothing here converts a double
// outside the 64-bit range to an integer.
const char* CountsOutOfDomain(double a, double b) {
    // r > n or r == 0 counts nothing and needs no conversion, so only a counted case with n >=
    // 2^64 overflows. For example, nCr(1e20, 0) is allowed but nCr(1e20, 5) overflows.
    const double n = std::trunc(a), r = std::trunc(b);
    if (std::isnan(n) || std::isnan(r) || n < 0 || r < 0) return ERROR_INVALID_INPUT;
    const bool counted = r <= n && r != 0;
    return counted && n >= TWO_TO_64 ? ERROR_OVERFLOW : nullptr;
}

DoubleOutcome Count(double a, double b, double (*count)(uint64_t, uint64_t)) {
    const double n = std::trunc(a), r = std::trunc(b);
    // Same truncation as the check; the 0 and 1 cases are answered before any cast.
    if (r > n) return 0.0;
    if (r == 0) return 1.0;
    const double value = count(static_cast<uint64_t>(n), static_cast<uint64_t>(r));
    // Infinity, from the early stop in real_math, also exceeds the limit.
    return value > COUNT_LIMIT ? DoubleOutcome(ERROR_OVERFLOW) : DoubleOutcome(value);
}

DoubleOutcome Choose(double a, double b) { return Count(a, b, Combinations); }
DoubleOutcome Arrange(double a, double b) { return Count(a, b, Permutations); }

// A negative base with a fractional exponent has no real power or root.
DoubleOutcome RealValue(double v) {
    return std::isnan(v) ? DoubleOutcome(ERROR_INVALID_INPUT) : DoubleOutcome(v);
}

DoubleOutcome Power(double a, double b) {
    // pow gives infinity on overflow and a non-number for (-2)^0.5. Overflow is tested first
    // because infinity is not a non-number, and a non-number fails the comparison and goes on to
    // RealValue.
    const double v = std::pow(a, b);
    return std::fabs(v) > POWER_LIMIT ? DoubleOutcome(ERROR_OVERFLOW) : RealValue(v);
}

// A negative x has a real y-th root only for an odd whole degree (the cube root of -8 is -2);
// pow would give a non-number for it.
DoubleOutcome Root(double x, double y) {
    // fmod keeps the sign of y, hence fabs: y = -3 gives -1 and still counts as odd.
    const bool oddWholeDegree = y == std::trunc(y) && std::fabs(std::fmod(y, 2.0)) == 1.0;
    // x = -8, y = 3: -pow(8, 1/3) is -2.
    if (x < 0 && oddWholeDegree) return RealValue(-std::pow(-x, 1 / y));
    // A negative x with any other degree, such as the square root (y = 2) of -4, gives a
    // non-number and so invalid input.
    return RealValue(std::pow(x, 1 / y));
}

// ---- domains

const char* OutsideUnitInterval(double x) {
    // A non-number fails both comparisons and is rejected; BelowOne and NotPositive behave the
    // same.
    return x >= -1 && x <= 1 ? nullptr : ERROR_INVALID_INPUT;
}
const char* BelowOne(double x) { return x >= 1 ? nullptr : ERROR_INVALID_INPUT; }
const char* OutsideOpenUnitInterval(double x) {
    return x > -1 && x < 1 ? nullptr : ERROR_INVALID_INPUT;
}
const char* NotPositive(double x) { return x > 0 ? nullptr : ERROR_INVALID_INPUT; }

const char* FactorialOutOfDomain(double x) {
    // A non-number passes both comparisons below, so it is tested on its own.
    if (std::isnan(x) || x < 0) return ERROR_INVALID_INPUT;
    // 170! is the last finite factorial in double precision.
    return x > 170 ? ERROR_OVERFLOW : nullptr;
}

// Bounds on the magnitude of x, so a large negative exponent overflows as well.
const char* TenPowerOverflows(double x) {
    // log10(1.7e308) is about 308.23, so E(308) passes while E(309) and E(-309) overflow.
    return std::fabs(x) > std::log10(1.7e308) ? ERROR_OVERFLOW : nullptr;
}
const char* ExpOverflows(double x) {
    // ln(1.7e308) is about 709.73.
    return std::fabs(x) > std::log(1.7e308) ? ERROR_OVERFLOW : nullptr;
}
const char* CubeOverflows(double x) {
    // 5.539658256754465e102 cubed is about 1.7e308, the same ceiling as the checks above.
    return std::fabs(x) > 5.539658256754465e102 ? ERROR_OVERFLOW : nullptr;
}
const char* SquareOverflows(double x) {
    // 1.3038404810405298e154 squared is about 1.7e308.
    return std::fabs(x) > 1.3038404810405298e154 ? ERROR_OVERFLOW : nullptr;
}

// ---- functions

double FactorialOf(double x) { return Factorial(static_cast<uint32_t>(x)); }

// (n + 1) * n / 2 for n = |x| truncated, with the sign of x: -4 gives -10, 4.7 gives 10.
double SigmaN(double x) {
    const double magnitude = std::trunc(std::fabs(x));
    double value;
    // The largest double below 2^64 is 2^64 - 2048, so n + 1 cannot wrap here.
    if (magnitude < TWO_TO_64) {
        const uint64_t n = static_cast<uint64_t>(magnitude);
        // Each factor is converted before multiplying, so the product cannot wrap in 64 bits.
        value = static_cast<double>(n + 1) * static_cast<double>(n) * 0.5;
    } else {
        value = (magnitude + 1) * magnitude * 0.5;  // infinite or beyond any 64-bit count
    }
    return x < 0 ? -value : value;
}

// Magnitudes whose power would underflow show as 0.
double Cube(double x) { return std::fabs(x) < 2.5712815906582353e-103 ? 0 : std::pow(x, 3); }
// Both thresholds are the magnitudes whose power is about 1.7e-308, mirroring the overflow limits;
// sqr(1e-160) shows 0.
double Square(double x) { return std::fabs(x) < 1.3038404810405297e-154 ? 0 : std::pow(x, 2); }

double TenPower(double x) { return std::pow(10.0, x); }
double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double ArcSin(double x) { return std::asin(x); }
double ArcCos(double x) { return std::acos(x); }
double ArcTan(double x) { return std::atan(x); }
double Sinh(double x) { return std::sinh(x); }
double Cosh(double x) { return std::cosh(x); }
double Tanh(double x) { return std::tanh(x); }
double AreaSinh(double x) { return std::asinh(x); }
double AreaCosh(double x) { return std::acosh(x); }
double AreaTanh(double x) { return std::atanh(x); }
double Exp(double x) { return std::exp(x); }
double Log10(double x) { return std::log10(x); }
double Ln(double x) { return std::log(x); }

}  // namespace

// Each name carries its own spacing as the expression line shows it; only mod sets the third
// field.
constexpr DoubleOperator SCIENTIFIC_OPERATORS[] = {
    {A::Add, " + ", false, nullptr, Sum},
    {A::Subtract, " - ", false, nullptr, Difference},
    {A::Multiply, " * ", false, nullptr, Product},
    {A::Divide, " / ", false, DivisorIsZero, Quotient},
    {A::Mod, " mod ", true, NoRemainder, Remainder},
    {A::Combinations, " nCr ", false, CountsOutOfDomain, Choose},
    {A::Permutations, " nPr ", false, CountsOutOfDomain, Arrange},
    {A::Power, " ^ ", false, nullptr, Power},
    {A::Root, " yroot ", false, nullptr, Root},
};
// A row missing from the initializer is zero-filled and has a null apply, so this fails; an extra
// row does not compile against the header's size.
static_assert(EveryRow(SCIENTIFIC_OPERATORS,
                       [](const DoubleOperator& r) { return r.apply != nullptr; }),
              "a row of SCIENTIFIC_OPERATORS is missing");

// The infinities are outside the domain of the periodic functions: their values are no numbers.
constexpr DoubleFunction SCIENTIFIC_FUNCTIONS[] = {
    {A::Sin, "sin", CallForm::Call, nullptr, Sin},
    {A::Cos, "cos", CallForm::Call, nullptr, Cos},
    {A::Tan, "tan", CallForm::Call, nullptr, Tan},
    {A::Pi, "pi", CallForm::Name, nullptr, [](double) { return PI; }},
    {A::ArcSin, "asin", CallForm::Call, OutsideUnitInterval, ArcSin},
    {A::ArcCos, "acos", CallForm::Call, OutsideUnitInterval, ArcCos},
    {A::ArcTan, "atan", CallForm::Call, nullptr, ArcTan},
    {A::HalfPi, "pi/2", CallForm::Name, nullptr, [](double) { return HALF_PI; }},
    {A::Sinh, "sinh", CallForm::Call, nullptr, Sinh},
    {A::Cosh, "cosh", CallForm::Call, nullptr, Cosh},
    {A::Tanh, "tanh", CallForm::Call, nullptr, Tanh},
    {A::DegreesToRadians, "d2r", CallForm::Call, nullptr, [](double x) { return x / 180 * PI; }},
    {A::AreaSinh, "asinh", CallForm::Call, nullptr, AreaSinh},
    {A::AreaCosh, "acosh", CallForm::Call, BelowOne, AreaCosh},
    {A::AreaTanh, "atanh", CallForm::Call, OutsideOpenUnitInterval, AreaTanh},
    {A::RadiansToDegrees, "r2d", CallForm::Call, nullptr, [](double x) { return x / PI * 180; }},
    {A::Factorial, "Factorial", CallForm::CallWhole, FactorialOutOfDomain, FactorialOf},
    {A::SumToN, "SigmaN", CallForm::Call, nullptr, SigmaN},
    {A::TenPower, "E", CallForm::Call, TenPowerOverflows, TenPower},
    {A::ExpPower, "exp", CallForm::Call, ExpOverflows, Exp},
    {A::Log, "log", CallForm::Call, NotPositive, Log10},
    {A::Ln, "ln", CallForm::Call, NotPositive, Ln},
    {A::Cube, "qube", CallForm::Call, CubeOverflows, Cube},
    {A::Square, "sqr", CallForm::Call, SquareOverflows, Square},
    {A::SquareRoot, "sqrt", CallForm::Call, NegativeArgument, SquareRoot},
    {A::Reciprocal, "inv", CallForm::Call, ZeroArgument, Reciprocal},
};
static_assert(EveryRow(SCIENTIFIC_FUNCTIONS,
                       [](const DoubleFunction& r) { return r.apply != nullptr; }),
              "a row of SCIENTIFIC_FUNCTIONS is missing");
