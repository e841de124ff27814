#include "calc_menus.h"

#include <wx/translation.h>

const char* const CALC_MENU_TITLES[5] = {wxTRANSLATE("&File"), wxTRANSLATE("&Constants"),
                                         wxTRANSLATE("&Units"), wxTRANSLATE("Misc"),
                                         wxTRANSLATE("&Help")};

const CalcMenuItem CALC_MENU_ITEMS[12] = {
    {1501, wxTRANSLATE("&File"), wxTRANSLATE("Save Result"), MenuOwner::Both},
    {1502, wxTRANSLATE("&File"), wxTRANSLATE("Show History"), MenuOwner::Both},
    {1503, wxTRANSLATE("&File"), wxTRANSLATE("Exit"), MenuOwner::Both},
    {1570, wxTRANSLATE("Misc"), wxTRANSLATE("Random"), MenuOwner::Both},
    {1571, wxTRANSLATE("Misc"), wxTRANSLATE("Is Prime ?"), MenuOwner::Both},
    {1572, wxTRANSLATE("Misc"), wxTRANSLATE("Next Prime"), MenuOwner::Both},
    {1573, wxTRANSLATE("Misc"), wxTRANSLATE("Previous Prime"), MenuOwner::Both},
    {1574, wxTRANSLATE("Misc"), wxTRANSLATE("Find A Factor"), MenuOwner::Both},
    {1575, wxTRANSLATE("Misc"), wxTRANSLATE("Find All Factors"), MenuOwner::Both},
    {1578, wxTRANSLATE("Misc"), wxTRANSLATE("Is Mersenne Prime ?"), MenuOwner::PreciseOnly},
    {1579, wxTRANSLATE("Misc"), wxTRANSLATE("Generate Random Prime"), MenuOwner::PreciseOnly},
    {1576, wxTRANSLATE("&Help"), wxTRANSLATE("About"), MenuOwner::Both},
};

const CalcMenuItem* FindCalcMenuItem(int id) {
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (item.id == id) return &item;
    return nullptr;
}
