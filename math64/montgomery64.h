// Modular products for an odd 64-bit modulus without a division per product: values are kept as
// a * 2^64 mod n, so each product needs two multiplications and a subtraction.
#pragma once

#include <cstdint>

class Montgomery64 {
  public:
    // n must be odd.
    explicit Montgomery64(uint64_t n) : n_(n), inverse_(Inverse(n)) {
        one_ = (0 - n) % n;  // 2^64 mod n
        square_ = static_cast<uint64_t>(static_cast<unsigned __int128>(one_) * one_ % n);
    }

    uint64_t Modulus() const { return n_; }
    uint64_t One() const { return one_; }
    uint64_t MinusOne() const { return n_ - one_; }

    uint64_t To(uint64_t a) const { return Multiply(a % n_, square_); }
    uint64_t From(uint64_t a) const { return Reduce(0, a); }

    // a * b / 2^64 mod n, for a, b below n.
    uint64_t Multiply(uint64_t a, uint64_t b) const {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        return Reduce(static_cast<uint64_t>(product >> 64), static_cast<uint64_t>(product));
    }

    // a + b mod n, for a, b below n. One comparison, so the compiler selects instead of
    // branching: the walks of the factor search add a pseudo-random value at every step.
    uint64_t Add(uint64_t a, uint64_t b) const {
        const uint64_t gap = n_ - b;  // a + b >= n exactly when a >= gap
        return a >= gap ? a - gap : a + b;
    }

    uint64_t Power(uint64_t base, uint64_t exponent) const {
        uint64_t result = one_;
        while (exponent) {
            if (exponent & 1) result = Multiply(result, base);
            base = Multiply(base, base);
            exponent >>= 1;
        }
        return result;
    }

  private:
    // (high * 2^64 + low) / 2^64 mod n, for high below n. This form never needs a 65-bit sum, so
    // moduli up to 2^64 - 1 work.
    uint64_t Reduce(uint64_t high, uint64_t low) const {
        const uint64_t m = low * inverse_;
        const uint64_t mn = static_cast<uint64_t>((static_cast<unsigned __int128>(m) * n_) >> 64);
        return high >= mn ? high - mn : high - mn + n_;
    }

    static uint64_t Inverse(uint64_t n) {
        uint64_t x = n;                              // right to 3 bits for odd n
        for (int i = 0; i < 5; ++i) x *= 2 - n * x;  // each step doubles the correct bits
        return x;
    }

    uint64_t n_;
    uint64_t inverse_;  // n^-1 mod 2^64
    uint64_t one_;
    uint64_t square_;  // 2^128 mod n
};
