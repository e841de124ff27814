/*
 * Picks the interface language from the environment and installs toolkit translations that find
 * catalogs beside the executable or under the install prefix. ChooseLanguage decides from injected
 * environment and availability callbacks. UseDesktopLanguage supplies the real callbacks and
 * installs a wxTranslations with a CatalogLoader, and Translated looks strings up through what was
 * installed.
 */
#include "translations.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <cstdlib>

#include "platform.h"

namespace {

const char DOMAIN_NAME[] = "numarix";

// The catalogs of the language chosen, where CatalogPath finds them; the toolkit's own catalog
// also where the toolkit was installed, for a program run from its build tree.
class CatalogLoader : public wxTranslationsLoader {
  public:
    explicit CatalogLoader(const wxString& exeDir) : exeDir_(exeDir) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        const wxString path = Find(domain, language);
        return path.empty() ? nullptr : wxMsgCatalog::CreateFromFile(path, domain);
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override {
        wxArrayString languages;
        for (const wxString& root : {exeDir_ + "/locale", exeDir_ + "/../share/locale"}) {
            wxDir dir(root);
            wxString language;
            if (!wxDirExists(root) || !dir.IsOpened()) continue;
            for (bool more = dir.GetFirst(&language, wxEmptyString, wxDIR_DIRS); more;
                 more = dir.GetNext(&language))
                if (languages.Index(language) == wxNOT_FOUND && !Find(domain, language).empty())
                    languages.Add(language);
        }
        return languages;
    }

  private:
    wxString Find(const wxString& domain, const wxString& language) const {
        const wxString path = CatalogPath(exeDir_, language, domain);
        // The program's own domain is looked up only where CatalogPath looks; other domains, such
        // as the toolkit's standard catalog, also fall back to the toolkit's install prefix.
        if (!path.empty() || domain == DOMAIN_NAME) return path;
        const wxString toolkit = wxString(wxGetInstallPrefix()) + "/share/locale/" + language +
                                 "/LC_MESSAGES/" + domain + ".mo";
        return wxFileExists(toolkit) ? toolkit : wxString();
    }

    wxString exeDir_;
};

// "de_AT.UTF-8@euro" without its codeset and modifier: "de_AT".
wxString WithoutCodeset(const wxString& locale) { return locale.BeforeFirst('.').BeforeFirst('@'); }

}  // namespace

wxString ChooseLanguage(const std::function<wxString(const char*)>& environment,
                        const std::function<bool(const wxString&)>& available) {
    wxString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty()) locale = environment(name);
    // The first non-empty value of LC_ALL, LC_MESSAGES and LANG, in that order, is the locale.
    // LANGUAGE's colon-separated list is tried before it, but is ignored when the locale is unset,
    // C or POSIX.
    const bool plainC = locale.empty() || locale == "C" || locale == "POSIX";
    wxArrayString wanted;
    if (!plainC) wanted = wxSplit(environment("LANGUAGE"), ':', '\0');
    wanted.Add(plainC ? wxString("C") : locale);
    // With LANG=de_AT.UTF-8 and LANGUAGE=fr:de, the entries are fr, de and de_AT.UTF-8; without a
    // French catalog, de is returned. An English entry ends the search untranslated, even when a
    // later entry has a catalog.
    for (const wxString& entry : wanted) {
        const wxString language = WithoutCodeset(entry);
        if (language.empty()) continue;
        // English is the program's own language, and "C" means untranslated.
        if (language == "C" || language == "POSIX" || language.BeforeFirst('_') == "en")
            return wxString();
        if (available(language)) return language;
        // A regional entry falls back to its base language, so de_AT without its own catalog gives
        // de.
        if (available(language.BeforeFirst('_'))) return language.BeforeFirst('_');
    }
    return wxString();
}

void UseDesktopLanguage(const wxString& exeDir) {
    const wxString language = ChooseLanguage(
        [](const char* name) {
            const char* value = std::getenv(name);
            return value ? wxString::FromUTF8(value) : wxString();
        },
        [&exeDir](const wxString& candidate) {
            return !CatalogPath(exeDir, candidate, DOMAIN_NAME).empty();
        });
    // The translations object and its loader are installed even when no language is chosen, and
    // the toolkit takes ownership of both.
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLoader(new CatalogLoader(exeDir));
    if (language.empty()) return;
    translations->SetLanguage(language);
    translations->AddStdCatalog();
    translations->AddCatalog(DOMAIN_NAME);
}

wxString Translated(const char* english) {
    // A null or empty text returns empty without a lookup, because gettext catalogs keep their
    // header under the empty message id.
    if (!english || !*english) return wxString();
    return wxGetTranslation(wxString::FromUTF8(english));
}
