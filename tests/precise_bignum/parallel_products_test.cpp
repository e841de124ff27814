// Products, factorials, binomials and decimal texts split across the pool give the very digits of
// one thread, on both sides of the sizes from which they split, and GMP's exact values.
#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <gmp.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "big_number.h"
#include "bignum_detail.h"
#include "work_pool.h"

namespace {

using NTL::ZZ;

// mpz_get_str with nullptr allocates through GMP's allocator. The text is therefore freed with
// GMP's own free function, which takes the size, strlen + 1.
std::string GmpText(mpz_srcptr v) {
    char* s = mpz_get_str(nullptr, 10, v);
    std::string text(s);
    void (*release)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(s, text.size() + 1);
    return text;
}

std::string GmpFactorial(unsigned long n) {
    mpz_t v;
    mpz_init(v);
    mpz_fac_ui(v, n);
    std::string text = GmpText(v);
    mpz_clear(v);
    return text;
}

std::string GmpBinomial(const char* n, unsigned long k) {
    mpz_t v;
    mpz_init_set_str(v, n, 10);
    mpz_bin_ui(v, v, k);
    std::string text = GmpText(v);
    mpz_clear(v);
    return text;
}

// n (n - 1) ... (n - k + 1)
std::string GmpFalling(const char* n, unsigned long k) {
    // C(n, k) · k! equals n (n - 1) ... (n - k + 1), which gives the falling product for an n held
    // as a decimal string.
    mpz_t v, f;
    mpz_init_set_str(v, n, 10);
    mpz_init(f);
    mpz_bin_ui(v, v, k);
    mpz_fac_ui(f, k);
    mpz_mul(v, v, f);
    std::string text = GmpText(v);
    mpz_clears(v, f, nullptr);
    return text;
}

struct ProductCase {
    const char* name;
    std::function<std::string()> ours;
    std::function<std::string()> oracle;  // empty: one thread is the reference
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

// The exact products split from 2^17 bits: 5000! (54,000 bits) and C(100000, 50000) stay whole,
// 30000! and the rest split, some many times over. Texts split from 65,536 digits.
std::vector<ProductCase> Cases() {
    // A fourth argument of 200000 keeps 5000!, 30000! and 100000! on the exact path, as the GMP
    // comparison shows.
    const auto exact = [](long n) {
        return [n] { return FactorialInteger(ZZ(n), 64, 20, 200000); };
    };
    return {
        {"5000!", exact(5000), [] { return GmpFactorial(5000); }},
        {"30000!", exact(30000), [] { return GmpFactorial(30000); }},
        {"100000!", exact(100000), [] { return GmpFactorial(100000); }},
        {"C(100000, 50000)",
         [] {
             // The binomial is computed by prime factors with a token that never cancels, then
             // turned into text, so both the product and the decimal conversion are compared.
             return IntegerText(
                 bignum_detail::BinomialByPrimes(100000, 50000, CancelToken::Never()));
         },
         [] { return GmpBinomial("100000", 50000); }},
        {"C(200000, 90000)",
         [] {
             return IntegerText(
                 bignum_detail::BinomialByPrimes(200000, 90000, CancelToken::Never()));
         },
         [] { return GmpBinomial("200000", 90000); }},
        {"10^50 P 9000", [] { return PermutationsText(NTL::power(ZZ(10), 50), ZZ(9000), 64, 20); },
         [] { return GmpFalling(("1" + std::string(50, '0')).c_str(), 9000); }},
        {"10^100 C 5000 (rounded)",
         [] { return CombinationsText(NTL::power(ZZ(10), 100), ZZ(5000), 300, 80); },
         {}},
        {"10^6! at 9999 digits",
         [] { return FactorialInteger(ZZ(1000000), 33216, 9999, 10000); },
         {}},
        {"50000! at 3000 digits",
         [] { return FactorialInteger(ZZ(50000), 10000, 3000, 10000); },
         {}},
        {"text of 3^400000", [] { return IntegerText(NTL::power(ZZ(3), 400000)); },
         [] {
             mpz_t v;
             mpz_init(v);
             mpz_ui_pow_ui(v, 3, 400000);
             std::string text = GmpText(v);
             mpz_clear(v);
             return text;
         }},
        {"digits of 700000 sevens read back",
         [] { return IntegerText(bignum_detail::DecimalToInteger(std::string(700000, '7'))); },
         [] { return std::string(700000, '7'); }},
    };
}

class ParallelProduct : public testing::TestWithParam<ProductCase> {};

// Each case runs under a one-thread pool and under a four-thread pool. Each PoolScope ends at its
// closing brace before the next one starts. The one-thread text is also checked against GMP where
// an oracle exists.
TEST_P(ParallelProduct, SameDigitsWithOneThreadAndSeveral) {
    const ProductCase& c = GetParam();
    WorkPool one{1}, several{4};
    std::string alone, together;
    {
        PoolScope use(one);
        alone = c.ours();
    }
    {
        PoolScope use(several);
        together = c.ours();
    }
    EXPECT_EQ(alone, together);
    if (c.oracle) {
        EXPECT_EQ(alone, c.oracle());
    }
}

// gtest parameter names allow only letters, digits and underscores, so the label keeps just the
// alphanumerics. For example, "C(100000, 50000)" becomes "C10000050000".
INSTANTIATE_TEST_SUITE_P(Sizes, ParallelProduct, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ProductCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// A cancel during a product on the pool stops it and no task is left running.
TEST(ParallelProductCancel, CancelledTokenStopsTheSplitProduct) {
    // The token is cancelled before the work starts. IntegerText takes no token, so its
    // cancellation of 7^1000000 (845099 digits, above the split size) can come only from the
    // CancelScope. After both throws the pool must report no running task.
    WorkPool several{4};
    PoolScope use(several);
    CancelToken cancel;
    cancel.Cancel();
    const CancelScope scope(cancel);
    EXPECT_THROW(FactorialInteger(ZZ(150000), 64, 20, 200000, cancel), OperationCancelled);
    EXPECT_THROW(IntegerText(NTL::power(ZZ(7), 1000000)), OperationCancelled);
    EXPECT_EQ(several.Running(), 0u);
}

}  // namespace
