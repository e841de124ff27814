#include "integer_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "montgomery64.h"
#include "platform.h"

namespace {

constexpr uint64_t LARGEST_PRIME_64 = 18446744073709551557ULL;
constexpr uint64_t MAX_64 = std::numeric_limits<uint64_t>::max();

// Divisibility by an odd p without a division: n is a multiple of p exactly when n * p^-1
// (mod 2^64) does not exceed (2^64 - 1) / p.
struct DivisorTest {
    uint64_t inverse;
    uint64_t limit;
};

constexpr std::array<DivisorTest, SMALL_PRIMES.size()> MakeDivisorTests() {
    std::array<DivisorTest, SMALL_PRIMES.size()> tests{};
    for (size_t i = 1; i < SMALL_PRIMES.size(); ++i) {
        const uint64_t p = SMALL_PRIMES[i];
        uint64_t inverse = p;
        for (int step = 0; step < 5; ++step) inverse *= 2 - p * inverse;
        tests[i] = {inverse, MAX_64 / p};
    }
    return tests;
}

constexpr std::array<DivisorTest, SMALL_PRIMES.size()> DIVISOR_TESTS = MakeDivisorTests();

bool DividesBySmallPrime(uint64_t n, size_t index) {
    if (index == 0) return (n & 1) == 0;
    return n * DIVISOR_TESTS[index].inverse <= DIVISOR_TESTS[index].limit;
}

uint64_t Gcd(uint64_t a, uint64_t b) {
    if (a == 0) return b;
    if (b == 0) return a;
    const int shift = __builtin_ctzll(a | b);
    a >>= __builtin_ctzll(a);
    while (b != 0) {
        b >>= __builtin_ctzll(b);
        if (a > b) {
            const uint64_t t = a;
            a = b;
            b = t;
        }
        b -= a;
    }
    return a << shift;
}

// The largest r with r * r <= d. The double root can be one off above 2^52; the loops correct it.
uint64_t IntegerSquareRoot(uint64_t d) {
    const uint64_t maxRoot = 0xFFFFFFFFULL;
    uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(d)));
    if (r > maxRoot) r = maxRoot;
    while (r * r > d) --r;
    while (r < maxRoot && (r + 1) * (r + 1) <= d) ++r;
    return r;
}

// Bit r is set when r is a square modulo m (m at most 64).
constexpr uint64_t SquaresModulo(uint64_t m) {
    uint64_t mask = 0;
    for (uint64_t x = 0; x < m; ++x) mask |= uint64_t{1} << (x * x % m);
    return mask;
}

// Q is a perfect square, with its root in `root`. Squares modulo 64 and 63 pass only one Q in
// twenty, so the branch is rarely taken and seldom mispredicted, and the square root is rarely
// needed; the rounded double root is exact for every Q the forms produce (below 2^36).
bool IsSquare(uint64_t q, uint64_t& root) {
    if ((SquaresModulo(64) >> (q & 63) & SquaresModulo(63) >> (q % 63) & 1) == 0) return false;
    root = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(q)) + 0.5));
    return root * root == q;
}

// One multiplier of the square forms method: a factor of N (possibly 1 or N), or 0 when the
// forward cycle runs out before it meets a square form.
uint64_t SquareFormsCycle(uint64_t N, uint64_t D, uint32_t bound) {
    const uint64_t P0 = IntegerSquareRoot(D);
    uint64_t P = P0, Pprev = P0, Qprev = 1, Q = D - P0 * P0;
    if (Q == 0) return 0;  // D is a square: no forms to walk
    uint64_t r = 0;
    uint32_t i = 2;
    for (; i < bound; ++i) {
        // b * Q - P written as P0 minus the remainder, which the division yields at once and
        // so shortens the chain of dependent steps.
        const uint64_t x = P0 + P;
        const uint64_t b = x / Q;
        P = P0 - x % Q;
        const uint64_t q = Q;
        Q = Qprev + b * (Pprev - P);  // Pprev - P may wrap; the sum is the true, positive Q
        if (Q == 0) return 0;
        if ((i & 1) == 0 && IsSquare(Q, r)) break;
        Qprev = q;
        Pprev = P;
    }
    if (i >= bound) return 0;

    uint64_t b = (P0 - P) / r;
    P = b * r + P;
    Pprev = P;
    Qprev = r;
    Q = (D - P * P) / r;
    // The reverse cycle meets its symmetry point within about half the forward steps; the
    // bound only guards against a walk that never closes.
    for (uint32_t steps = 0;; ++steps) {
        if (Q == 0 || steps >= bound) return 0;
        const uint64_t x = P0 + P;
        b = x / Q;
        Pprev = P;
        P = P0 - x % Q;
        const uint64_t q = Q;
        Q = Qprev + b * (Pprev - P);
        Qprev = q;
        if (P == Pprev) break;
    }
    return Gcd(N, Qprev);
}

// The cube root of n when n is a perfect cube, else 0. The square forms method does not split
// the cube of a prime (over thousands of them, every multiplier ran its full course and gave up,
// up to 7 ms in all), while the root is the one prime it could have led to.
uint64_t CubeRoot(uint64_t n) {
    const uint64_t maxRoot = 2642245;  // the largest cube below 2^64 is 2642245^3
    uint64_t c = static_cast<uint64_t>(std::cbrt(static_cast<double>(n)));
    if (c > maxRoot) c = maxRoot;
    while (c * c * c > n) --c;
    while (c < maxRoot && (c + 1) * (c + 1) * (c + 1) <= n) ++c;
    return c * c * c == n ? c : 0;
}

// A factor of the composite n without small factors, the square forms method's where it finds
// one.
uint64_t SplitComposite(uint64_t n) {
    const uint64_t root = CubeRoot(n);
    if (root != 0) return root;
    const uint64_t f = SquareFormsFactor(n);
    return f == n ? RhoFactor(n) : f;
}

void AppendPrimeFactors(uint64_t n, size_t firstSmall, std::vector<uint64_t>& factors) {
    size_t next = firstSmall;
    while (n != 1) {
        // The smallest small prime that divides n, unless n is prime: every prime below
        // SMALL_PRIMES[next] is already divided out, so n below its square is prime.
        bool found = false;
        for (; next < SMALL_PRIMES.size(); ++next) {
            const uint64_t p = SMALL_PRIMES[next];
            if (p * p > n) break;
            if (DividesBySmallPrime(n, next)) {
                found = true;
                break;
            }
        }
        if (found) {
            factors.push_back(SMALL_PRIMES[next]);
            n /= SMALL_PRIMES[next];
            continue;
        }
        if (next < SMALL_PRIMES.size() || IsPrime64(n)) {
            factors.push_back(n);
            return;
        }
        const uint64_t f = SplitComposite(n);
        if (f == n || f <= 1) {  // never for a composite n; keeps the loop finite regardless
            factors.push_back(n);
            return;
        }
        if (IsPrime64(f))
            factors.push_back(f);
        else
            AppendPrimeFactors(f, SMALL_PRIMES.size(), factors);
        n /= f;
        next = SMALL_PRIMES.size();
    }
}

}  // namespace

uint64_t NextPrime64(uint64_t n) {
    if (n < 2) return 2;
    if (n >= LARGEST_PRIME_64) return 0;
    uint64_t c = (n & 1) ? n + 2 : n + 1;
    while (!IsPrime64(c)) c += 2;
    return c;
}

uint64_t PreviousPrime64(uint64_t n) {
    if (n < 3) return 0;
    if (n == 3) return 2;
    uint64_t c = (n & 1) ? n - 2 : n - 1;
    if (c < 4) return c;
    while (!IsPrime64(c)) c -= 2;
    return c;
}

bool SmallPrimeFactor(uint64_t n, uint64_t& f) {
    if (IsPrime64(n)) {
        f = n;
        return true;
    }
    for (size_t i = 0; i < SMALL_PRIMES.size(); ++i)
        if (DividesBySmallPrime(n, i)) {
            f = SMALL_PRIMES[i];
            return true;
        }
    return false;
}

uint64_t FindFactor(uint64_t n) {
    uint64_t f = 0;
    if (SmallPrimeFactor(n, f)) return f;
    return SplitComposite(n);
}

uint64_t SquareFormsFactor(uint64_t N) {
    const uint64_t s = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(N)) + 0.5));
    if (s * s == N) return s;
    for (uint64_t k : SQUFOF_MULTIPLIERS) {
        if (N > MAX_64 / k) break;
        const uint32_t L =
            static_cast<uint32_t>(std::trunc(2 * std::sqrt(2 * static_cast<double>(s))));
        const uint32_t B = 3 * L;
        if (B <= 2) continue;
        const uint64_t g = SquareFormsCycle(N, k * N, B);
        if (g != 0 && g != 1 && g != N) return g;
    }
    return N;
}

namespace {

// Brent's variant with two walks (x^2 + c for consecutive c) advanced in lock step. Their products
// are independent chains that the processor overlaps, so two walks cost little more than one,
// and the first walk to close its cycle ends the search.
constexpr int RHO_WALKS = 2;
constexpr uint64_t RHO_BATCH = 128;  // steps between two gcds
// Far beyond the ~2^17 steps a 64-bit n needs; walks this long start over.
constexpr uint64_t RHO_LONGEST_LAP = uint64_t{1} << 26;

// The walks in Montgomery form: x where the lap began, y where it is, saved where the batch began,
// product the product of |x - y| over the batch.
struct RhoWalks {
    uint64_t c[RHO_WALKS], x[RHO_WALKS], y[RHO_WALKS], saved[RHO_WALKS], product[RHO_WALKS];
    bool live[RHO_WALKS];
    int liveWalks = RHO_WALKS;
};

RhoWalks StartWalks(const Montgomery64& mont, uint64_t firstC) {
    RhoWalks w;
    for (int j = 0; j < RHO_WALKS; ++j) {
        w.c[j] = mont.To(firstC + j);
        w.y[j] = w.x[j] = w.saved[j] = mont.To(2);
        w.product[j] = mont.One();
        w.live[j] = true;
    }
    return w;
}

uint64_t Distance(uint64_t a, uint64_t b) { return a > b ? a - b : b - a; }

// y -> y^2 + c for every walk, `steps` times; with `multiply` the products of |x - y| grow too.
// Works on local copies, which the compiler keeps in registers.
template <bool multiply>
void Advance(const Montgomery64& mont, RhoWalks& w, uint64_t steps) {
    uint64_t y[RHO_WALKS], product[RHO_WALKS];
    std::copy(w.y, w.y + RHO_WALKS, y);
    std::copy(w.product, w.product + RHO_WALKS, product);
    for (uint64_t i = 0; i < steps; ++i) {
#pragma GCC unroll 4
        for (int j = 0; j < RHO_WALKS; ++j) {
            y[j] = mont.Add(mont.Multiply(y[j], y[j]), w.c[j]);
            if constexpr (multiply) product[j] = mont.Multiply(product[j], Distance(w.x[j], y[j]));
        }
    }
    std::copy(y, y + RHO_WALKS, w.y);
    std::copy(product, product + RHO_WALKS, w.product);
}

// After a batch of `count` steps: a proper factor of n that a walk met, or 0. A walk that closed
// on both factors at once stops.
uint64_t FactorMet(const Montgomery64& mont, RhoWalks& w, uint64_t count, uint64_t n) {
    // One gcd for all walks while none has met a factor.
    uint64_t combined = mont.One();
    for (int j = 0; j < RHO_WALKS; ++j)
        if (w.live[j]) combined = mont.Multiply(combined, w.product[j]);
    if (Gcd(combined, n) == 1) return 0;
    for (int j = 0; j < RHO_WALKS; ++j) {
        if (!w.live[j]) continue;
        uint64_t g = Gcd(w.product[j], n);
        if (g == 1) continue;
        if (g == n) {  // the batch overshot: walk it again one step at a time
            for (uint64_t i = 0; i < count; ++i) {
                w.saved[j] = mont.Add(mont.Multiply(w.saved[j], w.saved[j]), w.c[j]);
                g = Gcd(Distance(w.x[j], w.saved[j]), n);
                if (g != 1) break;
            }
        }
        if (g != n && g != 1) return g;
        w.live[j] = false;
        --w.liveWalks;
    }
    return 0;
}

}  // namespace

uint64_t RhoFactor(uint64_t n) {
    if ((n & 1) == 0) return 2;
    if (n < 9 || IsPrime64(n)) return n;
    const Montgomery64 mont(n);
    for (uint64_t firstC = 1; firstC < 256; firstC += RHO_WALKS) {
        RhoWalks w = StartWalks(mont, firstC);
        for (uint64_t lap = 1; w.liveWalks > 0 && lap <= RHO_LONGEST_LAP; lap *= 2) {
            std::copy(w.y, w.y + RHO_WALKS, w.x);
            Advance<false>(mont, w, lap);
            for (uint64_t done = 0; done < lap && w.liveWalks > 0; done += RHO_BATCH) {
                const uint64_t count = std::min(lap - done, RHO_BATCH);
                std::copy(w.y, w.y + RHO_WALKS, w.saved);
                Advance<true>(mont, w, count);
                if (const uint64_t g = FactorMet(mont, w, count, n)) return g;
            }
        }
    }
    return n;
}

std::vector<uint64_t> PrimeFactors(uint64_t n) {
    std::vector<uint64_t> factors;
    if (n < 2) {
        factors.push_back(n);
        return factors;
    }
    AppendPrimeFactors(n, 0, factors);
    return factors;
}

wxString FactorList(uint64_t n) {
    wxString text;
    for (uint64_t f : PrimeFactors(n)) {
        if (!text.empty()) text += "*";
        text += FormatUnsigned(f);
    }
    return text;
}

wxString FormatUnsigned(uint64_t n) { return FormatUInt64(n); }
