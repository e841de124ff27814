// How a function key or a tool of the Misc menu writes itself into the expression line, in the
// double-precision and the arbitrary-precision calculators alike.
#pragma once

enum class CallForm {
    Call,                 // name(display)
    CallWhole,            // name(the display's whole part)
    CallWholeIfFraction,  // CallWhole for a display with a point and no exponent, else Call
    Name,                 // the name alone: a constant
    NoArgument,           // name(): a value that reads no argument
};
