// Which language the program speaks, read from the desktop's settings as GTK programs read them,
// and where it finds the catalog for it.
#include "translations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform.h"

namespace {

namespace fs = std::filesystem;

// One row of the table below: a label printed when the row fails, the variables the stubbed lookup
// reports, and the language ChooseLanguage must return.
struct LanguageCase {
    const char* what;
    // A variable missing from this map reads as an empty wxString through the lookup lambda.
    std::map<std::string, std::string> environment;
    const char* expected;  // "" for English
};

TEST(ChooseLanguage, FollowsTheDesktopsSettings) {
    // The only languages the stub reports a catalog for; "fr_CA" has none, so that row expects
    // "fr" instead.
    const std::set<wxString> catalogs = {"de", "fr", "es", "pt_BR"};
    const LanguageCase cases[] = {
        {"nothing set", {}, ""},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"a regional variant falls back on its language", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {"a catalog for the region itself", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"LC_MESSAGES before LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
         "es"},
        {"LC_ALL before both",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}},
         "fr"},
        {"LANGUAGE before the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es"}}, "es"},
        {"LANGUAGE's list, first with a catalog",
         {{"LANG", "C.UTF-8"}, {"LANGUAGE", "nl:fr_BE:de"}},
         "fr"},
        {"English in the list wins over later entries",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}},
         ""},
        {"LANGUAGE is ignored in the plain C locale", {{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {"and with no locale at all", {{"LANGUAGE", "de"}}, ""},
        {"no catalog for any: English", {{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ja:ko"}}, ""},
        {"a modifier is dropped", {{"LANG", "de_DE@euro"}}, "de"},
        {"empty entries are skipped", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "::es"}}, "es"},
    };
    for (const LanguageCase& c : cases) {
        // Both the environment and the catalog check are passed in as callables, so each row runs
        // without touching the process environment or the disk.
        const wxString chosen = ChooseLanguage(
            [&c](const char* name) {
                const auto found = c.environment.find(name);
                // An unset variable yields an empty string, the same as a variable set to nothing.
                return found == c.environment.end() ? wxString()
                                                    : wxString::FromUTF8(found->second);
            },
            [&catalogs](const wxString& language) { return catalogs.count(language) > 0; });
        // Streaming the label names the failing row, since one test covers all of them.
        EXPECT_EQ(chosen, c.expected) << c.what;
    }
}

// A table's text without a catalog, and an empty one, come back as they are: never the catalog's
// header, never nothing.
TEST(Translated, WithoutACatalogTheEnglishText) {
    // No catalog is loaded here, so the text comes back unchanged.
    EXPECT_EQ(Translated("Speed"), "Speed");
    EXPECT_EQ(Translated(""), "");
    // A null pointer gives an empty string.
    EXPECT_EQ(Translated(nullptr), "");
}

// The build tree keeps catalogs in locale/ beside the executable, an installed program in the
// prefix's share/locale.
TEST(CatalogPath, BesideTheExecutableThenInTheInstalledPrefix) {
    // mkdtemp rewrites the trailing XXXXXX in place, so the template must be a writable array, not
    // a string literal.
    char pattern[] = "/tmp/numarix-prefix-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path prefix = pattern;
    fs::create_directories(prefix / "bin");
    const wxString bin = wxString::FromUTF8((prefix / "bin").string());
    // Writes a placeholder "de" catalog under dir and returns its full path, the form CatalogPath
    // is expected to return.
    auto put = [&prefix](const std::string& dir) {
        const fs::path file = prefix / dir / "de" / "LC_MESSAGES" / "numarix.mo";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "catalog";
        return file.string();
    };
    // With no file yet, nothing is found and the result is empty.
    EXPECT_EQ(CatalogPath(bin, "de", "numarix"), "");
    const std::string installed = put("share/locale");
    // With only share/locale present, the catalog is found under bin's parent, the prefix.
    EXPECT_EQ(CatalogPath(bin, "de", "numarix").utf8_string(), installed);
    // A catalog for "de" does not stand in for "fr".
    EXPECT_EQ(CatalogPath(bin, "fr", "numarix"), "");
    const std::string beside = put("bin/locale");
    // Once bin/locale also holds a catalog, it is chosen over the installed one.
    EXPECT_EQ(CatalogPath(bin, "de", "numarix").utf8_string(), beside);
    fs::remove_all(prefix);
}

}  // namespace
