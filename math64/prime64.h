// Primality of unsigned 64-bit integers, shared by the scientific calculator's prime tools and
// the arbitrary-precision calculator's Mersenne test.
#pragma once

#include <cstdint>

// True when n is prime. Deterministic on all 64-bit inputs (Miller-Rabin on Montgomery products
// with base sets that have no strong pseudoprime below 2^64), so it answers as a probabilistic
// test that never errs would.
bool IsPrime64(uint64_t n);

// a * b mod m without overflow, through a 128-bit product.
uint64_t MulMod64(uint64_t a, uint64_t b, uint64_t m);
