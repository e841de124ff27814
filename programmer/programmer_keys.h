// The programmer calculator's keys: one row per button, from which the window builds its keypad and
// through which the model runs every click, and the keyboard codes that stand for those buttons.
#pragma once

#include <cstddef>

#include "keypad.h"
#include "programmer_ops.h"

enum class ProgrammerAction {
    None,  // the blank key
    Digit,
    Binary,
    Unary,
    Equals,
    ClearEntry,
    ClearAll,
    Backspace,
    ToggleSign,
    MemoryPlus,
    MemoryMinus,
    MemoryClear,
    MemoryRecall,
};

// What the keys run, as the model carries it out: the entry verbs every calculator's entry shares,
// and the programmer's operations.
class ProgrammerEntry {
  public:
    virtual void EnterDigit(char digit) = 0;
    virtual void Backspace() = 0;
    virtual void ChangeSign() = 0;
    // CE clears the entry only, C the whole calculation.
    virtual void Clear(bool entryOnly) = 0;
    // Makes `op` pending, after computing what was pending.
    virtual void Operator(BinaryOp op) = 0;
    // Applies `op` to the shown value.
    virtual void Function(UnaryOp op) = 0;
    virtual void Equals() = 0;
    // M+ adds the shown value to the memory, M- subtracts it.
    virtual void MemoryStore(bool subtract) = 0;
    virtual void MemoryRecall() = 0;
    virtual void MemoryClear() = 0;

  protected:
    ~ProgrammerEntry() = default;
};

struct ProgrammerKey {
    KeySpec key;
    ProgrammerAction action;
    // What a click runs; nothing for the blank key.
    void (*run)(ProgrammerEntry& entry, const ProgrammerKey& key);
    char digit;       // Digit: the digit it enters, '0'-'9' or 'A'-'F'
    BinaryOp binary;  // Binary: the operation it makes pending
    UnaryOp unary;    // Unary: the operation it applies
};

constexpr size_t PROGRAMMER_KEY_COUNT = 42;
// In keypad order: button i has id 1281 + i.
extern const ProgrammerKey PROGRAMMER_KEYS[PROGRAMMER_KEY_COUNT];

constexpr int PROGRAMMER_BASE_ID = 1280;  // the base selector
constexpr int PROGRAMMER_MC_ID = 1289;
constexpr int PROGRAMMER_MR_ID = 1292;

// A key on the keyboard acts as the button with this id; a digit goes through the digit filter
// first, which refuses digits of other bases whether or not their buttons are enabled.
struct ProgrammerKeyCode {
    int code;  // wxWidgets key code
    int id;
};

constexpr size_t PROGRAMMER_KEY_CODE_COUNT = 28;
extern const ProgrammerKeyCode PROGRAMMER_KEY_CODES[PROGRAMMER_KEY_CODE_COUNT];

// The row of the button with this id, or null.
const ProgrammerKey* FindProgrammerKey(int id);
// The button a key code stands for, or 0 when the key only beeps.
int ProgrammerIdForKeyCode(int code);
// Whether `digit` ('0'-'9', 'A'-'F') is a digit of `base`.
bool IsDigitOf(char digit, NumberBase base);
