#include "launchers.h"

#include "convertor_calc.h"

const Launcher LAUNCHERS[5] = {
    {1000, "StanCalc", "Standard", "Standard Calculator", nullptr},
    {1001, "SciCalc", "Scientific", "Scientific Calculator", nullptr},
    {1002, "ConvertorCalc", "Convertor", "Convertor Calculator", CreateConvertor},
    {1003, "BascCalc", "Programmer", "Programmer Calculator", nullptr},
    {1004, "ApCalc", "Precise", "AP Calculator", nullptr},
};
