// Input bytes as a sequence of one calculator's events, each written as the numarix-replay token
// that sends it, and the way back from a line of tokens to the bytes (for the seeds).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_driver.h"

namespace fuzz {

enum class EventKind { Press, UnknownPress, TableKey, OtherKey, Type, Paste, Edit, Option };

struct Event {
    EventKind kind = EventKind::Press;
    int number = 0;  // the id or key code
    std::string token;
    bool userText = false;  // a text that a person typed into a field
};

std::vector<Event> Decode(const FuzzCalculator& calculator, const uint8_t* data, size_t size);

// The input that decodes to `line`'s tokens (blank-separated), or "" when one of them cannot be
// written.
std::string EncodeLine(const FuzzCalculator& calculator, const std::string& line);

inline bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace fuzz
