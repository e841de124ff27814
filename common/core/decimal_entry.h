// Keying a decimal number into a display, and the keys around it, as the standard, scientific and
// arbitrary-precision calculators share them. The display text is the entry: digits are appended
// to it, and every operation reads the number from it when it needs one. What differs between the
// calculators is their number type, behind the hooks below, and a few limits (EntryRules).
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "key_action.h"

// A point is appended only while the display holds fewer characters than this.
inline constexpr size_t POINT_LIMIT = 19;
// A digit is refused once a double-precision display (or the converter's upper field) holds more
// characters than this.
inline constexpr size_t DOUBLE_DIGIT_LIMIT = 14;

// An overflowed value, which reads back as infinite, has no digits to extend or shorten.
inline bool ShowsInfinity(const wxString& display) { return display.Contains("inf"); }

// Where the calculators' entry rules differ.
struct EntryRules {
    // A digit is refused once the display holds more characters than this.
    size_t digitLimit;
    // Displays that keys cannot extend or shorten character by character (an overflowed result, a
    // power of ten beyond any exponent): a digit starts a new number, a point gives "0.", and
    // Backspace gives "0".
    bool (*digitStartsAfresh)(const wxString& display);
    bool (*pointStartsAfresh)(const wxString& display);
    bool (*backspaceClears)(const wxString& display);
    // Backspace takes an exponent with its last digit ("1e5" becomes "1", not "1e").
    bool trimsExponent;
    // Backspace shortens a factor list instead of clearing it; only an error text clears.
    bool factorListShortens;
    // An error text or a factor list refuses the keys that read the display. The converter's
    // fields show no such texts of their own: what is typed there is only ever read as a number.
    bool textsBlock = true;
    // A display beyond digitLimit refuses a digit even where the digit would start afresh (the
    // converter's fields); otherwise the limit holds only for a digit that extends the display.
    bool limitBeforeAfresh = false;
};

// What every decimal calculator keeps besides its numbers.
struct EntryState {
    wxString display = "0";
    wxString expression;
    // Set by an operator key: the next digit starts a new number, and = evaluates nothing.
    bool newEntry = false;
    KeyAction pendingOp = KeyAction::None;
    bool memoryStored = false;  // MC and MR are enabled
};

class DecimalEntry {
  public:
    virtual ~DecimalEntry() = default;

    void EnterDigit(char d);
    void EnterPoint();
    void Backspace();
    void ChangeSign();
    void Clear(bool entryOnly);
    // Evaluates the pending operation, shows its result and makes `op` the pending one. A second
    // operator straight after the first only replaces it.
    void EnterOperator(KeyAction op);
    void Equals();
    // M+ adds the display's value to the memory, M- subtracts it; an empty memory counts as 0.
    void MemoryStore(bool negate);
    void MemoryClear();
    // Shows the memory as a result. After an operator it is the operand, as a typed number is:
    // 5 + MR = adds the memory.
    void MemoryRecall();

    // Runs a key of the entry (digits, point, clearing, sign, memory, =); false for any other.
    bool RunEntryKey(KeyAction key);

    bool IsBlocked() const;
    // Whether the next digit key starts a new number instead of extending the display.
    bool DigitStartsAfresh() const;
    const EntryState& Entry() const { return entry_; }

    // MC and MR act only while something is stored; a click on them otherwise does nothing.
    bool KeyEnabled(KeyAction key) const;
    // Ids of the keys of a keypad (rows with `key` and `action`) that are disabled now, ascending.
    template <class Keys>
    std::vector<int> DisabledKeyIds(const Keys& keys) const {
        std::vector<int> ids;
        for (const ActionKey& key : keys)
            if (!KeyEnabled(key.action)) ids.push_back(key.key.id);
        return ids;
    }

  protected:
    explicit DecimalEntry(const EntryRules& rules) : rules_(rules) {}

    // The number type behind the display.
    virtual void Beep() = 0;
    // Applies the pending operation to the display's value (nothing right after an operator).
    virtual void Evaluate() = 0;
    // What the display shows after an operator key or =.
    virtual wxString ResultText() const = 0;
    // Right after an operator key: the display's value becomes the left operand.
    virtual void TakeOperand() = 0;
    virtual void ShowNegated() = 0;
    // Adds the display's value to the memory, or subtracts it. False when the display could not
    // be read (it then shows why).
    virtual bool StoreMemory(bool negate) = 0;
    // Shows the memory in the result form.
    virtual void RecallMemory() = 0;
    virtual void ForgetMemory() = 0;
    // C: the numbers of the calculation start again.
    virtual void ResetCalculation() = 0;

    EntryState entry_;

  private:
    EntryRules rules_;
};

// "1e" or "1e-" as Backspace leaves an exponent without digits: what is left of the number.
void TrimExponent(wxString& text);
