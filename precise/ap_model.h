// The arbitrary-precision calculator without its window: calculation state, key entry, the
// function engine, the number tools, and every text the window shows. Inputs arrive as button
// ids, key codes, menu ids and texts typed into the three fields; the window copies the texts
// back after each event and rings the bell as often as `Bells()` grew.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "ap_keys.h"
#include "calc_menus.h"
#include "cancel.h"

class ApModel {
  public:
    ApModel();

    // A keypad button (1380-1443) or a menu command (1501-1579). False for an id the window
    // does not have. Searches check `cancel`; a cancelled command leaves every text as it was.
    bool Press(int id, const CancelToken& cancel = CancelToken::Never());
    // A key press with its wxWidgets key code; false when the key is not mapped.
    bool Key(int code);

    // Text typed or pasted into the display, the bits field or the digits field. Typing into
    // the digits field also sets the bits field to 3.5 bits per digit.
    void TypeDisplay(const wxString& text);
    void TypeBits(const wxString& text);
    void TypeDigits(const wxString& text);

    const wxString& Display() const { return display_; }
    const wxString& Expression() const { return expression_; }
    const wxString& History() const { return historyText_; }
    const wxString& Bits() const { return bitsText_; }
    const wxString& Digits() const { return digitsText_; }
    const wxString& TimeLabel() const { return timeLabel_; }
    uint32_t ElapsedMs() const { return elapsedMs_; }
    int Bells() const { return bells_; }
    bool Enabled(int id) const;
    // Ids of the disabled keys, ascending.
    std::vector<int> DisabledKeys() const;
    bool LastCancelled() const { return cancelled_; }

    // The request left by the last menu command, cleared by taking it.
    CalcRequest TakeRequest();

  private:
    // The operation of a button or keyboard key.
    void RunAction(ApAction action, int arg, const CancelToken& cancel);

    // Entry (one per key kind).
    void DigitKey(char digit);
    void PointKey();
    void BackspaceKey();
    void SignKey();
    void ClearKey(bool entryOnly);
    void OperatorKey(int code, const CancelToken& cancel);
    void EqualsKey(const CancelToken& cancel);
    void MemoryStore(bool negate);
    void MemoryClear();
    void MemoryRecall();

    // Engine.
    bool IsBlocked() const;
    void Beep() { ++bells_; }
    void ApplyWindowPrecision() const;
    bool ReadDisplayValue(NTL::RR& x);
    void ShowFloat(const NTL::RR& v);
    void ShowInteger(const NTL::ZZ& n);
    void ShowError(const wxString& text) { display_ = text; }
    void ShowExpression(const wxString& text) { expression_ = text; }
    bool ShowCall(const wxString& name, bool wholeArgument);
    void ShowName(const wxString& name, bool withParens);
    void Evaluate(const CancelToken& cancel);
    wxString BinaryResult(const NTL::RR& x, const CancelToken& cancel);
    void AppendHistory(bool fromResult);
    void TrigFunction(int kind, const CancelToken& cancel);
    void MathFunction(int kind, const CancelToken& cancel);
    void MenuCommand(int id, const CancelToken& cancel);
    void NumberTool(int id, const NTL::RR& x, const CancelToken& cancel);
    void ShowTimeLabel();

    int BitsValue() const;
    int DigitsValue() const;

    // Calculation state.
    NTL::RR operand_;
    wxString resultText_ = "0";
    int pendingOp_ = 0;
    bool newEntry_ = false;
    wxString historyText_;
    NTL::RR memory_;
    bool memoryStored_ = false;
    uint32_t elapsedMs_ = 0;

    // Texts of the window.
    wxString display_ = "0";
    wxString expression_;
    wxString bitsText_ = "350";
    wxString digitsText_ = "100";
    wxString timeLabel_ = "0 msec";

    int bells_ = 0;
    CalcRequest request_ = CalcRequest::None;
    bool cancelled_ = false;
};

// The error texts the display shows.
extern const char* const kErrorDivideByZero;
extern const char* const kErrorUndefined;
extern const char* const kErrorInvalidInput;
extern const char* const kErrorOverflow;
extern const char* const kErrorFunctionFailed;
