// The five calculators, each described once: one row that the home window, the frames and their
// icons, the history window, numarix-replay, the fuzz targets and the scripts all read. The row is
// plain data, so the model side and the window side read the same one; its model is made by
// MakeCalcModel (app/calculator_models.h) and its window by MakeCalcWindow (app/launchers.h), each
// keyed by the row's kind.
#pragma once

#include <wx/translation.h>

#include <cstddef>
#include <cstring>

// Which window a frame is. The home window is no calculator but has its icon too; the numbers are
// those the icons always had.
enum class CalcKind {
    Home = 0,
    Standard = 1,
    Scientific = 2,
    Converter = 3,
    Programmer = 4,
    Precise = 5
};

// The menu bar a calculator's window has: none, or the File, Constants, Units, Misc and Help menus
// with the commands of the scientific or of the arbitrary-precision calculator.
enum class CalcMenuBar { None, Scientific, Precise };

struct CalcDescriptor {
    CalcKind kind;
    const char* name;  // how numarix-replay, the fuzz targets and the scripts call it
    // English, marked for the catalogs; the windows show them translated.
    const char* caption;  // under its launcher in the home window
    const char* title;    // its window's title
    // Resources/src/<picture>.svg (else Resources/<picture>.png): its launcher's picture and, with
    // its -icon and -small drawings, its windows' icon.
    const char* picture;
    CalcMenuBar menuBar;
};

// In the home window's order, which is that of the kinds.
inline constexpr CalcDescriptor CALCULATORS[] = {
    {CalcKind::Standard, "standard", wxTRANSLATE("Standard"), wxTRANSLATE("Standard Calculator"),
     "StanCalc", CalcMenuBar::None},
    {CalcKind::Scientific, "scientific", wxTRANSLATE("Scientific"),
     wxTRANSLATE("Scientific Calculator"), "SciCalc", CalcMenuBar::Scientific},
    {CalcKind::Converter, "converter", wxTRANSLATE("Convertor"),
     wxTRANSLATE("Convertor Calculator"), "ConvertorCalc", CalcMenuBar::None},
    {CalcKind::Programmer, "programmer", wxTRANSLATE("Programmer"),
     wxTRANSLATE("Programmer Calculator"), "BascCalc", CalcMenuBar::None},
    {CalcKind::Precise, "precise", wxTRANSLATE("Precise"), wxTRANSLATE("AP Calculator"), "ApCalc",
     CalcMenuBar::Precise},
};

inline constexpr size_t CALCULATOR_COUNT = sizeof CALCULATORS / sizeof CALCULATORS[0];

// The home window's own icon, which no calculator row carries.
inline constexpr const char* HOME_PICTURE = "numarix";

// The row of a calculator's kind.
constexpr const CalcDescriptor& DescriptorOf(CalcKind kind) {
    return CALCULATORS[static_cast<size_t>(kind) - 1];
}

namespace calculators_detail {
constexpr bool RowsInKindOrder() {
    for (size_t i = 0; i < CALCULATOR_COUNT; ++i)
        if (static_cast<size_t>(CALCULATORS[i].kind) != i + 1) return false;
    return true;
}
}  // namespace calculators_detail

static_assert(calculators_detail::RowsInKindOrder(),
              "every calculator kind has one row, in the order of the kinds");
static_assert(static_cast<size_t>(CalcKind::Precise) == CALCULATOR_COUNT,
              "the last kind is the last row");

// The row named `name`, or nullptr.
inline const CalcDescriptor* CalculatorNamed(const char* name) {
    for (const CalcDescriptor& row : CALCULATORS)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

// The picture of the icon of a window of `kind`.
constexpr const char* IconPicture(CalcKind kind) {
    return kind == CalcKind::Home ? HOME_PICTURE : DescriptorOf(kind).picture;
}
