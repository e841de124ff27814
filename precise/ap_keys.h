// The arbitrary-precision calculator's one table: every button, keyboard key and menu command
// with the operation it runs. The window builds its keypad and menus from these rows; the model,
// the tests and the replay tool dispatch through them.
#pragma once

#include <cstddef>

#include "keypad.h"

enum class ApAction {
    Nothing,  // the blank key
    Clear,    // arg 1: CE, 0: C
    Backspace,
    Sign,
    MemoryClear,
    MemoryStore,  // arg 1: M- (stores the negation)
    MemoryRecall,
    Digit,  // arg: the digit character
    Point,
    Operator,  // arg: the binary operation code
    Equals,
    Trig,  // arg: TrigFunction kind
    Math,  // arg: MathFunction kind
};

struct ApButton {
    KeySpec key;
    ApAction action;
    int arg;
};

// The 64 keypad buttons in id order, ids 1380 + 4 * row + column.
inline constexpr int kApFirstButtonId = 1380;
inline constexpr int kApButtonCount = 64;
extern const ApButton AP_BUTTONS[kApButtonCount];

const ApButton* FindApButton(int id);

// Buttons whose duration the time label shows: everything that computes.
bool IsTimed(ApAction action);

struct ApKeyCode {
    int code;  // wxWidgets key code
    ApAction action;
    int arg;
};
extern const ApKeyCode AP_KEY_CODES[];
extern const size_t AP_KEY_CODE_COUNT;

const ApKeyCode* FindApKeyCode(int code);

// Menu commands besides the constants and units of constant_table.h.
enum class ApMenuAction {
    SaveResult,
    ShowHistory,
    Exit,
    About,
    Tool,  // a number-theory tool of the Misc menu
};

// What each File, Misc and Help item of the shared menu table (calc_menus.h) runs here.
struct ApMenuItem {
    int id;
    ApMenuAction action;
};
extern const ApMenuItem AP_MENU_ITEMS[12];

const ApMenuItem* FindApMenuItem(int id);

// Menu ids of the Misc tools.
enum ApToolId {
    kToolRandom = 1570,
    kToolIsPrime = 1571,
    kToolNextPrime = 1572,
    kToolPreviousPrime = 1573,
    kToolFactor = 1574,
    kToolFactors = 1575,
    kToolIsMersenne = 1578,
    kToolRandomPrime = 1579,
};

// Ids of the keys whose enabled state changes.
inline constexpr int kApMemoryClearId = 1384;
inline constexpr int kApMemoryRecallId = 1387;
