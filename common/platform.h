// The few things the program needs from the platform, behind one small layer.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>

// Decimal text of a signed or unsigned 64-bit integer (what "%lld" and "%llu" print).
wxString FormatInt64(long long value);
wxString FormatUInt64(unsigned long long value);

// strtod in the "C" locale, whatever LC_NUMERIC says.
double CLocaleStrtod(const std::string& text);

// Milliseconds on a monotonic clock, for timing one operation.
uint64_t NowMs();

// A resource path as the program writes it ("\Resources\icons\x.ico") joined to a directory with
// this platform's separator.
wxString JoinPath(const wxString& directory, const wxString& relative);
