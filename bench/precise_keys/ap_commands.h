// Every key and menu command of the arbitrary-precision calculator with a typical argument, for
// the benchmarks: the tokens keyed before it and the id of the command to time.
#pragma once

#include <string>
#include <vector>

#include "ap_keys.h"
#include "ap_model.h"
#include "constant_table.h"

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

inline void Drive(ApModel& model, const std::string& tokens) {
    size_t start = 0;
    while (start < tokens.size()) {
        size_t end = tokens.find(' ', start);
        if (end == std::string::npos) end = tokens.size();
        const std::string token = tokens.substr(start, end - start);
        start = end + 1;
        if (token.rfind("type:", 0) == 0)
            model.Run(CalcEvent::Type(wxString::FromUTF8(token.substr(5))));
        else if (token[0] == '#')
            model.Run(ApEvent::Press(std::stoi(token.substr(1))));
    }
}

// Operands of each binary operation code, as "a" and "b" texts.
inline const char* const kOperands[15][2] = {
    {"", ""},
    {kLongValue, "type:2.718281828459045235360287471352662497757247093699959574966967627724"},
    {kLongValue, "type:2.718281828459045235360287471352662497757247093699959574966967627724"},
    {kLongValue, "type:2.718281828459045235360287471352662497757247093699959574966967627724"},
    {kLongValue, "type:2.718281828459045235360287471352662497757247093699959574966967627724"},
    {"type:123456789012345678901234567890123456789", "type:97"},
    {"type:100", "type:50"},
    {"type:100", "type:50"},
    {"type:2", "type:0.5"},
    {"type:2", "type:3"},
    {"type:123456789", "type:100"},
    {"type:1267650600228229401496703205376", "type:50"},
    {"type:123456789012345678901234567890", "type:987654321098765432109876543210"},
    {"type:123456789012345678901234567890", "type:987654321098765432109876543210"},
    {"type:123456789012345678901234567890", "type:987654321098765432109876543210"},
};

// A typical argument for each function key.
inline std::string FunctionArgument(ApAction action, int kind) {
    if (action == ApAction::Trig) {
        if (kind == 13) return "type:2";
        if (kind == 11 || kind == 15) return "type:45";
        return "type:0.5";
    }
    switch (kind) {
        case 0:
            return "type:100";
        case 1:
        case 10:
        case 11:
        case 12:
            return "type:123456789012345678901234567890";
        default:
            return "type:2.5";
    }
}

inline std::vector<Setup> Commands() {
    std::vector<Setup> setups;
    for (const ApButton& button : AP_BUTTONS) {
        const std::string caption = TrimmedCaption(button.key.caption).utf8_string();
        const std::string name = caption.empty() ? "blank" : caption;
        const int id = button.key.id;
        switch (button.action) {
            case ApAction::Operator: {
                const int code = button.arg;
                setups.push_back({name,
                                  std::string(kOperands[code][0]) + " #" + std::to_string(id) +
                                      " " + kOperands[code][1],
                                  1442});
                break;
            }
            case ApAction::Trig:
            case ApAction::Math:
                setups.push_back({name, FunctionArgument(button.action, button.arg), id});
                break;
            case ApAction::Equals:
                setups.push_back({name, std::string(kLongValue) + " #1443 type:2", id});
                break;
            case ApAction::MemoryRecall:
            case ApAction::MemoryClear:
                setups.push_back({name, std::string(kLongValue) + " #1385", id});
                break;
            default:
                setups.push_back({name, kLongValue, id});
                break;
        }
    }
    setups.push_back({"N! 10000", "type:10000", 1412});
    setups.push_back({"N! 1e300", "type:1e300", 1412});
    setups.push_back({"nCr 9998", "type:19996 #1413 type:9998", 1442});
    for (const ApMenuItem& item : AP_MENU_ITEMS) {
        std::string tokens = kLongValue;
        if (item.id == kToolIsPrime || item.id == kToolNextPrime || item.id == kToolPreviousPrime ||
            item.id == kToolFactor)
            tokens = kPrime100;
        if (item.id == kToolFactors) tokens = "type:18446743979220271189";
        if (item.id == kToolIsMersenne) tokens = "type:74207281";
        if (item.id == kToolRandomPrime) tokens = "type:1000";
        setups.push_back({FindCalcMenuItem(item.id)->text, tokens, item.id});
    }
    setups.push_back({"Find All Factors 360", "type:360", kToolFactors});
    setups.push_back({"Generate Random Prime 1000 bits", "type:1e301", kToolRandomPrime});
    for (const ConstantItem& item : CONSTANTS) setups.push_back({item.text, "", item.id});
    for (const UnitItem& item : UNITS) setups.push_back({item.text, kLongValue, item.id});
    return setups;
}

}  // namespace ap_commands
