// The arbitrary-precision calculator's operations on its state, behind ApModel. Long work looks at
// the one token of the event, which ApModel::Run makes the thread's current one (cancel.h). Each
// group lives in a file of its own, named in the comments below. Every operation runs on the thread
// that called ApModel::Run, after the window's precision was applied there.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <wx/string.h>

#include <exception>
#include <functional>
#include <string>

#include "ap_keys.h"
#include "ap_state.h"
#include "cancel.h"

class ApEngine {
  public:
    ApState state;
    // Finished calculations, appended only (see ap_state.h).
    wxString historyText;
    // Bells asked for since the window opened; never rolled back, so the window's count of bells
    // already rung stays below it.
    int bells = 0;
    // Told each new expression line on the thread that runs the event, before the work it names.
    std::function<void(const wxString&)> expressionShown;

    // The operation of a button or keyboard key (ap_entry.cpp).
    void RunAction(ApAction action, int arg);
    // A menu command: files, history, Exit, About, constants, units, tools (ap_menu.cpp).
    void MenuCommand(int id);

    // The precision fields as numbers (ap_display.cpp).
    int BitsValue() const;
    int DigitsValue() const;
    void ShowTimeLabel();

  private:
    // Entry keys (ap_entry.cpp).
    void DigitKey(char digit);
    void PointKey();
    void BackspaceKey();
    void SignKey();
    void ClearKey(bool entryOnly);
    void OperatorKey(int code);
    void EqualsKey();
    void MemoryStore(bool negate);
    void MemoryClear();
    void MemoryRecall();

    // Reading and writing the display, the expression line and the history (ap_display.cpp).
    bool IsBlocked() const;
    void Beep() { ++bells; }
    bool ReadDisplayValue(NTL::RR& x);
    void ShowFloat(const NTL::RR& v);
    void ShowInteger(const NTL::ZZ& n);
    void ShowError(const wxString& text) { state.display = text; }
    void ShowExpression(const wxString& text) {
        state.expression = text;
        if (expressionShown) expressionShown(text);
    }
    bool ShowCall(const wxString& name, bool wholeArgument);
    void ShowName(const wxString& name, bool withParens);
    void AppendHistory(bool fromResult);

    // The pending binary operation (ap_binary.cpp).
    void Evaluate();
    wxString BinaryResult(const NTL::RR& x);

    // Function keys (ap_functions.cpp).
    void TrigFunction(int kind);
    void MathFunction(int kind);

    // The Misc menu's number tools (ap_tools.cpp).
    void NumberTool(int id, const NTL::RR& x);
};

// A text of the big-number routines as the display shows it.
inline wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

inline bool Contains(const wxString& text, const char* part) {
    return text.Find(part) != wxNOT_FOUND;
}

// Shifts a big integer by a big count; the magnitude moves and the sign stays (ap_binary.cpp).
NTL::ZZ Shift(const NTL::ZZ& value, NTL::ZZ count, bool left);

// Whether the display could take `text` as an operand: a whole or decimal number with an optional
// sign and exponent, within the range the engine computes with (ap_display.cpp).
bool ApReadsAsNumber(const wxString& text);

// The error text for a computing failure caught by catch (...) (ap_errors.cpp). Anything that is
// no computing failure (a cancellation) goes on up.
wxString FailureText(std::exception_ptr failure);
