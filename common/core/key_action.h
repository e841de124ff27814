// What a key of the standard, scientific or arbitrary-precision keypad does, whatever its window
// id: each model maps these to its own operations, and the keypads that look alike share them.
#pragma once

#include <cstddef>
#include <vector>

#include "keypad.h"

enum class KeyAction {
    None,  // the blank key; as the pending operation: none
    ClearEntry,
    Clear,
    Backspace,
    Sign,
    MemoryClear,
    MemoryAdd,
    MemorySubtract,
    MemoryRecall,
    // Big-integer keys of the arbitrary-precision keypad.
    ShiftLeft,
    ShiftRight,
    RotateLeft,
    RotateRight,
    And,
    Or,
    Not,
    Xor,
    // Functions.
    Sin,
    Cos,
    Tan,
    Pi,
    ArcSin,
    ArcCos,
    ArcTan,
    HalfPi,
    Sinh,
    Cosh,
    Tanh,
    DegreesToRadians,
    AreaSinh,
    AreaCosh,
    AreaTanh,
    RadiansToDegrees,
    Factorial,
    Combinations,
    Permutations,
    SumToN,
    TenPower,
    ExpPower,
    Log,
    Ln,
    Root,
    Cube,
    Power,
    Mod,
    SquareRoot,
    Square,
    Reciprocal,
    // The number keys and the four operations.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Divide,
    Multiply,
    Subtract,
    Add,
    Equals,
};

// The digit character of a digit key, 0 for any other.
constexpr char DigitOf(KeyAction action) {
    const int n = static_cast<int>(action) - static_cast<int>(KeyAction::Digit0);
    return n >= 0 && n <= 9 ? static_cast<char>('0' + n) : 0;
}

// A key of a keypad and what it does.
struct ActionKey {
    KeySpec key;
    KeyAction action;
};

// The keypad's keys as the window lays them out.
inline std::vector<KeySpec> KeySpecsOf(const std::vector<ActionKey>& keys) {
    std::vector<KeySpec> specs;
    for (const ActionKey& key : keys) specs.push_back(key.key);
    return specs;
}

// The row of `key` in a table of rows that carry their KeyAction as `key`; null when it has none.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], KeyAction key) {
    for (const Row& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}
