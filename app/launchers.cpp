#include "launchers.h"

#include "standard_calc.h"

const Launcher LAUNCHERS[5] = {
    {1000, "StanCalc", "Standard", "Standard Calculator", CreateStandard},
    {1001, "SciCalc", "Scientific", "Scientific Calculator", nullptr},
    {1002, "ConvertorCalc", "Convertor", "Convertor Calculator", nullptr},
    {1003, "BascCalc", "Programmer", "Programmer Calculator", nullptr},
    {1004, "ApCalc", "Precise", "AP Calculator", nullptr},
};
