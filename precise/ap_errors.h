// Failures of the big-number routines as the arbitrary-precision calculator shows them.
#pragma once

#include <wx/string.h>

#include <exception>

// The error text for a computing failure caught by catch (...). Anything that is no computing
// failure (a cancellation) goes on up.
wxString FailureText(std::exception_ptr failure);
