#include "real_math.h"

#include <NTL/RR.h>

#include <cmath>

// Each loop stops once the product is infinite: every later factor is positive, so the result
// is already settled, and huge arguments finish after a few hundred steps instead of billions.

double Factorial(uint32_t n) {
    double acc = 1.0;
    for (uint32_t i = 1; i <= n && !std::isinf(acc); ++i) acc *= static_cast<double>(i);
    return acc;
}

double Combinations(uint64_t n, uint64_t r) {
    if (r == 0 || r == n) return 1;
    if (r > n) return 0;
    if (r > n >> 1) r = n - r;
    double acc = 1.0;
    double c = static_cast<double>(n);
    for (uint64_t i = 1; i <= r && !std::isinf(acc); ++i) {
        acc *= c / static_cast<double>(i);
        c -= 1;
    }
    return std::nearbyint(acc);
}

double Permutations(uint64_t n, uint64_t r) {
    if (r == 0) return 1;
    if (r > n) return 0;
    double acc = 1.0;
    double c = static_cast<double>(n);
    for (uint64_t i = 0; i < r && !std::isinf(acc); ++i) {
        acc *= c;
        c -= 1;
    }
    return acc;
}

double RandomFraction() { return NTL::to_double(NTL::random_RR()); }
