// Every key and menu command of the arbitrary-precision calculator with a typical argument, for
// the benchmarks: the tokens keyed before it and the id of the command to time.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ap_keys.h"
#include "ap_model.h"
#include "constant_table.h"
#include "replay.h"

namespace ap_commands {

inline const char* const kLongValue =
    "type:0."
    "3183098861837906715377675267450287240689192914809128974953346881177935952684530701802276"
    "055325061719";
inline const char* const kPrime100 =
    "type:2074722246773485207821695222107608587480996474721117292752992589912196684750549658310084"
    "416732550437";  // a 100-digit prime

struct Setup {
    std::string name;
    std::string tokens;  // keyed before the timed command
    int id;              // the timed command
};

// Keys `tokens` (replay tokens separated by blanks) into `model`. A token the model does not know
// is a mistake of these tables: the benchmark fails with its name rather than time something else.
inline bool Drive(benchmark::State& state, ApModel& model, const std::string& tokens) {
    const ReplayOutcome outcome = RunReplay(model, tokens.c_str());
    if (outcome.status == 0) return true;
    state.SkipWithError(outcome.message.c_str());
    return false;
}

// Operands of each binary operation, as "a" and "b" texts.
struct Operands {
    KeyAction key;
    const char* a;
    const char* b;
};

inline const char* const kE =
    "type:2.718281828459045235360287471352662497757247093699959574966967627724";
inline const char* const kWide1 = "type:123456789012345678901234567890";
inline const char* const kWide2 = "type:987654321098765432109876543210";

inline const Operands kOperands[] = {
    {KeyAction::Add, kLongValue, kE},
    {KeyAction::Subtract, kLongValue, kE},
    {KeyAction::Multiply, kLongValue, kE},
    {KeyAction::Divide, kLongValue, kE},
    {KeyAction::Mod, "type:123456789012345678901234567890123456789", "type:97"},
    {KeyAction::Combinations, "type:100", "type:50"},
    {KeyAction::Permutations, "type:100", "type:50"},
    {KeyAction::Power, "type:2", "type:0.5"},
    {KeyAction::Root, "type:2", "type:3"},
    {KeyAction::ShiftLeft, "type:123456789", "type:100"},
    {KeyAction::ShiftRight, "type:1267650600228229401496703205376", "type:50"},
    {KeyAction::And, kWide1, kWide2},
    {KeyAction::Or, kWide1, kWide2},
    {KeyAction::Xor, kWide1, kWide2},
};

// A typical argument for each function key.
inline std::string FunctionArgument(KeyAction key) {
    switch (key) {
        case KeyAction::AreaCosh:
            return "type:2";
        case KeyAction::DegreesToRadians:
        case KeyAction::RadiansToDegrees:
            return "type:45";
        case KeyAction::Factorial:
            return "type:100";
        case KeyAction::SumToN:
        case KeyAction::RotateLeft:
        case KeyAction::RotateRight:
        case KeyAction::Not:
            return kWide1;
        case KeyAction::TenPower:
        case KeyAction::ExpPower:
        case KeyAction::Log:
        case KeyAction::Ln:
        case KeyAction::Cube:
        case KeyAction::Square:
        case KeyAction::SquareRoot:
        case KeyAction::Reciprocal:
            return "type:2.5";
        default:
            return "type:0.5";
    }
}

// The keys of the engine's functions (operators in that range are found by OperandsOf first).
inline bool IsFunctionKey(KeyAction key) {
    return (key >= KeyAction::Sin && key <= KeyAction::Reciprocal) ||
           key == KeyAction::RotateLeft || key == KeyAction::RotateRight || key == KeyAction::Not;
}

inline const Operands* OperandsOf(KeyAction key) {
    for (const Operands& operands : kOperands)
        if (operands.key == key) return &operands;
    return nullptr;
}

inline std::vector<Setup> Commands() {
    std::vector<Setup> setups;
    for (const ActionKey& button : ApKeys()) {
        const std::string caption = TrimmedCaption(button.key.caption).utf8_string();
        const std::string name = caption.empty() ? "blank" : caption;
        const int id = button.key.id;
        const KeyAction key = button.action;
        if (const Operands* operands = OperandsOf(key))
            setups.push_back(
                {name, std::string(operands->a) + " #" + std::to_string(id) + " " + operands->b,
                 1442});
        else if (IsFunctionKey(key))
            setups.push_back({name, FunctionArgument(key), id});
        else if (key == KeyAction::Equals)
            setups.push_back({name, std::string(kLongValue) + " #1443 type:2", id});
        else if (key == KeyAction::MemoryRecall || key == KeyAction::MemoryClear)
            setups.push_back({name, std::string(kLongValue) + " #1385", id});
        else
            setups.push_back({name, kLongValue, id});
    }
    setups.push_back({"N! 10000", "type:10000", 1412});
    setups.push_back({"N! 1e300", "type:1e300", 1412});
    setups.push_back({"nCr 9998", "type:19996 #1413 type:9998", 1442});
    for (const CalcMenuItem& item : CALC_MENU_ITEMS) {
        if (!Carries(MenuOwner::Precise, item)) continue;
        std::string tokens = kLongValue;
        if (item.id == MENU_IS_PRIME || item.id == MENU_NEXT_PRIME ||
            item.id == MENU_PREVIOUS_PRIME || item.id == MENU_FACTOR)
            tokens = kPrime100;
        if (item.id == MENU_FACTORS) tokens = "type:18446743979220271189";
        if (item.id == MENU_IS_MERSENNE) tokens = "type:74207281";
        if (item.id == MENU_RANDOM_PRIME) tokens = "type:1000";
        setups.push_back({item.text, tokens, item.id});
    }
    setups.push_back({"Find All Factors 360", "type:360", MENU_FACTORS});
    setups.push_back({"Generate Random Prime 1000 bits", "type:1e301", MENU_RANDOM_PRIME});
    for (const ConstantItem& item : CONSTANTS) setups.push_back({item.text, "", item.id});
    for (const UnitItem& item : UNITS) setups.push_back({item.text, kLongValue, item.id});
    return setups;
}

}  // namespace ap_commands
