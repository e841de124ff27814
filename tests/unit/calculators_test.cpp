// The calculators' rows: each found by its name, each with a model and with the drawings and
// icon files its launcher and windows show.
#include "calculators.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <set>
#include <string>

#include "calculator_models.h"

namespace {

TEST(Calculators, EachRowIsFoundByItsNameAndHasAModel) {
    std::set<std::string> names;
    for (const CalcDescriptor& calculator : CALCULATORS) {
        EXPECT_TRUE(names.insert(calculator.name).second) << calculator.name;
        EXPECT_EQ(CalculatorNamed(calculator.name), &calculator);
        EXPECT_EQ(&DescriptorOf(calculator.kind), &calculator);
        const std::unique_ptr<CalcModel> model = MakeCalcModel(calculator.kind);
        ASSERT_NE(model, nullptr) << calculator.name;
        EXPECT_FALSE(model->Keys().empty()) << calculator.name;
    }
    EXPECT_EQ(CalculatorNamed("nonesuch"), nullptr);
    EXPECT_EQ(CalculatorNamed(""), nullptr);
    EXPECT_EQ(MakeCalcModel(CalcKind::Home), nullptr);
}

// A misspelt picture leaves a launcher empty and a window with the desktop's default icon,
// silently.
TEST(Calculators, EveryIconHasItsDrawingAndItsIconFile) {
    const CalcKind kinds[] = {CalcKind::Home,      CalcKind::Standard,   CalcKind::Scientific,
                              CalcKind::Converter, CalcKind::Programmer, CalcKind::Precise};
    const std::string resources = std::string(NUMARIX_SOURCE_DIR) + "/Resources/";
    for (CalcKind kind : kinds) {
        const std::string picture = IconPicture(kind);
        EXPECT_TRUE(wxFileExists(resources + "src/" + picture + ".svg")) << picture;
        EXPECT_TRUE(wxFileExists(resources + "icons/" + picture + ".ico")) << picture;
    }
    for (const CalcDescriptor& calculator : CALCULATORS)
        EXPECT_TRUE(wxFileExists(resources + calculator.picture + ".png")) << calculator.picture;
}

}  // namespace
