/*
 * Tests 64-bit primality with Miller-Rabin. Modular products go through 128-bit integers.
 * IsPrime64 first checks n against its twelve prime bases, then writes n - 1 as d * 2^s and runs
 * one strong round per base. These twelve bases give a definite answer below 2^64.
 */
#include "prime64.h"

uint64_t MulMod64(uint64_t a, uint64_t b, uint64_t m) {
    // Both factors are below 2^64, so the 128-bit product cannot overflow.
    return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % m);
}

namespace {

uint64_t PowMod64(uint64_t base, uint64_t exponent, uint64_t m) {
    uint64_t result = 1 % m;
    base %= m;
    while (exponent) {
        if (exponent & 1) result = MulMod64(result, base, m);
        base = MulMod64(base, base, m);
        exponent >>= 1;
    }
    return result;
}

// One Miller-Rabin round: false when `a` proves n composite. n odd, n - 1 = d * 2^s.
bool StrongProbablePrime(uint64_t n, uint64_t d, int s, uint64_t a) {
    uint64_t x = PowMod64(a, d, n);
    if (x == 1 || x == n - 1) return true;
    for (int i = 1; i < s; ++i) {
        x = MulMod64(x, x, n);
        if (x == n - 1) return true;
    }
    return false;
}

}  // namespace

bool IsPrime64(uint64_t n) {
    static const uint64_t bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (uint64_t p : bases) {
        if (n == p) return true;
        if (n % p == 0) return false;
    }
    uint64_t d = n - 1;
    int s = 0;
    while ((d & 1) == 0) d >>= 1, ++s;
    for (uint64_t a : bases)
        if (!StrongProbablePrime(n, d, s, a)) return false;
    return true;
}
