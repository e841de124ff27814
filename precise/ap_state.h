// What one arbitrary-precision window holds between two events, as one value: the entry point
// copies it before a command and puts the copy back when the command is cancelled or fails, so
// nothing a person sees or relies on is left half changed. The history, which only grows and can
// be long, is kept beside it and cut back to its length instead.
#pragma once

#include <NTL/RR.h>
#include <wx/string.h>

#include <cstdint>

#include "calc_menus.h"

struct ApState {
    // Calculation.
    NTL::RR operand;
    wxString resultText = "0";
    int pendingOp = 0;
    bool newEntry = false;
    NTL::RR memory;
    bool memoryStored = false;
    uint32_t elapsedMs = 0;

    // Texts of the window.
    wxString display = "0";
    wxString expression;
    wxString bitsText = "350";
    wxString digitsText = "100";
    wxString timeLabel = "0 msec";

    // What the last menu command asks of the window.
    CalcRequest request = CalcRequest::None;
};
