// The history text of the scientific and arbitrary-precision calculators, and the files saved
// from it. Model side: no windows.
#pragma once

#include <wx/string.h>

#include <vector>

// One finished calculation: "2 + 3 = \n5\n\n".
wxString HistoryEntry(const wxString& expression, const wxString& value);

// What "Save Result" writes: the entry without its trailing blank line, "2 + 3 = \n5".
wxString ResultText(const wxString& expression, const wxString& display);

// The history as its window shows it: each line longer than `longest` characters is cut into
// lines of `width` characters (GTK lays out a line of ten thousand digits in about a tenth of a
// second, and grows slower with every digit more). `breaks` receives the positions of the added
// line breaks in the result, in order.
wxString LongLinesCut(const wxString& text, size_t longest, size_t width,
                      std::vector<long>* breaks);
// A position in LongLinesCut's result as a position in the text it was given.
long UncutPosition(const std::vector<long>& breaks, long position);

// Replaces the file at `path` with `text` in UTF-8, without a byte-order mark and with the line
// feeds as they are. The text goes to a new file beside it first, which is synced and then renamed
// over it, so the file holds either its old content or the whole new one, never a part. A file
// that is replaced keeps its permissions; a new one gets those the umask leaves. On failure the
// old file is left exactly as it was, no temporary file remains, `reason` (when given) receives
// the system's words for what went wrong, and the answer is false.
bool WriteTextFile(const wxString& path, const wxString& text, wxString* reason = nullptr);
