// The windows in the desktop's language. The test runs once per language (ctest starts it with
// --language and --locale, and once in English): the titles, menus, labels and tooltips are the
// catalog's, the numbers, the model's texts and a saved file are the same bytes as in English, and
// every menu title keeps an underlined letter of its own.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "calc_menus.h"
#include "constant_table.h"
#include "converter_calc.h"
#include "harness.h"
#include "history_window.h"
#include "home_window.h"
#include "scientific_calc.h"
#include "translations.h"

namespace {

// What a person reads in each language, written here as a native speaker wrote it into the
// catalog: a catalog that is not found, or one of another language, shows at once.
struct LanguageTexts {
    const char* language;
    std::vector<const char*> captions;  // the home window's five labels
    const char* scientificTitle;
    const char* converterTitle;
    std::vector<const char*> menuTitles;
    const char* speedOfLight;  // the first item of the constants menu
    const char* lengthCategory;
    const char* nanometres;  // the first unit of the length category
    const char* clearEntry;  // the tooltip of the key CE
    const char* historyTitle;
    const char* saveHistory;
};

const LanguageTexts LANGUAGES[] = {
    {"en",
     {"Standard", "Scientific", "Convertor", "Programmer", "Precise"},
     "Scientific Calculator",
     "Convertor Calculator",
     {"&File", "&Constants", "&Units", "Misc", "&Help"},
     "Speed of light[m / s]",
     "Length",
     "Nano-Meters",
     "clear entry",
     "Ap Calc History",
     "Save History"},
    {"de",
     {"Standard", "Wissenschaftlich", "Umrechner", "Programmierer", "Präzise"},
     "Wissenschaftlicher Rechner",
     "Einheitenumrechner",
     {"&Datei", "&Konstanten", "&Einheiten", "Verschiedenes", "&Hilfe"},
     "Lichtgeschwindigkeit [m/s]",
     "Länge",
     "Nanometer",
     "Eingabe löschen",
     "Rechenverlauf",
     "Verlauf speichern"},
    {"fr",
     {"Standard", "Scientifique", "Convertisseur", "Programmeur", "Précise"},
     "Calculatrice scientifique",
     "Convertisseur d’unités",
     {"&Fichier", "&Constantes", "&Unités", "Divers", "&Aide"},
     "Vitesse de la lumière [m/s]",
     "Longueur",
     "Nanomètres",
     "effacer la saisie",
     "Historique des calculs",
     "Enregistrer l’historique"},
    {"es",
     {"Estándar", "Científica", "Conversor", "Programador", "Precisa"},
     "Calculadora científica",
     "Conversor de unidades",
     {"&Archivo", "&Constantes", "&Unidades", "Varios", "A&yuda"},
     "Velocidad de la luz [m/s]",
     "Longitud",
     "Nanómetros",
     "borrar entrada",
     "Historial de cálculos",
     "Guardar historial"},
};

bool English() { return std::string(std::getenv("LANGUAGE")) == "en"; }

const LanguageTexts& Expected() {
    const char* asked = std::getenv("LANGUAGE");
    for (const LanguageTexts& texts : LANGUAGES)
        if (asked && std::string(asked) == texts.language) return texts;
    ADD_FAILURE() << "no texts for LANGUAGE=" << (asked ? asked : "");
    return LANGUAGES[0];
}

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

std::vector<wxString> StaticTexts(wxWindow* parent) {
    std::vector<wxString> texts;
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(text->GetLabel());
        for (const wxString& inner : StaticTexts(child)) texts.push_back(inner);
    }
    return texts;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LanguageTest : public testing::Test {
  protected:
    void TearDown() override {
        SetSavePathPrompt(nullptr);
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
    }
    // Opens a calculator from the home window's launcher, as a person does.
    wxFrame* Launch(int id, const char* title) {
        home = new WinHome("NUMARIX");
        ShowAndSettle(home);
        ClickOn(FindChild<wxWindow>(home, id));
        if (!WaitFor([title] { return FindFrame(U(title)) != nullptr; })) return nullptr;
        auto* frame = dynamic_cast<wxFrame*>(FindFrame(U(title)));
        ShowAndSettle(frame);
        EnsureNumLock();
        return frame;
    }

    WinHome* home = nullptr;
};

TEST_F(LanguageTest, HomeWindowLabelsAndTooltips) {
    const LanguageTexts& expected = Expected();
    home = new WinHome("NUMARIX");
    ShowAndSettle(home);
    std::vector<wxString> captions;
    for (const char* caption : expected.captions) captions.push_back(U(caption));
    EXPECT_EQ(StaticTexts(home), captions);
    // The donate button's tooltip is the catalog's, never empty.
    wxToolTip* tip = FindChild<wxWindow>(home, 1014)->GetToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetTip(), Translated("Donate"));
    if (!English()) {
        EXPECT_NE(tip->GetTip(), "Donate");
    }
    MaybeScreenshot("language-home");
}

// The launcher gives the window its translated title; its menus are the catalog's, each title's
// underlined letter opens it from the keyboard, and a result saved from the translated File menu
// is written exactly as in English, with a point.
TEST_F(LanguageTest, ScientificTitleMenusAndSavedResult) {
    const LanguageTexts& expected = Expected();
    auto* calc = dynamic_cast<ScientificCalc*>(Launch(1001, expected.scientificTitle));
    ASSERT_NE(calc, nullptr) << "no window titled " << expected.scientificTitle;
    wxMenuBar* bar = calc->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), expected.menuTitles.size());
    std::set<wxChar> mnemonics;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        EXPECT_EQ(bar->GetMenuLabel(i), U(expected.menuTitles[i]));
        const int marker = bar->GetMenuLabel(i).Find('&');
        if (marker != wxNOT_FOUND) {
            const wxChar letter = wxTolower(bar->GetMenuLabel(i)[marker + 1]);
            EXPECT_TRUE(mnemonics.insert(letter).second) << "two titles underline " << letter;
        }
    }
    EXPECT_EQ(bar->GetLabel(CONSTANTS[0].id), U(expected.speedOfLight));
    // Every item of every menu from the catalog: none left in English where the catalog has it,
    // none empty.
    for (const ConstantItem& constant : CONSTANTS)
        EXPECT_EQ(bar->GetLabel(constant.id), Translated(constant.text));
    for (const UnitItem& unit : UNITS) EXPECT_EQ(bar->GetLabel(unit.id), Translated(unit.text));
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (Carries(MenuOwner::Scientific, item)) {
            EXPECT_EQ(bar->GetLabel(item.id), Translated(item.text));
            if (!English()) {
                EXPECT_NE(bar->GetLabel(item.id), item.text) << item.text;
            }
        }
    MaybeScreenshot("language-scientific");
    // Alt and the Constants title's underlined letter in this language open its menu.
    const wxString constants = bar->GetMenuLabel(1);
    PressKey(wxTolower(constants[constants.Find('&') + 1]), wxMOD_ALT);
    EXPECT_TRUE(WaitFor([] { return PopupsShown() > 0; }, 2000));
    Pump(300);
    MaybeScreenshot("language-constants");
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([] { return PopupsShown() == 0; }, 2000));

    char pattern[] = "/tmp/numarix-language-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/result.txt";
    SetSavePathPrompt([&path](wxWindow*) { return wxString(path); });
    for (int key : {WXK_NUMPAD1, WXK_NUMPAD_DECIMAL, WXK_NUMPAD5, WXK_NUMPAD_ADD, WXK_NUMPAD2,
                    WXK_NUMPAD_ENTER})
        PressKey(key);
    EXPECT_EQ(calc->display->GetValue(), "3.5000000000");
    // Save Result is the File menu's first item: Alt and the title's underlined letter.
    const wxString file = bar->GetMenuLabel(0);
    PressKey(wxTolower(file[file.Find('&') + 1]), wxMOD_ALT);
    Pump(150);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&path] { return !ReadBytes(path).empty(); }, 2000));
    EXPECT_EQ(ReadBytes(path), "1.5000000000 + 2 = \n3.5000000000");
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// The lists show the catalog's names; the model, whose report the replay tool prints, keeps the
// English ones.
TEST_F(LanguageTest, ConverterListsTranslatedModelEnglish) {
    const LanguageTexts& expected = Expected();
    auto* calc = dynamic_cast<ConvertorCalc*>(Launch(1002, expected.converterTitle));
    ASSERT_NE(calc, nullptr) << "no window titled " << expected.converterTitle;
    EXPECT_EQ(calc->categoryList->GetStringSelection(), U(expected.lengthCategory));
    EXPECT_EQ(calc->upperUnitList->GetStringSelection(), U(expected.nanometres));
    EXPECT_EQ(Shown(calc, "category"), "Length");
    EXPECT_EQ(Shown(calc, "upperUnit"), "Nano-Meters");
    for (unsigned i = 0; i < calc->categoryList->GetCount(); ++i)
        EXPECT_FALSE(calc->categoryList->GetString(i).empty());
    // Key captions are the same in every language; their tooltips are translated.
    wxButton* clearEntry = calc->buttons.at(1186 - 1185);
    EXPECT_EQ(clearEntry->GetLabel(), " CE");
    ASSERT_NE(clearEntry->GetToolTip(), nullptr);
    EXPECT_EQ(clearEntry->GetToolTip()->GetTip(), U(expected.clearEntry));
    for (int key : {WXK_NUMPAD1, WXK_NUMPAD_DECIMAL, WXK_NUMPAD5}) PressKey(key);
    EXPECT_EQ(calc->upperField->GetValue(), "1.5");
    MaybeScreenshot("language-converter");
}

TEST_F(LanguageTest, HistoryWindowTitleAndButton) {
    const LanguageTexts& expected = Expected();
    auto* history = new ApHistory("2 + 3 = \n5\n\n", CalcKind::Scientific);
    ShowAndSettle(history);
    EXPECT_EQ(history->GetTitle(), U(expected.historyTitle));
    EXPECT_EQ(history->saveButton->GetLabel(), U(expected.saveHistory));
    EXPECT_EQ(history->historyView->GetValue(), "2 + 3 = \n5\n\n");
}

}  // namespace
