// The arbitrary-precision calculator without its window: calculation state, key entry, the
// function engine, the number tools, and every text the window shows. Inputs arrive as button
// ids, key codes and menu ids through Run, and as texts typed into the three fields; the window
// copies the texts back after each event and rings the bell as often as `Bells()` grew.
//
// The big numbers stay behind this header: a window includes it without seeing NTL.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ap_errors.h"
#include "calc_menus.h"
#include "cancel.h"

// One input of the calculator: a keypad button (1380-1443) or menu command (1501-1579) by its
// window id, or a keyboard key by its wxWidgets key code.
struct ApEvent {
    enum class Source { Id, KeyCode };
    Source source;
    int code;

    static ApEvent Press(int id) { return {Source::Id, id}; }
    static ApEvent Key(int keyCode) { return {Source::KeyCode, keyCode}; }
};

// What the precision fields hold at most: five characters of bits, four of digits.
inline constexpr long kApBitsFieldLength = 5;
inline constexpr long kApDigitsFieldLength = 4;

class ApEngine;

class ApModel {
  public:
    ApModel();
    ~ApModel();
    ApModel(const ApModel&) = delete;
    ApModel& operator=(const ApModel&) = delete;

    // The one way into the calculator for buttons, keyboard keys and menu commands. Applies the
    // precision fields and NTL's throwing error handler to the calling thread, so any one thread
    // at a time may run it (a window runs it on its worker). Long work checks `cancel`; a
    // cancelled event leaves every text and value as it was before and sets LastCancelled().
    // A failure that escapes the operation also puts everything back, then shows its error
    // text. Never throws. False for an id or key code the window does not have.
    bool Run(const ApEvent& event, const CancelToken& cancel = CancelToken::Never());
    bool LastCancelled() const { return cancelled_; }

    // Text typed or pasted into the display.
    void TypeDisplay(const wxString& text);
    // Text typed or pasted into the bits or the digits field. Only whole numbers (digits, or
    // nothing) within the field's length are taken; anything else is refused with the bell and
    // the field keeps its text. False when refused.
    bool TypeBits(const wxString& text);
    bool TypeDigits(const wxString& text);
    // A key released in the digits field: the bits field becomes 3.5 bits per digit.
    void DigitsKeyReleased();

    const wxString& Display() const;
    const wxString& Expression() const;
    const wxString& History() const;
    const wxString& Bits() const;
    const wxString& Digits() const;
    const wxString& TimeLabel() const;
    uint32_t ElapsedMs() const;
    int Bells() const;
    bool Enabled(int id) const;
    // Ids of the disabled keys, ascending.
    std::vector<int> DisabledKeys() const;

    // The request left by the last menu command, cleared by taking it.
    CalcRequest TakeRequest();

  private:
    std::unique_ptr<ApEngine> engine_;
    bool cancelled_ = false;
};
