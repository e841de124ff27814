// The history text of the scientific and arbitrary-precision calculators, and the files saved
// from it. Model side: no windows.
#pragma once

#include <wx/string.h>

// One finished calculation: "2 + 3 = \n5\n\n".
wxString HistoryEntry(const wxString& expression, const wxString& value);

// What "Save Result" writes: the entry without its trailing blank line, "2 + 3 = \n5".
wxString ResultText(const wxString& expression, const wxString& display);

// Replaces the file at `path` with `text` in UTF-8, without a byte-order mark and with the line
// feeds as they are. A path that cannot be written is left as it was; returns false then.
bool WriteTextFile(const wxString& path, const wxString& text);
