#include "launchers.h"

#include "ap_calc.h"
#include "base_calc.h"
#include "converter_calc.h"
#include "scientific_calc.h"
#include "standard_calc.h"

const Launcher LAUNCHERS[5] = {
    {1000, "StanCalc", "Standard", "Standard Calculator", CreateStandard},
    {1001, "SciCalc", "Scientific", "Scientific Calculator", CreateScientific},
    {1002, "ConvertorCalc", "Convertor", "Convertor Calculator", CreateConvertor},
    {1003, "BascCalc", "Programmer", "Programmer Calculator", CreateProgrammer},
    {1004, "ApCalc", "Precise", "AP Calculator", CreatePrecise},
};
