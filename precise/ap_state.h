// What one arbitrary-precision window holds between two events besides its entry (EntryState):
// the entry point copies both before a command and puts the copies back when the command is
// cancelled or fails, so nothing a person sees or relies on is left half changed. The history,
// which only grows and can be long, is kept beside them and cut back to its length instead.
#pragma once

#include <NTL/RR.h>
#include <wx/string.h>

#include <cstdint>

#include "calc_menus.h"

struct ApState {
    // Calculation.
    NTL::RR operand;
    // The text of the last evaluated binary operation, or its error text.
    wxString resultText = "0";
    NTL::RR memory;
    uint32_t elapsedMs = 0;

    // Texts of the window. The precision fields may hold what someone is still typing (nothing,
    // "0"); the precision asked for is their last valid value.
    wxString bitsText = "350";
    wxString digitsText = "100";
    int bits = 350;
    int digits = 100;
    wxString timeLabel = "0 msec";

    // What the last menu command asks of the window.
    CalcRequest request = CalcRequest::None;
};
