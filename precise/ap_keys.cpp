/*
 * Builds the keypad's button list once, through FunctionKeypad with the eight big-integer keys,
 * and finds a button by its window id. FindApKey reaches a button by its place in that list, so
 * the list must run in id order from AP_FIRST_BUTTON_ID.
 */
#include "ap_keys.h"

#include <iterator>

#include "function_keypad.h"

namespace {

using A = KeyAction;

// Rows 2 and 3 of the keypad, after the clearing and memory keys.
const FunctionKey BIG_INTEGER_KEYS[] = {
    {"  lsh  ", KeyColour::Bits, wxTRANSLATE("shift left"), A::ShiftLeft},
    {"  rsh  ", KeyColour::Bits, wxTRANSLATE("shift right"), A::ShiftRight},
    {"  rol  ", KeyColour::Bits, wxTRANSLATE("rotate left"), A::RotateLeft},
    {"  ror  ", KeyColour::Bits, wxTRANSLATE("rotate right"), A::RotateRight},
    {"  AND  ", KeyColour::Bits, wxTRANSLATE("bitwise and"), A::And},
    {"   OR  ", KeyColour::Bits, wxTRANSLATE("bitwise or"), A::Or},
    {"  NOT  ", KeyColour::Bits, wxTRANSLATE("bitwise not"), A::Not},
    {"  XOR  ", KeyColour::Bits, wxTRANSLATE("bitwise exclusive or"), A::Xor},
};

}  // namespace

const std::vector<ActionKey>& ApKeys() {
    static const std::vector<ActionKey> keys =
        FunctionKeypad(AP_FIRST_BUTTON_ID, BIG_INTEGER_KEYS, std::size(BIG_INTEGER_KEYS));
    return keys;
}

const ActionKey* FindApKey(int id) {
    // Ids outside 1380 to 1443 give null. Inside that range, the offset from the first id is the
    // index: id 1385 is entry 5. This holds only while ApKeys has AP_BUTTON_COUNT entries.
    if (id < AP_FIRST_BUTTON_ID || id >= AP_FIRST_BUTTON_ID + AP_BUTTON_COUNT) return nullptr;
    return &ApKeys()[static_cast<size_t>(id - AP_FIRST_BUTTON_ID)];
}
