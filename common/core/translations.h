// Texts people read, in the desktop's language. Window titles, menus, labels, tooltips, accessible
// names, the About box and unit and constant names are looked up in the message catalogs
// (gettext's .mo files, domain "numarix"); the display, the expression line, error texts,
// history, saved files, key captions and numbers are data and stay as the models write them.
// Tables mark their texts with wxTRANSLATE and are looked up where a window shows them.
#pragma once

#include <wx/string.h>
#include <wx/translation.h>

#include <functional>

// The language the desktop asks for, read as GNU gettext reads it for GTK programs: the LANGUAGE
// list of fallbacks (ignored while the locale is the plain "C" or "POSIX" one), then the locale of
// LC_ALL, LC_MESSAGES or LANG, whichever is set first. The first of these that `available` has a
// catalog for, itself or its base language ("de" for "de_AT.UTF-8"); empty when an English one
// comes first or none has a catalog, which leaves every text English.
wxString ChooseLanguage(const std::function<wxString(const char*)>& environment,
                        const std::function<bool(const wxString&)>& available);

// Loads the program's catalog and the toolkit's own for the desktop's language, found beside the
// executable in exeDir or in the installed prefix (CatalogPath). Called once, before the first
// text is shown; --help uses it before the toolkit starts.
void UseDesktopLanguage(const wxString& exeDir);

// A table's English text in the desktop's language; the English text itself where the catalog has
// none, and an empty text stays empty (gettext would give its header for it).
wxString Translated(const char* english);
