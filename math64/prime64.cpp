#include "prime64.h"

#include "montgomery64.h"

uint64_t MulMod64(uint64_t a, uint64_t b, uint64_t m) {
    return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % m);
}

namespace {

// One Miller-Rabin round: false when `a` proves n composite. n odd, n - 1 = d * 2^s.
bool StrongProbablePrime(const Montgomery64& mont, uint64_t d, int s, uint64_t a) {
    const uint64_t base = mont.To(a);
    if (base == 0) return true;  // a multiple of n proves nothing
    uint64_t x = mont.Power(base, d);
    if (x == mont.One() || x == mont.MinusOne()) return true;
    for (int i = 1; i < s; ++i) {
        x = mont.Multiply(x, x);
        if (x == mont.MinusOne()) return true;
    }
    return false;
}

}  // namespace

bool IsPrime64(uint64_t n) {
    static const uint64_t smallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (uint64_t p : smallPrimes) {
        if (n == p) return true;
        if (n % p == 0) return false;
    }
    if (n < 41 * 41) return true;
    // Base sets with no strong pseudoprime below their bound: {2, 7, 61} below 4759123141 and
    // Sinclair's seven bases below 2^64.
    static const uint64_t bases32[] = {2, 7, 61};
    static const uint64_t bases64[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
    uint64_t d = n - 1;
    int s = 0;
    while ((d & 1) == 0) d >>= 1, ++s;
    const Montgomery64 mont(n);
    if (n < 4759123141ULL) {
        for (uint64_t a : bases32)
            if (!StrongProbablePrime(mont, d, s, a)) return false;
        return true;
    }
    for (uint64_t a : bases64)
        if (!StrongProbablePrime(mont, d, s, a)) return false;
    return true;
}
