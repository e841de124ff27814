// MPFR as the independent oracle of the accuracy tests: exact conversions of big floats and a
// check that a text lies within one unit of its last shown digit of the oracle's value.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ_limbs.h>
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <string>

// An MPFR number that frees itself.
class Mp {
  public:
    explicit Mp(long bits) { mpfr_init2(v_, bits); }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr get() { return v_; }

  private:
    mpfr_t v_;
};

// The exact value of a big float in MPFR (out must have the bits to hold it).
inline void ToMpfr(mpfr_ptr out, const NTL::RR& x) {
    mpz_t m;
    mpz_init(m);
    const NTL::ZZ& mant = x.mantissa();
    long limbs = mant.size();
    if (limbs > 0)
        mpz_import(m, static_cast<size_t>(limbs), -1, sizeof(mp_limb_t), 0, 0,
                   NTL::ZZ_limbs_get(mant));
    if (sign(mant) < 0) mpz_neg(m, m);
    mpfr_set_z_2exp(out, m, x.exponent(), MPFR_RNDN);
    mpz_clear(m);
}

// Whether `text` (a float or exponent text MPFR can read) lies within one unit of its `digits`-th
// significant digit of `exact`, computed with `bits` bits. A failure says how many digits are
// right.
inline testing::AssertionResult WithinLastDigit(const std::string& text, mpfr_ptr exact, int digits,
                                                long bits) {
    Mp ours(bits);
    if (mpfr_set_str(ours.get(), text.c_str(), 10, MPFR_RNDN) != 0)
        return testing::AssertionFailure() << "unreadable text " << text.substr(0, 60);
    if (mpfr_zero_p(exact)) {
        if (mpfr_zero_p(ours.get())) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "gives " << text.substr(0, 60) << " for 0";
    }
    // unit = 10^(E - digits) for 10^(E-1) <= |exact| < 10^E
    Mp logv(64), diff(bits), unit(bits);
    mpfr_abs(diff.get(), exact, MPFR_RNDN);
    mpfr_log10(logv.get(), diff.get(), MPFR_RNDN);
    long e = static_cast<long>(mpfr_get_si(logv.get(), MPFR_RNDD)) + 1;
    mpfr_set_si(unit.get(), e - digits, MPFR_RNDN);
    mpfr_exp10(unit.get(), unit.get(), MPFR_RNDN);
    // one unit, and rounding slack of the oracle
    mpfr_mul_ui(unit.get(), unit.get(), 1001, MPFR_RNDN);
    mpfr_div_ui(unit.get(), unit.get(), 1000, MPFR_RNDN);
    mpfr_sub(diff.get(), ours.get(), exact, MPFR_RNDN);
    mpfr_abs(diff.get(), diff.get(), MPFR_RNDN);
    if (mpfr_cmp(diff.get(), unit.get()) <= 0) return testing::AssertionSuccess();
    mpfr_log10(logv.get(), diff.get(), MPFR_RNDN);
    long right = e - static_cast<long>(std::ceil(mpfr_get_d(logv.get(), MPFR_RNDN)));
    return testing::AssertionFailure() << "gives " << text.substr(0, 60) << "..., right to about "
                                       << right << " of " << digits << " digits";
}
