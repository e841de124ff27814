// The factor searches of the Misc menu: trial division, Fermat's method and Pollard's rho on big
// integers, Pollard-Brent below 2^64.
#include <NTL/ZZ.h>

#include <algorithm>
#include <vector>

#include "number_tools.h"
#include "number_tools_detail.h"
#include "prime64.h"

using NTL::ZZ;
using number_tools_detail::ToU64;

namespace {

// Trial division uses the first 2000 primes, 2 ... 17389.
constexpr size_t TRIAL_PRIMES = 2000;
constexpr int FERMAT_CANDIDATES = 21;
constexpr int RHO_STAGES = 15;
// Steps between two gcds in the rho loops; a hit is located again step by step.
constexpr long RHO_BATCH = 64;

const std::vector<long>& SmallPrimes() {
    static const std::vector<long> primes = [] {
        std::vector<long> found;
        std::vector<bool> composite(17390, false);
        for (long i = 2; i < 17390 && found.size() < TRIAL_PRIMES; ++i) {
            if (composite[i]) continue;
            found.push_back(i);
            for (long j = i * i; j < 17390; j += i) composite[j] = true;
        }
        return found;
    }();
    return primes;
}

bool FitsU64(const ZZ& n) {
    return !NTL::IsZero(n) ? (NTL::sign(n) > 0 && NTL::NumBits(n) <= 64) : true;
}

uint64_t Gcd64(uint64_t a, uint64_t b) {
    while (b != 0) {
        const uint64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

uint64_t Distance(uint64_t a, uint64_t b) { return a > b ? a - b : b - a; }

uint64_t RhoStep(uint64_t y, uint64_t c, uint64_t n) {
    const uint64_t square = MulMod64(y, y, n);
    // square < n, so square + c cannot wrap for c < n - square; reduce with a comparison.
    return square >= n - c ? square - (n - c) : square + c;
}

// The stage loop of RhoFactor on a 64-bit n: the same sequence, the gcds taken in batches.
uint64_t Rho64(uint64_t n, const CancelToken& cancel) {
    uint64_t x = 2, y = 2, g = 1;
    long m = 2;
    for (int stage = 0; stage < RHO_STAGES; ++stage) {
        long k = 0;
        while (k < m && g == 1) {
            const uint64_t start = y;
            const long steps = std::min(RHO_BATCH, m - k);
            uint64_t product = 1;
            for (long i = 0; i < steps; ++i) {
                y = RhoStep(y, 1, n);
                product = MulMod64(product, Distance(y, x), n);
            }
            if (Gcd64(product, n) != 1) {
                y = start;
                for (long i = 0; i < steps && g == 1; ++i) {
                    y = RhoStep(y, 1, n);
                    g = Gcd64(Distance(y, x), n);
                }
            }
            k += steps;
        }
        cancel.Check();
        if (g != 1) return g;
        m *= 2;
        x = y;
    }
    return 1;
}

ZZ RhoBig(const ZZ& n, const CancelToken& cancel) {
    ZZ x(2), y(2), g(1);
    long m = 2;
    for (int stage = 0; stage < RHO_STAGES; ++stage) {
        long k = 0;
        while (k < m && g == 1) {
            const ZZ start = y;
            const long steps = std::min(RHO_BATCH, m - k);
            ZZ product(1);
            for (long i = 0; i < steps; ++i) {
                y = NTL::AddMod(NTL::SqrMod(y, n), ZZ(1), n);
                product = NTL::MulMod(product, NTL::abs(y - x) % n, n);
            }
            if (NTL::GCD(product, n) != 1) {
                y = start;
                for (long i = 0; i < steps && g == 1; ++i) {
                    y = NTL::AddMod(NTL::SqrMod(y, n), ZZ(1), n);
                    g = NTL::GCD(y - x, n);
                }
            }
            k += steps;
            cancel.Check();
        }
        if (g != 1) return g;
        m *= 2;
        x = y;
    }
    return ZZ(1);
}

// Brent's variant with the increment c, run until the cycle closes; a proper factor or n.
uint64_t Brent64(uint64_t n, uint64_t c, const CancelToken& cancel) {
    uint64_t y = 2, x = 2, ys = 2, q = 1, g = 1;
    for (uint64_t r = 1; g == 1; r *= 2) {
        x = y;
        for (uint64_t i = 0; i < r; ++i) y = RhoStep(y, c, n);
        for (uint64_t k = 0; k < r && g == 1; k += RHO_BATCH) {
            ys = y;
            const uint64_t steps = std::min<uint64_t>(RHO_BATCH, r - k);
            for (uint64_t i = 0; i < steps; ++i) {
                y = RhoStep(y, c, n);
                q = MulMod64(q, Distance(x, y), n);
            }
            g = Gcd64(q, n);
        }
        cancel.Check();
    }
    if (g == n) {
        do {
            ys = RhoStep(ys, c, n);
            g = Gcd64(Distance(x, ys), n);
        } while (g == 1);
    }
    return g;
}

// A proper factor of a composite n < 2^64 with no factor among the trial primes.
uint64_t SplitU64(uint64_t n, const CancelToken& cancel) {
    for (uint64_t c = 3; c < 200; c += 2) {
        const uint64_t g = Brent64(n, c % n, cancel);
        if (g != 1 && g != n) return g;
    }
    return 1;
}

}  // namespace

FactorResult TrialDivisionFactor(const ZZ& n, const CancelToken& cancel) {
    FactorResult result;
    if (IsProbablePrime(n, 10, cancel)) {
        result.found = true;
        result.factor = n;
        return result;
    }
    const std::vector<long>& primes = SmallPrimes();
    for (size_t i = 0; i < primes.size(); ++i) {
        if (i % 128 == 0) cancel.Check();
        if (NTL::rem(n, primes[i]) == 0) {
            result.found = true;
            result.factor = primes[i];
            return result;
        }
    }
    return result;
}

FactorResult FermatFactor(const ZZ& n, const CancelToken& cancel) {
    FactorResult result;
    if (n < 4) return result;
    const ZZ a = NTL::SqrRoot(n);
    if (a * a == n) {
        result.found = true;
        result.factor = a;
        return result;
    }
    ZZ r = a + 1;
    for (int i = 0; i < FERMAT_CANDIDATES; ++i) {
        const ZZ d = r * r - n;
        const ZZ s = NTL::SqrRoot(d);
        if (s * s == d) {
            const ZZ f = r - s;
            if (f > 1 && f < n) {
                result.found = true;
                result.factor = f;
            }
            return result;
        }
        r += 1;
        cancel.Check();
    }
    return result;
}

FactorResult RhoFactor(const ZZ& n, const CancelToken& cancel) {
    FactorResult result;
    if (n < 4) return result;
    ZZ g;
    if (NTL::NumBits(n) <= 64)
        g = ZZ(NTL::INIT_VAL, static_cast<unsigned long>(Rho64(ToU64(n), cancel)));
    else
        g = RhoBig(n, cancel);
    if (g != 1 && g != n) {
        result.found = true;
        result.factor = g;
    }
    return result;
}

FactorResult FindBigFactor(const ZZ& n, const CancelToken& cancel) {
    FactorResult result = TrialDivisionFactor(n, cancel);
    if (result.found) return result;
    result = FermatFactor(n, cancel);
    if (result.found) return result;
    result = RhoFactor(n, cancel);
    if (result.found || !FitsU64(n)) return result;
    const uint64_t f = SplitU64(ToU64(n), cancel);
    if (f != 1) {
        result.found = true;
        result.factor = ZZ(NTL::INIT_VAL, static_cast<unsigned long>(f));
    }
    return result;
}

Factorisation FactorAll(const ZZ& n, const CancelToken& cancel) {
    Factorisation out;
    ZZ r = n;
    while (r > 1) {
        // A composite factor is searched again until the search gives a prime.
        ZZ s = r;
        for (;;) {
            const FactorResult found = FindBigFactor(s, cancel);
            if (!found.found) {
                out.complete = false;
                out.rest = r;
                return out;
            }
            if (found.factor == s) break;
            s = found.factor;
        }
        out.primes.push_back(s);
        r /= s;
        // A trial-division prime is the smallest prime left, so the search would find it again
        // while it divides; dividing it out at once keeps 2^100000 from a search per factor.
        if (s <= SmallPrimes().back()) {
            while (NTL::divide(r, s)) {
                cancel.Check();
                out.primes.push_back(s);
                r /= s;
            }
        }
    }
    return out;
}
