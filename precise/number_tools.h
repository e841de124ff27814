// Number theory on big integers for the Misc menu: primality, prime searches, factor searches,
// random primes. Every loop checks the cancel token, so a window can offer to stop a long search.
#pragma once

#include <NTL/ZZ.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cancel.h"

// Exponents p of the first 49 known Mersenne primes 2^p - 1, increasing.
extern const uint32_t MERSENNE_EXPONENTS[49];

// Probable-prime test, false for n < 2; deterministic below 2^64. Above: trial division, then
// Baillie-PSW (a strong Miller-Rabin test to base 2 and a strong Lucas test, which no known
// composite passes), for the ten trials every tool asks; trials beyond ten add Miller-Rabin
// rounds with random bases (error at most 4^-(trials - 10) on top). Large numbers are tested in
// steps that check the token.
bool IsProbablePrime(const NTL::ZZ& n, long trials, const CancelToken& cancel);
// The strong Lucas probable-prime test with Selfridge's parameters (D the first of 5, -7, 9,
// -11, ... with Jacobi symbol -1, P = 1, Q = (1 - D) / 4). Squares and even n > 2 fail.
bool StrongLucasProbablePrime(const NTL::ZZ& n, const CancelToken& cancel);

// The searches below test candidates in order on the pool of threads (a sieved window at a time
// above 128 bits) and give the nearest prime, whatever the number of threads; the token and the
// calling thread's cancel scope stop them on every thread.

// The smallest prime above n; 2 for every n below 2.
NTL::ZZ NextPrimeAfter(const NTL::ZZ& n, const CancelToken& cancel);
// The largest prime below n, for n >= 4 (2 for n = 3); n < 3 is outside the tool's domain and
// answers 0.
NTL::ZZ PreviousPrimeBefore(const NTL::ZZ& n, const CancelToken& cancel);

struct FactorResult {
    bool found = false;
    NTL::ZZ factor;
};

// n itself when it is prime, else the first of the first 2000 primes that divides n.
FactorResult TrialDivisionFactor(const NTL::ZZ& n, const CancelToken& cancel);
// Fermat's method over 21 candidates from ceil(sqrt(n)).
FactorResult FermatFactor(const NTL::ZZ& n, const CancelToken& cancel);
// Pollard's rho in Brent's form, 15 stages of 2, 4, ..., 2^15 steps; finds only proper factors
// (a cycle that closes on n itself counts as a failure).
FactorResult RhoFactor(const NTL::ZZ& n, const CancelToken& cancel);
// Trial division, then Fermat, then rho; for n below 2^64 Pollard-Brent with other seeds
// finishes what those leave. A found factor is n itself only when n is prime.
FactorResult FindBigFactor(const NTL::ZZ& n, const CancelToken& cancel);

// The prime factors of n >= 2 in the order found. When the search cannot split what is left,
// `rest` holds that cofactor (composite) and `complete` is false.
struct Factorisation {
    std::vector<NTL::ZZ> primes;
    bool complete = true;
    NTL::ZZ rest;
};
Factorisation FactorAll(const NTL::ZZ& n, const CancelToken& cancel);

// A random prime of exactly `bits` bits (bits >= 2) from NTL's random stream, with error at most
// 2^-80: Baillie-PSW, then as many rounds with random bases as that bound needs for a random
// candidate of that size. Candidates are tested on the pool; the prime depends on the random
// stream only, not on the number of threads.
NTL::ZZ RandomPrime(long bits, const CancelToken& cancel);
