// What the fuzz targets share: bytes become a sequence of one calculator's events, each written as
// the numarix-replay token that sends it, and every event runs through the model's one entry as
// numarix-replay runs it, one by one, under checks that hold for any input. A failed check prints
// the sequence as a numarix-replay command line and aborts, so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc_model.h"
#include "calculator_models.h"
#include "calculators.h"
#include "cancel.h"
#include "keypad.h"

// A calculator-specific "name:value" token (base:HEX, category:3, bits:350).
struct FuzzOption {
    const char* name;
    std::vector<std::string> values;  // the values worth trying first
    bool anyText;                     // whether typed junk may stand in for them too
};

struct FuzzCalculator {
    CalcKind kind = CalcKind::Standard;
    const char* name = "";      // the row's, as numarix-replay names it
    std::vector<int> keyIds;    // every keypad button: the only ids the disabled list may name
    std::vector<int> menuIds;   // every menu command
    std::vector<int> keyCodes;  // every key code of the key table
    // The options' names are those of option_names.h; the values are the target's own.
    std::vector<FuzzOption> options;
    // The report fields that show numbers ("display", "upper", "labels", ...).
    std::vector<std::string> numberFields;
    // Whether `text` may stand in one of those fields: an error text of the calculator or a
    // number text of its own format.
    bool (*shownTextValid)(const std::string& field, const std::string& text) = nullptr;

    // A new model of the calculator.
    std::unique_ptr<CalcModel> Make() const { return MakeCalcModel(kind); }
};

// The calculator of `kind`, its name from its row and its events from its model: the keypad of
// Keys(), the menu commands and key codes of Inputs(). The target adds the options' values, the
// number fields and the check of their texts.
FuzzCalculator FuzzCalculatorOf(CalcKind kind);

// Runs one input; returns 0 as libFuzzer expects. NUMARIX_FUZZ_PRINT=1 in the environment prints
// the numarix-replay command line of the events so far before each event.
int RunFuzzInput(const FuzzCalculator& calculator, const uint8_t* data, size_t size);

// NUMARIX_FUZZ_SEEDS=TOKENS NUMARIX_FUZZ_SEED_DIR=DIR in the environment: writes one input into
// DIR for each line of the file TOKENS that is a valid token sequence (replay tokens separated by
// blanks, as the test tables write them), then ends the process. Otherwise does nothing.
void MaybeWriteSeeds(const FuzzCalculator& calculator);

// Shapes shared by the calculators' number texts.
// Optional "-", digits with an optional point and fraction, optional exponent; or "inf", "-inf".
bool IsDecimalText(const std::string& text);
// Whole numbers joined by "*", as the factor tools list them.
bool IsFactorList(const std::string& text);

// The two functions libFuzzer calls, for a target whose calculator `calculator()` returns.
// The watchdog times the thread that runs an event, so long work runs on that one thread alone
// (NUMARIX_THREADS=1) unless the environment asks for more.
#define NUMARIX_FUZZ_ENTRY_POINTS(calculator)                                 \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                      \
        setenv("NUMARIX_THREADS", "1", 0);                                    \
        MaybeWriteSeeds(calculator());                                        \
        return 0;                                                             \
    }                                                                         \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        return RunFuzzInput(calculator(), data, size);                        \
    }
