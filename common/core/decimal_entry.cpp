/*
 * Runs the keys of a decimal entry line on DecimalEntry: RunEntryKey sends digit keys to
 * EnterDigit and finds the other keys in ENTRY_KEYS, whose handlers edit `entry_` under the
 * calculator's `rules_`. Operators and Equals evaluate first and then show ResultText. When
 * `rules_.textsBlock` is set and the display IsBlocked, most keys only Beep. `memoryStored`
 * decides whether the memory keys are enabled.
 */
#include "decimal_entry.h"

#include "error_texts.h"

namespace {

struct EntryKeyRow {
    KeyAction key;
    void (*run)(DecimalEntry& entry);
};

const EntryKeyRow ENTRY_KEYS[] = {
    {KeyAction::ClearEntry, [](DecimalEntry& e) { e.Clear(true); }},
    {KeyAction::Clear, [](DecimalEntry& e) { e.Clear(false); }},
    {KeyAction::Backspace, [](DecimalEntry& e) { e.Backspace(); }},
    {KeyAction::Sign, [](DecimalEntry& e) { e.ChangeSign(); }},
    {KeyAction::MemoryClear, [](DecimalEntry& e) { e.MemoryClear(); }},
    {KeyAction::MemoryAdd, [](DecimalEntry& e) { e.MemoryStore(false); }},
    {KeyAction::MemorySubtract, [](DecimalEntry& e) { e.MemoryStore(true); }},
    {KeyAction::MemoryRecall, [](DecimalEntry& e) { e.MemoryRecall(); }},
    {KeyAction::Point, [](DecimalEntry& e) { e.EnterPoint(); }},
    {KeyAction::Equals, [](DecimalEntry& e) { e.Equals(); }},
};

}  // namespace

bool DecimalEntry::RunEntryKey(KeyAction key) {
    // DigitOf is tested before the table, so digit keys never reach ENTRY_KEYS.
    if (const char digit = DigitOf(key)) {
        EnterDigit(digit);
        return true;
    }
    for (const EntryKeyRow& row : ENTRY_KEYS)
        if (row.key == key) {
            row.run(*this);
            return true;
        }
    return false;
}

bool DecimalEntry::DigitStartsAfresh() const {
    // A blocked display never starts afresh, even with `newEntry` set.
    return !IsBlocked() &&
           (entry_.newEntry || entry_.display == "0" || rules_.digitStartsAfresh(entry_.display));
}

bool DecimalEntry::IsBlocked() const { return rules_.textsBlock && ::IsBlocked(entry_.display); }

bool DecimalEntry::KeyEnabled(KeyAction key) const {
    const bool memoryKey = key == KeyAction::MemoryClear || key == KeyAction::MemoryRecall;
    // MemoryClear and MemoryRecall stay disabled until something is stored; every other key is
    // enabled.
    return entry_.memoryStored || !memoryKey;
}

void DecimalEntry::EnterDigit(char d) {
    wxString& display = entry_.display;
    if (IsBlocked()) return Beep();
    // With `digitLimit` 10, an 11-character display is too long. With `limitBeforeAfresh` even a
    // digit that would start a new number beeps; otherwise only extending is stopped.
    const bool tooLong = display.length() > rules_.digitLimit;
    if (tooLong && rules_.limitBeforeAfresh) return Beep();
    if (entry_.newEntry || rules_.digitStartsAfresh(display)) {
        entry_.newEntry = false;
        display = wxString(d);
        return;
    }
    if (tooLong) return Beep();
    // A lone 0 is replaced, so 0 then 5 shows "5", not "05".
    if (display == "0") display.clear();
    display += d;
}

// After an operator key the point goes onto the shown intermediate value, and the next digit still
// starts a new number.
void DecimalEntry::EnterPoint() {
    wxString& display = entry_.display;
    if (IsBlocked()) return Beep();
    if (rules_.pointStartsAfresh(display)) {
        display = "0.";
        return;
    }
    // Adds at most one point, and none once the display reaches POINT_LIMIT.
    if (display.length() < POINT_LIMIT && !display.Contains(".")) display += '.';
}

void DecimalEntry::Backspace() {
    wxString& display = entry_.display;
    // With `factorListShortens`, only an error text clears everything; other blocking texts are
    // shortened like a number.
    if (rules_.factorListShortens ? ShowsError(display) : IsBlocked()) return Clear(false);
    if (display == "0") return;
    if (rules_.backspaceClears(display)) {
        display = "0";
        return;
    }
    if (!display.empty()) display.RemoveLast();
    // "1e-5" loses the 5 to become "1e-", and TrimExponent then strips it to "1".
    if (rules_.trimsExponent) TrimExponent(display);
    // "-5" backspaced leaves "-", which shows as "0".
    if (display.empty() || display == "-") display = "0";
}

void DecimalEntry::ChangeSign() {
    if (IsBlocked()) return Beep();
    ShowNegated();
}

void DecimalEntry::Clear(bool entryOnly) {
    entry_.display = "0";
    // Clear entry resets only the display; the pending operation and the expression are kept.
    if (entryOnly) return;
    entry_.newEntry = false;
    entry_.pendingOp = KeyAction::None;
    entry_.expression.clear();
    ResetCalculation();
}

void DecimalEntry::EnterOperator(KeyAction op) {
    if (IsBlocked()) return Beep();
    Evaluate();
    // A failed evaluation keeps its error shown and its operation pending.
    if (IsBlocked()) return Beep();
    entry_.display = ResultText();
    TakeOperand();
    entry_.newEntry = true;
    // The next digit then replaces the shown result instead of extending it.
    entry_.pendingOp = op;
}

// Leaves `newEntry` alone: after 2 + 3 = a digit extends the shown 5, and 2 + = shows 2.
void DecimalEntry::Equals() {
    if (IsBlocked()) return Beep();
    Evaluate();
    if (IsBlocked()) return Beep();
    entry_.display = ResultText();
    entry_.pendingOp = KeyAction::None;
}

void DecimalEntry::MemoryStore(bool negate) {
    if (IsBlocked()) return Beep();
    // `memoryStored` is set only when StoreMemory reports success.
    if (StoreMemory(negate)) entry_.memoryStored = true;
}

void DecimalEntry::MemoryClear() {
    ForgetMemory();
    entry_.memoryStored = false;
}

void DecimalEntry::MemoryRecall() {
    RecallMemory();
    // Digits after a recall extend the recalled value.
    entry_.newEntry = false;
}

void TrimExponent(wxString& text) {
    // The sign goes before the letter, so "2e+" loses both.
    if (text.EndsWith("e-") || text.EndsWith("e+")) text.RemoveLast();
    if (text.EndsWith("e") || text.EndsWith("E")) text.RemoveLast();
}
