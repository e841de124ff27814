// What the prime tests and the factor searches of number_tools.h share inside.
#pragma once

#include <NTL/ZZ.h>

#include <cstdint>

namespace number_tools_detail {

// n as an unsigned 64-bit integer, for 0 <= n < 2^64.
inline uint64_t ToU64(const NTL::ZZ& n) {
    unsigned long value = 0;
    NTL::conv(value, n);
    return value;
}

}  // namespace number_tools_detail
