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

// Keeps the memory that big-number work frees for the next operation: by default the C library
// hands freed memory at the top of the heap back to the system past 128 KB, and takes blocks
// from 128 KB up straight from it, so each operation on numbers of thousands of digits page
// faults its way through fresh memory again (two thirds of a 10,000-digit square root). Up to
// 64 MB stays with the process; blocks over 16 MB still come and go with their operation.
void KeepMemoryForBigNumbers();

// Directory of the running executable, without a trailing separator; read from the system, so it
// is known before the toolkit starts.
wxString ExecutableDirectory();

// A resource path as the program writes it ("\Resources\icons\x.ico") joined to a directory with
// this platform's separator.
wxString JoinPath(const wxString& directory, const wxString& relative);

// Full path of a resource file ("\Resources\donate.png") for the executable in exeDir. A build tree
// or an unpacked folder keeps Resources beside the executable; an installed program (bin/numarix)
// finds it in ../share/numarix. The first of the two that holds the file wins; when neither does,
// the path beside the executable comes back, so the caller's load fails as for any missing file.
wxString ResourcePath(const wxString& exeDir, const wxString& relative);

// Full path of the message catalog of `domain` in `language` ("de") for the executable in exeDir,
// by the same rule: locale/LANGUAGE/LC_MESSAGES/DOMAIN.mo beside the executable, else in the
// installed prefix's share/locale, where every desktop program keeps its catalogs. Empty when
// neither holds it.
wxString CatalogPath(const wxString& exeDir, const wxString& language, const wxString& domain);
