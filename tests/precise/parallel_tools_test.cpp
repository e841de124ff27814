// Prime searches and tests on the pool give the answers of one thread (the nearest prime, never
// a farther one that another thread found first), checked against GMP; a cancel during a search
// on the pool comes back as OperationCancelled and leaves no task running.
#include <NTL/ZZ.h>
#include <gmp.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ap_keys.h"
#include "ap_model.h"
#include "model_steps.h"
#include "number_tools.h"
#include "work_pool.h"

namespace {

using NTL::ZZ;

std::string Str(const ZZ& n) {
    std::ostringstream out;
    out << n;
    return out.str();
}

// GMP's view of a number.
class Mpz {
  public:
    explicit Mpz(const ZZ& n) { mpz_init_set_str(v_, Str(n).c_str(), 10); }
    ~Mpz() { mpz_clear(v_); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr get() { return v_; }
    std::string Text() const {
        char* s = mpz_get_str(nullptr, 10, v_);
        std::string text(s);
        void (*release)(void*, size_t);
        mp_get_memory_functions(nullptr, nullptr, &release);
        release(s, text.size() + 1);
        return text;
    }

  private:
    mpz_t v_;
};

std::string GmpNextPrime(const ZZ& n) {
    Mpz m(n);
    mpz_nextprime(m.get(), m.get());
    return m.Text();
}

bool GmpIsPrime(const ZZ& n) {
    Mpz m(n);
    return mpz_probab_prime_p(m.get(), 30) != 0;
}

// A number of `bits` bits from a fixed seed, so every run searches the same places.
ZZ Random(long bits, long seed) {
    NTL::SetSeed(ZZ(seed));
    return NTL::RandomLen_ZZ(bits);
}

struct Start {
    const char* name;
    ZZ n;
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

// Around and just past the sieving windows: powers of ten (whose neighbours have long runs of
// composites), a power of two, and random numbers at sizes where a test takes microseconds to
// tens of milliseconds.
std::vector<Start> Starts() {
    return {
        {"10^40", NTL::power(ZZ(10), 40)},
        {"10^100", NTL::power(ZZ(10), 100)},
        {"10^300", NTL::power(ZZ(10), 300)},
        {"10^700", NTL::power(ZZ(10), 700)},
        {"2^521", ZZ(1) << 521},
        {"random 130 bits", Random(130, 1)},
        {"random 512 bits", Random(512, 2)},
        {"random 1500 bits", Random(1500, 3)},
    };
}

class PrimeSearch : public testing::TestWithParam<Start> {
  protected:
    WorkPool one{1}, several{4};
};

TEST_P(PrimeSearch, NextPrimeIsTheNearestWithAnyNumberOfThreads) {
    const ZZ& n = GetParam().n;
    ZZ alone, together;
    {
        PoolScope use(one);
        alone = NextPrimeAfter(n, CancelToken::Never());
    }
    {
        PoolScope use(several);
        together = NextPrimeAfter(n, CancelToken::Never());
    }
    EXPECT_EQ(Str(alone), Str(together));
    EXPECT_EQ(Str(alone), GmpNextPrime(n));
}

TEST_P(PrimeSearch, PreviousPrimeIsTheNearestWithAnyNumberOfThreads) {
    const ZZ& n = GetParam().n;
    ZZ alone, together;
    {
        PoolScope use(one);
        alone = PreviousPrimeBefore(n, CancelToken::Never());
    }
    {
        PoolScope use(several);
        together = PreviousPrimeBefore(n, CancelToken::Never());
    }
    EXPECT_EQ(Str(alone), Str(together));
    // A prime below n with no prime between it and n.
    EXPECT_LT(alone, n);
    EXPECT_TRUE(GmpIsPrime(alone));
    EXPECT_GE(NTL::conv<ZZ>(GmpNextPrime(alone).c_str()), n);
}

INSTANTIATE_TEST_SUITE_P(Near, PrimeSearch, testing::ValuesIn(Starts()),
                         [](const testing::TestParamInfo<Start>& tested) {
                             std::string name;
                             for (const char* c = tested.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(ParallelPrimeTest, RoundsSideBySideAgreeWithOneThread) {
    WorkPool one{1}, several{4};
    // A prime and a product of two primes of 800 bits, above the size where rounds go to the
    // pool; 40 trials add random rounds.
    const ZZ p = NextPrimeAfter(ZZ(1) << 1600, CancelToken::Never());
    const ZZ q = NextPrimeAfter(ZZ(1) << 800, CancelToken::Never());
    const ZZ composite = q * NextPrimeAfter(q, CancelToken::Never());
    for (WorkPool* pool : {&one, &several}) {
        PoolScope use(*pool);
        EXPECT_TRUE(IsProbablePrime(p, 10, CancelToken::Never()));
        EXPECT_TRUE(IsProbablePrime(p, 40, CancelToken::Never()));
        EXPECT_FALSE(IsProbablePrime(composite, 10, CancelToken::Never()));
        EXPECT_FALSE(IsProbablePrime(composite, 40, CancelToken::Never()));
    }
}

TEST(ParallelPrimeTest, RandomPrimeDependsOnTheSeedOnly) {
    WorkPool one{1}, several{4};
    for (long bits : {3L, 64L, 200L, 1100L}) {
        ZZ alone, together;
        {
            PoolScope use(one);
            NTL::SetSeed(ZZ(bits));
            alone = RandomPrime(bits, CancelToken::Never());
        }
        {
            PoolScope use(several);
            NTL::SetSeed(ZZ(bits));
            together = RandomPrime(bits, CancelToken::Never());
        }
        EXPECT_EQ(Str(alone), Str(together)) << bits << " bits";
        EXPECT_EQ(NTL::NumBits(alone), bits);
        EXPECT_TRUE(GmpIsPrime(alone)) << Str(alone);
    }
}

// A search of many seconds on four threads, cancelled from another thread while it runs: the
// searching thread gets OperationCancelled, and by then no task of the pool is running.
TEST(ParallelPrimeTest, CancelStopsASearchOnThePoolAndLeavesNoTaskRunning) {
    WorkPool several{4};
    for (const bool previous : {false, true}) {
        CancelToken cancel;
        bool cancelled = false;
        std::thread search([&] {
            PoolScope use(several);
            const CancelScope scope(cancel);
            const ZZ n = NTL::power(ZZ(10), 3000);
            try {
                if (previous)
                    PreviousPrimeBefore(n, cancel);
                else
                    NextPrimeAfter(n, cancel);
            } catch (const OperationCancelled&) {
                cancelled = true;
            }
        });
        // Some tests are running by now (or the sieve is); either way the token must stop them.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel.Cancel();
        search.join();
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(several.Running(), 0u);
    }
}

// The search checks the token it is handed even without a scope on the calling thread (the
// pool's threads then run under no scope at all).
TEST(ParallelPrimeTest, CancelledTokenWithoutAScopeStopsTheSearch) {
    WorkPool several{4};
    PoolScope use(several);
    CancelToken cancel;
    cancel.Cancel();
    EXPECT_THROW(NextPrimeAfter(NTL::power(ZZ(10), 1000), cancel), OperationCancelled);
    EXPECT_THROW(RandomPrime(3000, cancel), OperationCancelled);
    EXPECT_EQ(several.Running(), 0u);
}

// The display, the expression line and the history.
std::vector<wxString> Texts(const ApModel& model) {
    const CalcReport report = model.Report();
    return {report.TextOf("display"), report.TextOf("expression"), report.TextOf("history")};
}

// Through the model, as the window runs it: Next and Previous Prime after 10^3000 on four threads,
// cancelled midway, leave every text as it was and no task running.
TEST(ParallelPrimeTest, CancelledSearchInTheModelLeavesEveryText) {
    WorkPool several{4};
    for (const int id : {MENU_NEXT_PRIME, MENU_PREVIOUS_PRIME}) {
        ApModel model;
        Steps(model, "digits:9999 type:1e3000");
        const std::vector<wxString> before = Texts(model);
        CancelToken cancel;
        std::thread search([&] {
            PoolScope use(several);
            model.Run(ApEvent::Press(id), cancel);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel.Cancel();
        search.join();
        EXPECT_TRUE(model.LastCancelled()) << id;
        EXPECT_EQ(Texts(model), before) << id;
        // Only the time label changed: it tells how long the search ran until the cancel.
        EXPECT_GE(std::atol(model.Report().TextOf("time").utf8_str()), 200)
            << model.Report().TextOf("time");
        EXPECT_EQ(several.Running(), 0u);
    }
}

}  // namespace
