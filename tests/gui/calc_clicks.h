// Clicking a calculator window's keys by their captions, as a person does, and waiting until the
// window has taken each click.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>

#include <vector>

#include "ap_calc.h"
#include "calc_frame.h"
#include "harness.h"
#include "keypad.h"

inline wxButton* KeyCaptioned(CalcFrame* calc, const char* caption) {
    for (wxButton* button : calc->buttons)
        if (TrimmedCaption(button->GetLabel().utf8_str()) == wxString::FromUTF8(caption))
            return button;
    ADD_FAILURE() << "no key " << caption;
    return calc->buttons.front();
}

// Waits for the arbitrary-precision window's worker (the other windows are never busy), then
// handles events for `pumpMs`.
inline void SettleCalc(CalcFrame* calc, int pumpMs) {
    if (auto* precise = dynamic_cast<ApCalc*>(calc)) {
        ASSERT_TRUE(WaitFor([precise] { return !precise->Busy(); }, 10000));
    }
    Pump(pumpMs);
}

inline void ClickCaptions(CalcFrame* calc, const std::vector<const char*>& captions, int pumpMs) {
    for (const char* caption : captions) {
        ClickOn(KeyCaptioned(calc, caption));
        SettleCalc(calc, pumpMs);
    }
}
