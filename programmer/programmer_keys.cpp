/*
 * Defines the programmer calculator's 42 key rows and its keyboard map as compile-time tables,
 * along with the lookups over them. Small constexpr builders give each row its KeySpec, its action
 * and a function pointer that forwards a click to one ProgrammerEntry verb. Fields a row's action
 * does not read are filled with placeholders. FindProgrammerKey depends on the rows sitting in
 * consecutive id order, so it indexes instead of searching. ProgrammerIdForKeyCode scans the
 * keyboard table, and IsDigitOf decides which digits a base accepts.
 */
#include "programmer_keys.h"

#include <wx/defs.h>

#include "table_check.h"

namespace {

using Entry = ProgrammerEntry;
using Key = ProgrammerKey;

// Each forwarder reads at most the one key field its action uses: the digit, the binary op or the
// unary op.
void EnterDigit(Entry& entry, const Key& key) { entry.EnterDigit(key.digit); }
void Operator(Entry& entry, const Key& key) { entry.Operator(key.binary); }
void Function(Entry& entry, const Key& key) { entry.Function(key.unary); }
void Equals(Entry& entry, const Key&) { entry.Equals(); }
// CE and C share one verb, told apart by the flag: true keeps the calculation and clears only the
// entry.
void ClearEntry(Entry& entry, const Key&) { entry.Clear(true); }
void ClearAll(Entry& entry, const Key&) { entry.Clear(false); }
void Backspace(Entry& entry, const Key&) { entry.Backspace(); }
void ChangeSign(Entry& entry, const Key&) { entry.ChangeSign(); }
// M+ and M- share MemoryStore; the flag chooses subtraction.
void MemoryAdd(Entry& entry, const Key&) { entry.MemoryStore(false); }
void MemorySubtract(Entry& entry, const Key&) { entry.MemoryStore(true); }
void MemoryClear(Entry& entry, const Key&) { entry.MemoryClear(); }
void MemoryRecall(Entry& entry, const Key&) { entry.MemoryRecall(); }

// Digit 0, Add and BitNot are placeholders; no forwarder reads them for these actions.
constexpr ProgrammerKey Plain(int id, const char* caption, int row, int column, Rgb colour,
                              ProgrammerAction action, void (*run)(Entry&, const Key&),
                              const char* name) {
    return {
        {id, caption, row, column, colour, name}, action, run, 0, BinaryOp::Add, UnaryOp::BitNot};
}

// Always the Digit colour and the EnterDigit forwarder. The digit is the character IsDigitOf
// checks and EnterDigit enters, and must be '0'-'9' or 'A'-'F'.
constexpr ProgrammerKey Digit(int id, const char* caption, int row, int column, char digit,
                              const char* name) {
    return {{id, caption, row, column, KeyColour::Digit, name},
            ProgrammerAction::Digit,
            EnterDigit,
            digit,
            BinaryOp::Add,
            UnaryOp::BitNot};
}

// The colour is a parameter because shifts and logic operators use Bitwise while Mod and the four
// arithmetic keys use Operator.
constexpr ProgrammerKey Binary(int id, const char* caption, int row, int column, Rgb colour,
                               BinaryOp op, const char* name) {
    return {{id, caption, row, column, colour, name},
            ProgrammerAction::Binary,
            Operator,
            0,
            op,
            UnaryOp::BitNot};
}

// Always the Bitwise colour: NOT, RoL and RoR.
constexpr ProgrammerKey Unary(int id, const char* caption, int row, int column, UnaryOp op,
                              const char* name) {
    return {{id, caption, row, column, KeyColour::Bitwise, name},
            ProgrammerAction::Unary,
            Function,
            0,
            BinaryOp::Add,
            op};
}

}  // namespace

// Rows run across the seven rows and six columns in order, with ids rising by one from 1281, so
// row i has id 1281 + i. Inserting or reordering a row shifts every later id, which breaks
// FindProgrammerKey and the MC and MR ids 1289 and 1292.
constexpr ProgrammerKey PROGRAMMER_KEYS[] = {
    Binary(1281, " Lsh ", 0, 0, KeyColour::Bitwise, BinaryOp::ShiftLeft, wxTRANSLATE("shift left")),
    Binary(1282, " Rsh ", 0, 1, KeyColour::Bitwise, BinaryOp::ShiftRight,
           wxTRANSLATE("shift right")),
    Plain(1283, "  CE ", 0, 2, KeyColour::ClearEntry, ProgrammerAction::ClearEntry, ClearEntry,
          wxTRANSLATE("clear entry")),
    Plain(1284, "  C  ", 0, 3, KeyColour::Clear, ProgrammerAction::ClearAll, ClearAll,
          wxTRANSLATE("clear all")),
    Plain(1285, "  \xE2\x86\x90  ", 0, 4, KeyColour::Backspace, ProgrammerAction::Backspace,
          Backspace,
          wxTRANSLATE("backspace")),  // ←
    Plain(1286, "  \xC2\xB1  ", 0, 5, KeyColour::Sign, ProgrammerAction::ToggleSign, ChangeSign,
          wxTRANSLATE("change sign")),  // ±
    Binary(1287, "  OR ", 1, 0, KeyColour::Bitwise, BinaryOp::BitOr, wxTRANSLATE("bitwise or")),
    Binary(1288, " AND ", 1, 1, KeyColour::Bitwise, BinaryOp::BitAnd, wxTRANSLATE("bitwise and")),
    Plain(1289, "  MC ", 1, 2, KeyColour::Memory, ProgrammerAction::MemoryClear, MemoryClear,
          wxTRANSLATE("memory clear")),
    Plain(1290, "  M+ ", 1, 3, KeyColour::Memory, ProgrammerAction::MemoryPlus, MemoryAdd,
          wxTRANSLATE("memory add")),
    Plain(1291, "  M- ", 1, 4, KeyColour::Memory, ProgrammerAction::MemoryMinus, MemorySubtract,
          wxTRANSLATE("memory subtract")),
    Plain(1292, "  MR ", 1, 5, KeyColour::Memory, ProgrammerAction::MemoryRecall, MemoryRecall,
          wxTRANSLATE("memory recall")),
    Unary(1293, " NOT ", 2, 0, UnaryOp::BitNot, wxTRANSLATE("bitwise not")),
    Binary(1294, " XOR ", 2, 1, KeyColour::Bitwise, BinaryOp::BitXor,
           wxTRANSLATE("bitwise exclusive or")),
    Binary(1295, " NOR ", 2, 2, KeyColour::Bitwise, BinaryOp::BitNor,
           wxTRANSLATE("bitwise not or")),
    Binary(1296, " NAND", 2, 3, KeyColour::Bitwise, BinaryOp::BitNand,
           wxTRANSLATE("bitwise not and")),
    Binary(1297, " XNOR", 2, 4, KeyColour::Bitwise, BinaryOp::BitXnor,
           wxTRANSLATE("bitwise not exclusive or")),
    Binary(1298, " Mod ", 2, 5, KeyColour::Operator, BinaryOp::Modulo, wxTRANSLATE("modulo")),
    Digit(1299, "  A  ", 3, 0, 'A', wxTRANSLATE("digit A")),
    Digit(1300, "  B  ", 3, 1, 'B', wxTRANSLATE("digit B")),
    Digit(1301, "  7  ", 3, 2, '7', wxTRANSLATE("digit 7")),
    Digit(1302, "  8  ", 3, 3, '8', wxTRANSLATE("digit 8")),
    Digit(1303, "  9  ", 3, 4, '9', wxTRANSLATE("digit 9")),
    Binary(1304, "  /  ", 3, 5, KeyColour::Operator, BinaryOp::Divide, wxTRANSLATE("divide")),
    Digit(1305, "  C  ", 4, 0, 'C', wxTRANSLATE("digit C")),
    Digit(1306, "  D  ", 4, 1, 'D', wxTRANSLATE("digit D")),
    Digit(1307, "  4  ", 4, 2, '4', wxTRANSLATE("digit 4")),
    Digit(1308, "  5  ", 4, 3, '5', wxTRANSLATE("digit 5")),
    Digit(1309, "  6  ", 4, 4, '6', wxTRANSLATE("digit 6")),
    Binary(1310, "  \xC3\x97  ", 4, 5, KeyColour::Operator, BinaryOp::Multiply,
           wxTRANSLATE("multiply")),  // ×
    Digit(1311, "  E  ", 5, 0, 'E', wxTRANSLATE("digit E")),
    Digit(1312, "  F  ", 5, 1, 'F', wxTRANSLATE("digit F")),
    Digit(1313, "  1  ", 5, 2, '1', wxTRANSLATE("digit 1")),
    Digit(1314, "  2  ", 5, 3, '2', wxTRANSLATE("digit 2")),
    Digit(1315, "  3  ", 5, 4, '3', wxTRANSLATE("digit 3")),
    Binary(1316, "  -  ", 5, 5, KeyColour::Operator, BinaryOp::Subtract, wxTRANSLATE("subtract")),
    Unary(1317, " RoL ", 6, 0, UnaryOp::RotateLeft, wxTRANSLATE("rotate left")),
    Unary(1318, " RoR ", 6, 1, UnaryOp::RotateRight, wxTRANSLATE("rotate right")),
    Plain(1319, "     ", 6, 2, KeyColour::Blank, ProgrammerAction::None, nullptr,
          wxTRANSLATE("unused key")),
    Digit(1320, "  0  ", 6, 3, '0', wxTRANSLATE("digit 0")),
    Plain(1321, "  =  ", 6, 4, KeyColour::Equals, ProgrammerAction::Equals, Equals,
          wxTRANSLATE("equals")),
    Binary(1322, "  +  ", 6, 5, KeyColour::Operator, BinaryOp::Add, wxTRANSLATE("add")),
};
// A row left out would be zero-filled up to the declared count of 42 and so have a null caption,
// which this check refuses at compile time.
static_assert(EveryRow(PROGRAMMER_KEYS,
                       [](const ProgrammerKey& r) { return r.key.caption != nullptr; }),
              "a row of PROGRAMMER_KEYS is missing");

// Only uppercase letter codes and numpad digits are listed, so 'C' enters the digit C rather than
// clearing. Delete and numpad Delete clear all, and each operator's main and numpad codes share
// one button.
constexpr ProgrammerKeyCode PROGRAMMER_KEY_CODES[] = {
    {WXK_BACK, 1285},
    {'A', 1299},
    {'B', 1300},
    {'C', 1305},
    {'D', 1306},
    {'E', 1311},
    {'F', 1312},
    {WXK_DELETE, 1284},
    {WXK_NUMPAD0, 1320},
    {WXK_NUMPAD1, 1313},
    {WXK_NUMPAD2, 1314},
    {WXK_NUMPAD3, 1315},
    {WXK_NUMPAD4, 1307},
    {WXK_NUMPAD5, 1308},
    {WXK_NUMPAD6, 1309},
    {WXK_NUMPAD7, 1301},
    {WXK_NUMPAD8, 1302},
    {WXK_NUMPAD9, 1303},
    {WXK_MULTIPLY, 1310},
    {WXK_NUMPAD_MULTIPLY, 1310},
    {WXK_ADD, 1322},
    {WXK_NUMPAD_ADD, 1322},
    {WXK_SUBTRACT, 1316},
    {WXK_NUMPAD_SUBTRACT, 1316},
    {WXK_DIVIDE, 1304},
    {WXK_NUMPAD_DIVIDE, 1304},
    {WXK_NUMPAD_ENTER, 1321},
    {WXK_NUMPAD_DELETE, 1284},
};
// As with the keys, a missing row would be zero-filled, and a zero code is refused here.
static_assert(EveryRow(PROGRAMMER_KEY_CODES,
                       [](const ProgrammerKeyCode& r) { return r.code != 0; }),
              "a row of PROGRAMMER_KEY_CODES is missing");

// Id 1299 gives index 18, the digit A row. The selector's 1280 gives -1, and the 0 of an unmapped
// key code is likewise out of range, so both return null.
const ProgrammerKey* FindProgrammerKey(int id) {
    const int index = id - PROGRAMMER_KEYS[0].key.id;
    if (index < 0 || index >= static_cast<int>(PROGRAMMER_KEY_COUNT)) return nullptr;
    return &PROGRAMMER_KEYS[index];
}

// Linear scan over 28 codes, returning the first match; 0 means no mapping, an id no key has.
int ProgrammerIdForKeyCode(int code) {
    for (const ProgrammerKeyCode& entry : PROGRAMMER_KEY_CODES)
        if (entry.code == code) return entry.id;
    return 0;
}

// Only uppercase letters count, so 'a' is refused in every base; a value outside the four bases
// accepts nothing.
bool IsDigitOf(char digit, NumberBase base) {
    switch (base) {
        case HEX:
            return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F');
        case DEC:
            return digit >= '0' && digit <= '9';
        case OCT:
            return digit >= '0' && digit <= '7';
        case BIN:
            return digit == '0' || digit == '1';
    }
    return false;
}
