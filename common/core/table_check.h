// A check for the tables that a header declares with their length: a definition with fewer rows
// compiles and is padded with empty ones, which this finds.
//     static_assert(EveryRow(KEYS, [](const Key& k) { return k.caption != nullptr; }), "...");
#pragma once

#include <cstddef>

template <class Row, size_t N, class Filled>
constexpr bool EveryRow(const Row (&rows)[N], Filled filled) {
    for (size_t i = 0; i < N; ++i)
        if (!filled(rows[i])) return false;
    return true;
}
