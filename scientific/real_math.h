// Factorial, combinations, permutations and a random fraction in double precision, formed in the
// exact order the calculator's results depend on digit for digit.
#pragma once

#include <cstdint>

// 1 * 2 * ... * n, multiplied in ascending order (170! is 7.257415615307994e306).
double Factorial(uint32_t n);

// n choose r, dividing before multiplying at each step and rounded to the nearest integer at the
// end; infinity when it overflows.
double Combinations(uint64_t n, uint64_t r);

// n * (n - 1) * ... * (n - r + 1), unrounded; infinity when it overflows.
double Permutations(uint64_t n, uint64_t r);

// A random number in [0, 1] from NTL's self-seeded stream at the current big-float precision.
double RandomFraction();
