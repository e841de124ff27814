// Big-number routines of the arbitrary-precision calculator: the text forms in which big floats
// (NTL RR) and big integers (NTL ZZ) reach the display, and the functions NTL does not offer.
//
// Text forms written here:
//   float text     FloatText: "12.5", "-0.003", "0.1e5", "0.12345e-7"
//   integer text   IntegerText: every decimal digit, "-" when negative, no grouping
//   exponent text  float text + "e" + integer text, m x 10^k; normalised mantissas lie in [1, 10]
//   huge factorial "1.0e(" + exponent text + ")", 10 to the power of the bracketed value
//
// Precision: NTL keeps the working precision (bits) and the output digits per thread. Every
// routine taking `bits` and `digits` applies them first; the others use whatever the calling
// thread set last, so callers apply their window's values before computing.
//
// Failures: NTL as built here ends the process on a refused argument instead of throwing, so
// the routines check every argument before NTL sees it. They never end the program; they throw
//   BigNumberError, whose failure() is
//     BigFailure::InvalidInput  an argument outside the routine's domain or a text that is not
//                               a number  (the engine shows "ERROR: INVALID INPUT")
//     BigFailure::Overflow      a result or an intermediate beyond what the big floats or a
//                               sensible display text can hold  ("ERROR: OVERFLOW")
//   OperationCancelled          from routines taking a CancelToken, once it was cancelled.
// Plain NTL arithmetic done by the caller (operand / x, log, sqrt, sin of a huge x ...) is not
// checked here: the caller must keep NTL's refusals out itself. Values read with TextToFloat stay
// within 10^(+-1e15), so sums, products and quotients of two of them are always safe.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ.h>

#include <stdexcept>
#include <string>

#include "cancel.h"

enum class BigFailure { InvalidInput, Overflow };

class BigNumberError : public std::runtime_error {
  public:
    BigNumberError(BigFailure failure, const std::string& why)
        : std::runtime_error(why), failure_(failure) {}
    BigFailure failure() const { return failure_; }

  private:
    BigFailure failure_;
};

// Largest working precision (bits) and output digits ApplyPrecision sets; larger requests are
// cut to these (NTL refuses 2^28 and beyond; the precision fields never get near).
inline constexpr int kMaxPrecisionBits = 1 << 24;
inline constexpr int kMaxOutputDigits = 1 << 22;

// Integers (floors, exponents of exponent texts, exact products) with more decimal digits than
// this are an Overflow: such a text could not be shown, and building it would block the window.
inline constexpr long kMaxIntegerDigits = 1000000;

// Decimal exponents a text may carry into a big float, both ways. The big floats themselves reach
// about 10^(+-3.4e17) on 64-bit machines; the margin keeps products and powers of values read
// from texts inside that range. Beyond it TextToFloat reports an Overflow.
inline constexpr long kMaxDecimalExponent = 1000000000000000L;

// Working precision = max(bits, 53), output digits = max(digits, 1), for the calling thread.
// Also makes NTL's refusals on this thread throw BigNumberError instead of ending the program.
void ApplyPrecision(int bits, int digits);

// Float text at the output digits (NTL's decimal stream output). Never throws.
std::string FloatText(const NTL::RR& x);

// Integer text, all digits (GMP's subquadratic conversion: 10000! in about a millisecond).
// Never throws, but for numbers of more than 65,536 digits, which it converts in pieces and
// which a CancelScope may cancel between them.
std::string IntegerText(const NTL::ZZ& n);

// Decimal text -> big float at the working precision: optional "-", digits with an optional
// ".", optional exponent ("e"/"E", optional sign, digits); at least one mantissa digit.
// Throws InvalidInput for anything else (empty, "-", "1.5e", letters, blanks); Overflow for a
// nonzero value whose decimal exponent lies beyond +-kMaxDecimalExponent (too large or too
// small alike). Mantissas of tens of thousands of digits are cut to the digits that can still
// decide the rounding, with a sticky last digit, so a pasted giant cannot block the window.
NTL::RR TextToFloat(const std::string& t);

// The largest big integer <= x. Throws Overflow when the integer would have more than
// kMaxIntegerDigits digits (its text could not be shown).
NTL::ZZ FloorToInteger(const NTL::RR& x);

// A display text as the integer tools read it: a text whose value is a whole number ("1" and a
// thousand zeros, "-12", "2.000", "1.5e3") exactly, however many digits it has, in a big float
// that carries every bit of it beyond the working precision; any other text as TextToFloat reads
// it. Throws as TextToFloat. Whole numbers beyond kMaxIntegerDigits digits are read rounded.
NTL::RR ReadWholeNumber(const std::string& t);

// "m" or "m e k": the part before the first "e" read with TextToFloat, the part after it as a
// decimal big integer (optional "-" or "+"); no "e" gives exponent 0. Throws InvalidInput for text
// that is not of that shape.
struct ExponentParts {
    NTL::RR mantissa;
    NTL::ZZ exponent;
};
ExponentParts SplitExponentText(const std::string& t);

// The same value with its mantissa in [1, 10]; a mantissa already in [1, 10] returns t
// unchanged. The mantissa must be positive (InvalidInput otherwise).
std::string NormalizeExponentText(const std::string& t, int bits, int digits);

// Arctangent of x in [0, 1] to the working precision: the Taylor series up to 1,400 bits,
// the bit-burst method with binary splitting above. InvalidInput outside [0, 1].
NTL::RR ArcTanCore(const NTL::RR& x, const CancelToken& cancel = CancelToken::Never());
// Arctangent in (-pi/2, pi/2); any x.
NTL::RR ArcTan(const NTL::RR& x, const CancelToken& cancel = CancelToken::Never());
// |x| <= 1, else InvalidInput.
NTL::RR ArcSin(const NTL::RR& x, const CancelToken& cancel = CancelToken::Never());
NTL::RR ArcCos(const NTL::RR& x, const CancelToken& cancel = CancelToken::Never());

// kind 's' sinh, 'c' cosh, 't' tanh (InvalidInput for another kind). Overflow for |x| >= 2^50
// (e^|x| near the edge of the big floats); tanh of a large |x| is +-1. Small |x| keep every
// digit (sinh and tanh go through e^x - 1).
NTL::RR Hyperbolic(const NTL::RR& x, char kind);
// Any x (large negative x handled by symmetry, so no Overflow from rounding to 0).
NTL::RR AreaSinh(const NTL::RR& x);
// x >= 1, else InvalidInput.
NTL::RR AreaCosh(const NTL::RR& x);
// -1 < x < 1, else InvalidInput.
NTL::RR AreaTanh(const NTL::RR& x);

// Exponent text of 10^x, e.g. "1e2", "3.16227766...e0". Overflow when the exponent would have
// more than kMaxIntegerDigits digits.
std::string TenPowerText(const NTL::RR& x, int bits, int digits);
// Float text of e^x for -1e15 < x < 1e8, else the exponent text of 10^(x / ln 10). Overflow as
// above.
std::string ExpText(const NTL::RR& x, int bits, int digits);
// Text of x^y: float text while base and exponent are below 1e7, else an exponent text by
// logarithms. Base 1 gives "1" for any y. On the logarithmic path a negative base with an
// integral exponent gives the signed result and base 0 with y > 0 gives "0".
// InvalidInput: negative base with a non-integral exponent, base 0 with a negative exponent.
// Overflow: a result beyond the big floats' range (or an exponent below -2^62), or an exponent
// text whose exponent would have more than kMaxIntegerDigits digits.
std::string PowerText(const NTL::RR& x, const NTL::RR& y, int bits, int digits);
// Text of the root of `degree` of x, as PowerText gives x^(1 / degree). A positive base below 1e7
// with a whole degree from 2 to kMaxRootDegree takes GMP's integer root instead of exp and log:
// exact wherever the root is, correctly rounded elsewhere, and far quicker (a cube root at 99,999
// bits in about 1 ms against 23). Past degree 12, rooting a number n times as long loses to exp
// and log.
inline constexpr long kMaxRootDegree = 12;
std::string RootText(const NTL::RR& x, const NTL::RR& degree, int bits, int digits);

// Integer text of n! for n <= threshold (product tree), else an exponent text with the output
// digits, every one right: Stirling's series with as many Bernoulli terms as the digits need, or,
// up to 10^7 where that would be many, the product of n!'s prime powers rounded. InvalidInput
// for n < 0; Overflow for an exact factorial above 200000! or an exponent beyond
// kMaxIntegerDigits digits.
std::string FactorialInteger(const NTL::ZZ& n, int bits, int digits, long threshold,
                             const CancelToken& cancel = CancelToken::Never());
// Text of floor(x)! : exact up to 10000!, an exponent text above, the huge factorial text above
// 1e200 (log10 x! in full: x log10(x/e) + log10(2 pi x)/2 + Stirling's correction, as far as the
// output digits reach). InvalidInput for x < 0.
std::string FactorialText(const NTL::RR& x, int bits, int digits,
                          const CancelToken& cancel = CancelToken::Never());

// n(n+1)/2 for n > 0, -(n(n+1)/2) for n <= 0. Never throws.
NTL::ZZ SumToN(const NTL::ZZ& n);

// Text of nCr (a float text of the exact coefficient, rounded once, while n - r or r is below
// 9999; an exponent text otherwise) and nPr (exact integer text for r < 9999, an exponent text
// otherwise). Within 32 bits a negative operand counts as 2^32 plus it, as an unsigned number;
// beyond 32 bits the operands are used as they are. InvalidInput: both operands negative, a
// negative n whose product would need 9999 or more factors, a negative n beyond 32 bits.
std::string CombinationsText(const NTL::ZZ& n, const NTL::ZZ& r, int bits, int digits,
                             const CancelToken& cancel = CancelToken::Never());
std::string PermutationsText(const NTL::ZZ& n, const NTL::ZZ& r, int bits, int digits,
                             const CancelToken& cancel = CancelToken::Never());

// x times an exact product rounded to the working precision, as the constant and unit tables
// write their values: decimal numbers ("0.0254", "6.62607015e-34") and "pi", each optionally
// raised to a power "^1" to "^9", joined by "*" and "/" applied left to right, without blanks:
// "149597870700*648000/pi". The decimals are taken exactly, so 1 x "9.80665" shows 9.80665 at any
// precision. InvalidInput for any other text.
NTL::RR TimesProduct(const NTL::RR& x, const std::string& product);

// Pi at the working precision (faster than NTL's ComputePi, same digits).
NTL::RR BigPi();

// NTL's sin, cos, exp, log and log10 with their refusals checked, and much faster at thousands
// of digits; they give NTL's digits (at the working precision, so the output digits agree).
// Sine, Cosine, Tangent (sin x / cos x) of x in radians: Overflow for |x| >= 2^200000, whose
// reduction would need pi to that many bits (NTL would spend hours on it).
NTL::RR Sine(const NTL::RR& x);
NTL::RR Cosine(const NTL::RR& x);
NTL::RR Tangent(const NTL::RR& x);
// ln x and log10 x: InvalidInput for x <= 0.
NTL::RR NaturalLog(const NTL::RR& x);
NTL::RR DecimalLog(const NTL::RR& x);
// e^x: Overflow for |x| >= 2^52.
NTL::RR Exponential(const NTL::RR& x);
