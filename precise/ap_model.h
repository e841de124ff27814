// The arbitrary-precision calculator without its window: calculation state, key entry, the
// function engine, the number tools, and every text the window shows. Inputs arrive as button
// ids, key codes and menu ids through Run, and as texts typed into the three fields; the window
// copies the texts back after each event and rings the bell as often as `Bells()` grew.
//
// The big numbers stay behind this header: a window includes it without seeing NTL.
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

#include "calc_menus.h"
#include "calc_model.h"
#include "cancel.h"
#include "error_texts.h"

// The keypad's buttons (1380-1443) and menu commands (1501-1579) by window id, keyboard keys by
// wxWidgets key code, and the display's and precision fields' texts, as one kind of event.
using ApEvent = CalcEvent;

// What the precision fields hold at most: five characters of bits, four of digits.
inline constexpr long AP_BITS_FIELD_LENGTH = 5;
inline constexpr long AP_DIGITS_FIELD_LENGTH = 4;

class ApEngine;

class ApModel : public CalcModel {
  public:
    ApModel();
    ~ApModel() override;
    ApModel(const ApModel&) = delete;
    ApModel& operator=(const ApModel&) = delete;

    // The one way into the calculator. Applies the precision fields and NTL's throwing error
    // handler to the calling thread, so any one thread at a time may run it (a window runs it on
    // its worker). Long work checks `cancel`, through the thread's current token; a cancelled
    // event leaves every text and value as it was before and sets LastCancelled(). A failure that
    // escapes the operation also puts everything back, then shows its error text. Never throws.
    // Options: "bits" and "digits", texts typed or pasted into the precision fields (the digits
    // field then sets the bits field, as releasing a key there does).
    bool Run(const CalcEvent& event, const CancelToken& cancel = CancelToken::Never()) override;
    bool LastCancelled() const override { return cancelled_; }
    // `listener` hears each expression line as the running event writes it, on the thread that
    // runs the event, before the work it names is done: what a busy window shows meanwhile.
    void OnExpressionShown(std::function<void(const wxString&)> listener);

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    // The menu commands (File, Misc, Help, the constants and units), the keyboard's key codes and
    // the two precision fields.
    CalcInputs Inputs() const override;
    int Bells() const override;
    std::vector<int> DisabledIds() const override;
    CalcRequest TakeRequest() override;
    wxString HistoryText() const override { return History(); }
    wxString EntryText() const override { return Display(); }

  private:
    bool EntryStartsAfresh() const override;
    // Text typed or pasted into the bits or the digits field. Only whole numbers (digits, or
    // nothing) within the field's length are taken; anything else is refused with the bell and
    // the field keeps its text. False when refused. A field that is empty or holds 0 asks for no
    // precision: the last one it held stays in force. The next key or command shows the
    // precision in force in both fields (see ApEngine::ShowPrecisionInForce).
    bool TypeBits(const wxString& text);
    bool TypeDigits(const wxString& text);
    // A key released in the digits field: the bits field becomes 3.5 bits per digit (unless the
    // digits field is empty or 0).
    void DigitsKeyReleased();

    const wxString& Display() const;
    const wxString& Expression() const;
    const wxString& History() const;
    const wxString& Bits() const;
    const wxString& Digits() const;
    const wxString& TimeLabel() const;
    bool Enabled(int id) const;

    bool Press(int id) override;
    bool Key(int code) override;
    void Type(const wxString& text) override;
    bool Option(const wxString& name, const wxString& value) override;
    // Whole or decimal numbers, with a sign and an exponent, that the engine can compute with, of
    // up to 20,000 characters.
    bool ReadsAsNumber(const wxString& text) const override;

    std::unique_ptr<ApEngine> engine_;
    bool cancelled_ = false;
};
