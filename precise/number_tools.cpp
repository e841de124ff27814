// Primality tests, prime searches and random primes on big integers (the factor searches are in
// number_factors.cpp), and the known Mersenne exponents.
#include "number_tools.h"

#include <NTL/ZZ.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "number_tools_detail.h"
#include "parallel.h"
#include "prime64.h"

using NTL::ZZ;
using number_tools_detail::ToU64;

const uint32_t MERSENNE_EXPONENTS[49] = {
    2,        3,        5,        7,        13,       17,       19,       31,       61,
    89,       107,      127,      521,      607,      1279,     2203,     2281,     3217,
    4253,     4423,     9689,     9941,     11213,    19937,    21701,    23209,    44497,
    86243,    110503,   132049,   216091,   756839,   859433,   1257787,  1398269,  2976221,
    3021377,  6972593,  13466917, 20996011, 24036583, 25964951, 30402457, 32582657, 37156667,
    42643801, 43112609, 57885161, 74207281};

namespace {

// Up to this size the trial division goes as far as NTL's prime test took it.
constexpr long NTL_TRIAL_BITS = 4096;
// Up to this size one Miller-Rabin round is one NTL call (a few milliseconds); beyond it every
// modular squaring checks the token.
constexpr long SINGLE_CALL_ROUND_BITS = 2048;
// Exponent bits per window of the checked modular power.
constexpr long WINDOW_BITS = 4;

// Thrown inside a test that a parallel search no longer needs; caught by the search.
struct Abandoned {};

// What a test looks at between its steps: the token it was handed, the token of the work the
// thread runs (a pool thread runs under the caller's), and, in a parallel search, whether an
// earlier candidate has already won: then this later one is abandoned.
class Stop {
  public:
    explicit Stop(const CancelToken& cancel) : cancel_(cancel) {}
    Stop(const CancelToken& cancel, const std::atomic<size_t>& winner, size_t index)
        : cancel_(cancel), winner_(&winner), index_(index) {}
    void Check() const {
        cancel_.Check();
        CheckCurrentCancel();
        if (winner_ && winner_->load(std::memory_order_relaxed) < index_) throw Abandoned{};
    }

  private:
    const CancelToken& cancel_;
    const std::atomic<size_t>* winner_ = nullptr;
    size_t index_ = 0;
};

// a^e mod n by fixed windows of exponent bits, with a token check after every modular product:
// at a million bits a single product takes milliseconds, a whole power hours.
ZZ PowerModChecked(const ZZ& a, const ZZ& e, const ZZ& n, const Stop& cancel) {
    ZZ powers[1 << WINDOW_BITS];
    powers[0] = 1;
    NTL::rem(powers[1], a, n);
    for (long i = 2; i < (1 << WINDOW_BITS); ++i) {
        NTL::MulMod(powers[i], powers[i - 1], powers[1], n);
        cancel.Check();
    }
    ZZ result(1);
    const long windows = (NTL::NumBits(e) + WINDOW_BITS - 1) / WINDOW_BITS;
    for (long w = windows - 1; w >= 0; --w) {
        long digit = 0;
        for (long b = WINDOW_BITS - 1; b >= 0; --b) {
            NTL::SqrMod(result, result, n);
            cancel.Check();
            digit = 2 * digit + NTL::bit(e, w * WINDOW_BITS + b);
        }
        if (digit != 0) {
            NTL::MulMod(result, result, powers[digit], n);
            cancel.Check();
        }
    }
    return result;
}

bool MillerRabinRound(const ZZ& n, const ZZ& a, const ZZ& d, long s, const Stop& cancel) {
    // One round in one NTL call while that call ends within a fraction of a second.
    if (NTL::NumBits(n) <= SINGLE_CALL_ROUND_BITS) return NTL::MillerWitness(n, a) == 0;
    const ZZ minusOne = n - 1;
    ZZ x = PowerModChecked(a, d, n, cancel);
    if (x == 1 || x == minusOne) return true;
    for (long i = 1; i < s; ++i) {
        x = NTL::SqrMod(x, n);
        cancel.Check();
        if (x == minusOne) return true;
        if (x == 1) return false;
    }
    return false;
}

// Trial division bound for an n of `bits` bits: NTL's own choice for its prime test up to the
// size that test was used for, so the searches reject the same candidates before any modular
// power; beyond it the first 2000 primes, as before (the bound would grow faster than the
// modular powers it saves).
long TrialBound(long bits) {
    if (bits > NTL_TRIAL_BITS) return 17390;
    const long words = (bits + 63) / 64;
    const long factor = words <= 36 ? words / 4 + 1 : static_cast<long>(1.67 * std::sqrt(words));
    return bits * factor;
}

// The primes below `bound` (and up to any larger bound sieved before), kept per thread: an
// odd-only sieve in blocks of 256 KB, the token looked at between blocks (the 2^24 of a large
// search take tens of milliseconds, and a sieve of their size in one piece would spend that long
// on the kernel's page work alone).
const std::vector<long>& PrimesBelow(long bound, const Stop& stop) {
    thread_local std::vector<long> primes;
    thread_local long sieved = 0;
    if (bound > sieved) {
        const long size = std::max({bound, 2 * sieved, 16L});
        // The odd primes up to the square root strike out the blocks.
        std::vector<long> strikers;
        {
            const long root = static_cast<long>(std::sqrt(static_cast<double>(size))) + 2;
            std::vector<uint8_t> composite(static_cast<size_t>(root), 0);
            for (long i = 3; i < root; i += 2) {
                if (composite[static_cast<size_t>(i)]) continue;
                strikers.push_back(i);
                for (long j = i * i; j < root; j += 2 * i) composite[static_cast<size_t>(j)] = 1;
            }
        }
        std::vector<long> found = {2};
        found.reserve(static_cast<size_t>(1.3 * static_cast<double>(size) /
                                          std::log(static_cast<double>(size))));
        constexpr long BLOCK = 1L << 18;  // odd numbers per block
        std::vector<uint8_t> block(static_cast<size_t>(BLOCK));
        for (long low = 3; low < size; low += 2 * BLOCK) {
            stop.Check();
            const long high = std::min(size, low + 2 * BLOCK);  // odd numbers low ... high - 1
            std::fill(block.begin(), block.end(), 0);
            for (long p : strikers) {
                if (p * p >= high) break;
                long start = std::max(p * p, (low + p - 1) / p * p);
                if (start % 2 == 0) start += p;
                for (long j = start; j < high; j += 2 * p)
                    block[static_cast<size_t>((j - low) / 2)] = 1;
            }
            for (long i = low; i < high; i += 2)
                if (!block[static_cast<size_t>((i - low) / 2)]) found.push_back(i);
        }
        primes.swap(found);  // only a finished sieve is kept
        sieved = size;
    }
    return primes;
}

// True when a prime below the bound divides n (n beyond 64 bits). Primes are taken a few at a
// time through one remainder by their product, a machine word: a quarter of the long divisions.
bool HasSmallFactor(const ZZ& n, long bound, const Stop& cancel) {
    const std::vector<long>& primes = PrimesBelow(bound, cancel);
    size_t i = 0;
    long checked = 0;
    while (i < primes.size() && primes[i] < bound) {
        long product = 1;
        size_t first = i;
        while (i < primes.size() && primes[i] < bound && product <= LONG_MAX / primes[i])
            product *= primes[i++];
        const long r = NTL::rem(n, product);
        for (size_t j = first; j < i; ++j)
            if (r % primes[j] == 0) return true;
        if (++checked % 64 == 0) cancel.Check();  // a product takes 30 us at 3 million bits
    }
    return false;
}

// (a + (a odd ? n : 0)) / 2, that is a / 2 mod n for an odd n and 0 <= a < n.
void HalfMod(ZZ& a, const ZZ& n) {
    if (NTL::IsOdd(a)) a += n;
    a >>= 1;
}

// Selfridge's D: the first of 5, -7, 9, -11, ... with (D/n) = -1; 0 when one of them shares a
// factor with n.
long SelfridgeD(const ZZ& n, const Stop& cancel) {
    long d = 5;
    for (;;) {
        const long j = NTL::Jacobi(ZZ(d) % n, n);
        if (j == -1) return d;
        if (j == 0 && NTL::abs(ZZ(d)) != n) return 0;
        d = d > 0 ? -(d + 2) : -(d - 2);
        cancel.Check();
    }
}

// U_k, V_k and Q^k of the Lucas sequence with P = 1 and Q = (1 - D) / 4, modulo n.
struct LucasTerms {
    ZZ u{1}, v{1}, qk;
};

// k -> 2k: U = U V, V = V^2 - 2 Q^k, Q^2k = (Q^k)^2.
void DoubleIndex(LucasTerms& l, const ZZ& n) {
    NTL::MulMod(l.u, l.u, l.v, n);
    NTL::SqrMod(l.v, l.v, n);
    NTL::SubMod(l.v, l.v, l.qk, n);
    NTL::SubMod(l.v, l.v, l.qk, n);
    NTL::SqrMod(l.qk, l.qk, n);
}

// k -> k + 1: U = (U + V) / 2, V = (D U + V) / 2, Q^(k+1) = Q^k Q.
void IncrementIndex(LucasTerms& l, long d, const ZZ& q, const ZZ& n) {
    ZZ t = l.u;
    NTL::AddMod(l.u, l.u, l.v, n);
    HalfMod(l.u, n);
    t *= d;
    t += l.v;
    t %= n;
    HalfMod(t, n);
    l.v = t;
    NTL::MulMod(l.qk, l.qk, q, n);
}

bool StrongLucas(const ZZ& n, const Stop& cancel) {
    if (n < 2) return false;
    if (!NTL::IsOdd(n)) return n == 2;
    // A square has no D with (D/n) = -1; Selfridge's search would never end.
    if (NTL::SqrRoot(n) * NTL::SqrRoot(n) == n) return false;
    const long d = SelfridgeD(n, cancel);
    if (d == 0) return false;
    const ZZ q = ZZ((1 - d) / 4) % n;
    // n + 1 = odd * 2^s; U, V and Q^k over the bits of odd, from the top.
    ZZ odd = n + 1;
    // In one step: n + 1 of a rounded huge display ends in hundreds of thousands of zero bits.
    const long s = NTL::MakeOdd(odd);
    LucasTerms l;
    l.qk = q;
    for (long bit = NTL::NumBits(odd) - 2; bit >= 0; --bit) {
        DoubleIndex(l, n);
        if (NTL::bit(odd, bit)) IncrementIndex(l, d, q, n);
        cancel.Check();  // three modular products per bit: huge n take long over each
    }
    if (NTL::IsZero(l.u) || NTL::IsZero(l.v)) return true;
    // V_2k = V_k^2 - 2 Q^k
    for (long r = 1; r < s; ++r) {
        NTL::SqrMod(l.v, l.v, n);
        NTL::SubMod(l.v, l.v, l.qk, n);
        NTL::SubMod(l.v, l.v, l.qk, n);
        if (NTL::IsZero(l.v)) return true;
        NTL::SqrMod(l.qk, l.qk, n);
        cancel.Check();
    }
    return false;
}

// n - 1 = d 2^s with d odd.
struct OddPart {
    ZZ d;
    long s = 0;
};
OddPart SplitMinusOne(const ZZ& n) {
    OddPart part;
    part.d = n - 1;
    // In one step, not a shift per bit: a candidate next to a rounded huge display, such as
    // 5.38e140133 + 1, has n - 1 ending in hundreds of thousands of zero bits.
    part.s = NTL::MakeOdd(part.d);
    return part;
}

// Random Miller-Rabin bases in [2, n - 2] for the trials beyond the ten of Baillie-PSW, drawn
// from the calling thread's random stream.
std::vector<ZZ> ExtraBases(const ZZ& n, long trials) {
    std::vector<ZZ> bases;
    for (long i = 10; i < trials; ++i) bases.push_back(NTL::RandomBnd(n - 3) + 2);
    return bases;
}

// Baillie-PSW: small factors (unless a sieve already removed them), a strong Miller-Rabin test
// to base 2, a strong Lucas test; no composite is known to pass. Where more trials are asked
// than the ten it stands for, random bases follow.
bool BailliePsw(const ZZ& n, long trials, const Stop& cancel, bool sieved = false) {
    if (!sieved && HasSmallFactor(n, TrialBound(NTL::NumBits(n)), cancel)) return false;
    const OddPart part = SplitMinusOne(n);
    if (!MillerRabinRound(n, ZZ(2), part.d, part.s, cancel)) return false;
    cancel.Check();
    if (!StrongLucas(n, cancel)) return false;
    for (const ZZ& a : ExtraBases(n, trials)) {
        cancel.Check();
        if (!MillerRabinRound(n, a, part.d, part.s, cancel)) return false;
    }
    return true;
}

// From this size the rounds of one prime test run side by side on the pool: the base-2 round,
// the Lucas test (two to three rounds' work) and the random rounds each take milliseconds.
constexpr long PARALLEL_TEST_BITS = 1024;

// Rounds of a prime test as separate tasks: with `baillie` the Lucas test (the longest, two to
// three rounds' work) and the base-2 round, then a Miller-Rabin round per base. The first round
// that fails abandons the others.
bool ParallelRounds(const ZZ& n, const std::vector<ZZ>& bases, bool baillie,
                    const CancelToken& cancel) {
    const OddPart part = SplitMinusOne(n);
    const size_t first = baillie ? 0 : 2;
    std::atomic<size_t> failed{SIZE_MAX};  // 0 once a round has failed: every task is abandoned
    bignum_detail::BigParallelFor(bases.size() + 2 - first, [&](size_t k) {
        const size_t task = first + k;
        const Stop stop(cancel, failed, task + 1);
        try {
            bool passed;
            if (task == 0)
                passed = StrongLucas(n, stop);
            else
                passed =
                    MillerRabinRound(n, task == 1 ? ZZ(2) : bases[task - 2], part.d, part.s, stop);
            if (!passed) failed.store(0);
        } catch (const Abandoned&) {
        }
    });
    return failed.load() != 0;
}

bool ParallelBailliePsw(const ZZ& n, long trials, const CancelToken& cancel) {
    if (HasSmallFactor(n, TrialBound(NTL::NumBits(n)), Stop(cancel))) return false;
    return ParallelRounds(n, ExtraBases(n, trials), true, cancel);
}

// The test of the ten trials every tool asks, one round after the other.
bool PassesTenTrials(const ZZ& n, const Stop& stop) {
    if (n < 2) return false;
    if (NTL::NumBits(n) <= 64) return IsPrime64(ToU64(n));
    return BailliePsw(n, 10, stop);
}

}  // namespace

bool StrongLucasProbablePrime(const ZZ& n, const CancelToken& cancel) {
    return StrongLucas(n, Stop(cancel));
}

namespace {

// Index of the first of `count` candidates, in order, that passes `test`; count when none does.
// The candidates are tested on the pool, as many at once as it has threads, each thread taking
// the next untested one; a test still running for a later candidate than one that passed is
// abandoned, and earlier ones are finished, so the answer is the one a test of each candidate in
// turn would give.
template <class Test>
size_t FirstPassing(size_t count, const CancelToken& cancel, const Test& test) {
    std::atomic<size_t> winner{count};
    std::atomic<size_t> next{0};
    bignum_detail::BigParallelFor(bignum_detail::PoolThreads(), [&](size_t) {
        for (;;) {
            const size_t i = next.fetch_add(1);
            if (i >= count || i > winner.load()) return;
            try {
                // A composite fails its first round without a look at the token: a window of
                // them at 2,000 bits is a tenth of a second.
                cancel.Check();
                if (!test(i, Stop(cancel, winner, i))) continue;
            } catch (const Abandoned&) {
                return;  // a nearer candidate won
            } catch (...) {
                winner.store(0);  // the others stop at their next look; the error goes back
                throw;
            }
            size_t best = winner.load();
            while (i < best && !winner.compare_exchange_weak(best, i)) {
            }
        }
    });
    return winner.load();
}

// Prime searches above this size sieve a window of candidates and test the survivors on the
// pool; below it a candidate's test takes microseconds, and they are taken one by one.
constexpr long WINDOW_SEARCH_BITS = 128;

// The odd candidates q + step i (step +2 or -2), i = 0 ... count - 1, all above the sieving
// bound, with those divisible by a prime below the bound struck out. The remainders of q by the
// sieving primes are kept, so the next window starts from them.
class CandidateWindow {
  public:
    CandidateWindow(const ZZ& q, long step, size_t count, long bound, const CancelToken& cancel)
        : step_(step), count_(count) {
        const std::vector<long>& primes = PrimesBelow(bound, Stop(cancel));
        count_primes_ = static_cast<size_t>(std::lower_bound(primes.begin(), primes.end(), bound) -
                                            primes.begin());
        // Words of 32 bits: the primes and remainders of a bound of 2^24 take 8 MB so. They are
        // copied and worked out in chunks on the pool (at a million bits the remainders take a
        // while), the token looked at between: filling 8 MB at once would be that much page work
        // between two looks.
        primes_.reset(new uint32_t[count_primes_]);
        remainders_.reset(new uint32_t[count_primes_]);
        constexpr size_t CHUNK = 4096;
        bignum_detail::BigParallelFor((count_primes_ + CHUNK - 1) / CHUNK, [&](size_t c) {
            const size_t end = std::min(count_primes_, (c + 1) * CHUNK);
            size_t i = c * CHUNK;
            const Stop stop(cancel);
            stop.Check();
            for (size_t j = i; j < end; ++j) primes_[j] = static_cast<uint32_t>(primes[j]);
            for (long products = 1; i < end; ++products) {
                long product = 1;
                const size_t first = i;
                while (i < end && product <= LONG_MAX / primes_[i]) product *= primes_[i++];
                const long r = NTL::rem(q, product);
                for (size_t j = first; j < i; ++j)
                    remainders_[j] = static_cast<uint32_t>(r % primes_[j]);
                if (products % 64 == 0) stop.Check();  // 64 remainders: 2 ms at a million bits
            }
        });
    }

    // Offsets i of the survivors of the current window, increasing.
    std::vector<size_t> Survivors(const Stop& stop) const {
        std::vector<char> struck(count_, 0);
        for (size_t j = 1; j < count_primes_; ++j) {  // 2 divides no odd candidate
            if ((j & 0xfff) == 0) stop.Check();
            const long p = primes_[j];
            // q + step i = 0 (mod p)  <=>  i = -r / step (mod p); 1/2 = (p + 1) / 2.
            const long half = (p + 1) / 2;
            const long r = remainders_[j];
            const long target = step_ > 0 ? (p - r) % p : r;
            const long first = target * half % p;  // below 2^42
            for (size_t i = static_cast<size_t>(first); i < count_; i += static_cast<size_t>(p))
                struck[i] = 1;
        }
        std::vector<size_t> survivors;
        for (size_t i = 0; i < count_; ++i)
            if (!struck[i]) survivors.push_back(i);
        return survivors;
    }

    // Moves to the window that follows (q + step count).
    void Advance(const Stop& stop) {
        for (size_t j = 0; j < count_primes_; ++j) {
            if ((j & 0xffff) == 0) stop.Check();
            const long p = primes_[j];
            const long shift = static_cast<long>(2 * count_ % static_cast<size_t>(p));
            const long r = remainders_[j];
            remainders_[j] =
                static_cast<uint32_t>(step_ > 0 ? (r + shift) % p : (r - shift + p) % p);
        }
    }

  private:
    long step_;
    size_t count_;
    size_t count_primes_ = 0;
    std::unique_ptr<uint32_t[]> primes_;
    std::unique_ptr<uint32_t[]> remainders_;
};

// Sieving bound of a window search: the trial division's bound at least (so every candidate the
// one-by-one test would reject for a small factor is struck out), and more while the remainders
// by the primes up to it (one word each, a few for a machine word) cost less than the tests they
// save: a test grows as bits^2 and more, a remainder as bits. At 6,644 bits (10^2000) the bound
// of 2^24 leaves a fifth fewer candidates to test than one of 2^19.
long SieveBound(long bits) {
    return std::max(TrialBound(bits), std::min(bits * bits / 4, 1L << 24));
}

// The first probable prime among q, q + step, q + 2 step, ... (q odd, step +2 or -2), by windows;
// every candidate of the search lies above `floor` (the search never reaches it: prime gaps are
// far shorter at these sizes), else it returns 0.
ZZ WindowSearch(ZZ q, long step, const ZZ& floor, const CancelToken& cancel) {
    const long bits = NTL::NumBits(q);
    const size_t count = static_cast<size_t>(std::max(1024L, bits));
    CandidateWindow window(q, step, count, SieveBound(bits), cancel);
    for (;;) {
        const ZZ last = q + step * static_cast<long>(count - 1);
        if (last <= floor) return ZZ(0);
        const std::vector<size_t> survivors = window.Survivors(Stop(cancel));
        const size_t found =
            FirstPassing(survivors.size(), cancel, [&](size_t k, const Stop& stop) {
                return BailliePsw(q + step * static_cast<long>(survivors[k]), 10, stop, true);
            });
        if (found < survivors.size()) return q + step * static_cast<long>(survivors[found]);
        q += step * static_cast<long>(count);
        window.Advance(Stop(cancel));
        cancel.Check();
    }
}

// Miller-Rabin rounds with random bases that keep the chance of a composite answer at most
// 2^-80 for a random odd candidate of `bits` bits: the bounds of Damgard, Landrock and Pomerance
// (1993), which NTL's GenPrime applies too (a 2,048-bit candidate needs 2). Baillie-PSW before
// them only makes a composite rarer still. Where the bounds say nothing (small sizes), 30 rounds
// bound it by 4^-30 for any composite, beside Baillie-PSW.
long RandomRounds(long bits) {
    const double k = static_cast<double>(bits);
    for (long t = 1; t <= 30; ++t) {
        const double tt = static_cast<double>(t);
        double log2Bound;
        if (t == 1)
            log2Bound = 2 * std::log2(k) + 2 * (2 - std::sqrt(k));
        else if ((t == 2 && bits >= 88) || (t >= 3 && tt <= k / 9 && bits >= 21))
            log2Bound = 1.5 * std::log2(k) + tt - 0.5 * std::log2(tt) + 2 * (2 - std::sqrt(tt * k));
        else
            continue;
        if (log2Bound <= -80) return t;
    }
    return 30;
}

}  // namespace

bool IsProbablePrime(const ZZ& n, long trials, const CancelToken& cancel) {
    if (n < 2) return false;
    if (NTL::NumBits(n) <= 64) return IsPrime64(ToU64(n));
    if (NTL::NumBits(n) >= PARALLEL_TEST_BITS && bignum_detail::PoolThreads() > 1)
        return ParallelBailliePsw(n, trials, cancel);
    return BailliePsw(n, trials, Stop(cancel));
}

ZZ NextPrimeAfter(const ZZ& n, const CancelToken& cancel) {
    if (n < 2) return ZZ(2);
    ZZ q = NTL::IsOdd(n) ? n + 2 : n + 1;
    if (NTL::NumBits(q) >= WINDOW_SEARCH_BITS) return WindowSearch(q, 2, ZZ(0), cancel);
    while (!IsProbablePrime(q, 10, cancel)) {
        cancel.Check();
        q += 2;
    }
    return q;
}

ZZ PreviousPrimeBefore(const ZZ& n, const CancelToken& cancel) {
    if (n < 3) return ZZ(0);
    ZZ q = NTL::IsOdd(n) ? n - 2 : n - 1;
    if (q < 2) return ZZ(2);
    if (NTL::NumBits(q) >= WINDOW_SEARCH_BITS) {
        // Windows stay above 2^64 (and so above the sieving primes); below, one by one.
        const ZZ floor = ZZ(1) << 64;
        const ZZ found = WindowSearch(q, -2, floor, cancel);
        if (!NTL::IsZero(found)) return found;
    }
    while (q > 3 && !IsProbablePrime(q, 10, cancel)) {
        cancel.Check();
        q -= 2;
    }
    return q;
}

ZZ RandomPrime(long bits, const CancelToken& cancel) {
    if (bits == 2) return ZZ(NTL::RandomBnd(2) == 0 ? 2 : 3);
    // Candidates are drawn from the caller's random stream a batch at a time, in order, and
    // tested on the pool; the first of the batch that passes Baillie-PSW then gets its random
    // rounds side by side. The batch does not depend on the number of threads, so neither does
    // the prime.
    constexpr size_t BATCH = 32;
    std::vector<ZZ> batch(BATCH);
    for (;;) {
        for (ZZ& candidate : batch) {
            candidate = NTL::RandomLen_ZZ(bits);
            NTL::SetBit(candidate, 0);
        }
        size_t from = 0;
        while (from < BATCH) {
            const size_t found =
                from + FirstPassing(BATCH - from, cancel, [&](size_t k, const Stop& stop) {
                    return PassesTenTrials(batch[from + k], stop);
                });
            if (found >= BATCH) break;
            const ZZ& prime = batch[found];
            if (NTL::NumBits(prime) <= 64 ||
                ParallelRounds(prime, ExtraBases(prime, 10 + RandomRounds(bits)), false, cancel))
                return prime;
            from = found + 1;
        }
        cancel.Check();
    }
}
