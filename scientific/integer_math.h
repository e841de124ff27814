// Prime and factor tools on unsigned 64-bit integers for the scientific calculator's Misc menu.
// All arithmetic is unsigned and wraps modulo 2^64 where it is meant to.
#pragma once

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "prime64.h"

namespace integer_math_detail {

constexpr std::array<uint32_t, 1000> FirstPrimes() {
    std::array<uint32_t, 1000> primes{};
    size_t count = 0;
    for (uint32_t candidate = 2; count < primes.size(); ++candidate) {
        bool prime = true;
        for (size_t i = 0; i < count && primes[i] * primes[i] <= candidate; ++i)
            if (candidate % primes[i] == 0) {
                prime = false;
                break;
            }
        if (prime) primes[count++] = candidate;
    }
    return primes;
}

}  // namespace integer_math_detail

// The first 1000 primes, 2 to 7919.
inline constexpr std::array<uint32_t, 1000> SMALL_PRIMES = integer_math_detail::FirstPrimes();

// 1 and the products of distinct primes from 3, 5, 7, 11, in the order they are tried.
inline constexpr std::array<uint64_t, 16> SQUFOF_MULTIPLIERS = {
    1, 3, 5, 7, 11, 15, 21, 33, 35, 55, 77, 105, 165, 231, 385, 1155};

// The first prime above n; 2 for n below 2. 0 when there is none below 2^64 (n at or above
// 18446744073709551557).
uint64_t NextPrime64(uint64_t n);

// The last prime below n, for n at least 4 (3 for 4 and 5); 2 for 3 and 0 below that.
uint64_t PreviousPrime64(uint64_t n);

// n itself when n is prime, else its smallest prime factor if that is in SMALL_PRIMES.
bool SmallPrimeFactor(uint64_t n, uint64_t& f);

// For n >= 2: n when n is prime, otherwise a factor strictly between 1 and n.
uint64_t FindFactor(uint64_t n);

// Shanks' square forms factorisation for N >= 2 without a prime factor in SMALL_PRIMES. Returns a
// factor of N that need not be prime, or N itself when N is prime or every multiplier fails.
uint64_t SquareFormsFactor(uint64_t N);

// Pollard-Brent rho for a composite n: a factor strictly between 1 and n. Finishes what
// SquareFormsFactor leaves.
uint64_t RhoFactor(uint64_t n);

// The prime factors of n >= 2 with repetition, in the order they are found: small primes
// ascending, then the parts split off by the square forms method (each broken down into
// primes). Their product is n.
std::vector<uint64_t> PrimeFactors(uint64_t n);

// PrimeFactors joined by "*", such as "2*2*3"; a prime gives its digits alone.
wxString FactorList(uint64_t n);

// Decimal digits of n, as "%llu" prints it.
wxString FormatUnsigned(uint64_t n);
