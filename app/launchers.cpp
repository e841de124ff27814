#include "launchers.h"

#include <wx/translation.h>

#include "ap_calc.h"
#include "base_calc.h"
#include "converter_calc.h"
#include "scientific_calc.h"
#include "standard_calc.h"

const Launcher LAUNCHERS[5] = {
    {1000, "StanCalc", wxTRANSLATE("Standard"), wxTRANSLATE("Standard Calculator"), CreateStandard},
    {1001, "SciCalc", wxTRANSLATE("Scientific"), wxTRANSLATE("Scientific Calculator"),
     CreateScientific},
    {1002, "ConvertorCalc", wxTRANSLATE("Convertor"), wxTRANSLATE("Convertor Calculator"),
     CreateConvertor},
    {1003, "BascCalc", wxTRANSLATE("Programmer"), wxTRANSLATE("Programmer Calculator"),
     CreateProgrammer},
    {1004, "ApCalc", wxTRANSLATE("Precise"), wxTRANSLATE("AP Calculator"), CreatePrecise},
};
