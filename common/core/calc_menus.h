// The menu bar of the scientific and arbitrary-precision calculators as one table of commands:
// the windows build their menus from it, and the models run each command from it, so a command's
// id, text, request and expression-line name are written once. The constants and units fill
// "&Constants" and "&Units" from constant_table.h. Each model keeps only what a tool of its Misc
// menu answers.
#pragma once

#include <wx/translation.h>

#include <vector>

#include "call_form.h"

// What a menu command asks of the window beyond the texts it shows.
enum class CalcRequest { None, SaveResult, ShowHistory, Exit, About };

// The calculators whose menu bar carries a command.
enum class MenuOwner { Both, Scientific, Precise };

inline constexpr int MENU_SAVE_RESULT = 1501;
inline constexpr int MENU_SHOW_HISTORY = 1502;
inline constexpr int MENU_EXIT = 1503;
inline constexpr int MENU_RANDOM = 1570;
inline constexpr int MENU_IS_PRIME = 1571;
inline constexpr int MENU_NEXT_PRIME = 1572;
inline constexpr int MENU_PREVIOUS_PRIME = 1573;
inline constexpr int MENU_FACTOR = 1574;
inline constexpr int MENU_FACTORS = 1575;
inline constexpr int MENU_ABOUT = 1576;
inline constexpr int MENU_IS_MERSENNE = 1578;
inline constexpr int MENU_RANDOM_PRIME = 1579;

// The window ids of every menu item, constants and units included.
inline constexpr int CALC_FIRST_MENU_ID = 1501;
inline constexpr int CALC_LAST_MENU_ID = 1579;

// A command either asks the window for something (`request`), or is a tool of the Misc menu
// (request None) that writes `callName` into the expression line in its `form` and shows what
// the model answers.
struct CalcMenuItem {
    int id;
    const char* menu;  // the menu bar title it sits under
    const char* text;
    MenuOwner owner;
    CalcRequest request;
    const char* callName;  // null for a request
    CallForm form;
};

// Menu bar titles in order.
inline constexpr const char* CALC_MENU_TITLES[] = {wxTRANSLATE("&File"), wxTRANSLATE("&Constants"),
                                                   wxTRANSLATE("&Units"), wxTRANSLATE("Misc"),
                                                   wxTRANSLATE("&Help")};

// File, Misc and Help commands in menu order.
inline constexpr CalcMenuItem CALC_MENU_ITEMS[] = {
    {MENU_SAVE_RESULT, wxTRANSLATE("&File"), wxTRANSLATE("Save Result"), MenuOwner::Both,
     CalcRequest::SaveResult, nullptr, CallForm::Name},
    {MENU_SHOW_HISTORY, wxTRANSLATE("&File"), wxTRANSLATE("Show History"), MenuOwner::Both,
     CalcRequest::ShowHistory, nullptr, CallForm::Name},
    {MENU_EXIT, wxTRANSLATE("&File"), wxTRANSLATE("Exit"), MenuOwner::Both, CalcRequest::Exit,
     nullptr, CallForm::Name},
    {MENU_RANDOM, wxTRANSLATE("Misc"), wxTRANSLATE("Random"), MenuOwner::Both, CalcRequest::None,
     "Random", CallForm::NoArgument},
    {MENU_IS_PRIME, wxTRANSLATE("Misc"), wxTRANSLATE("Is Prime ?"), MenuOwner::Both,
     CalcRequest::None, "IsPrime", CallForm::Call},
    {MENU_NEXT_PRIME, wxTRANSLATE("Misc"), wxTRANSLATE("Next Prime"), MenuOwner::Both,
     CalcRequest::None, "NextPrime", CallForm::Call},
    {MENU_PREVIOUS_PRIME, wxTRANSLATE("Misc"), wxTRANSLATE("Previous Prime"), MenuOwner::Both,
     CalcRequest::None, "PreviousPrime", CallForm::Call},
    // The scientific calculator refuses a fraction, and shows it; the arbitrary-precision one
    // looks for a factor of its whole part.
    {MENU_FACTOR, wxTRANSLATE("Misc"), wxTRANSLATE("Find A Factor"), MenuOwner::Scientific,
     CalcRequest::None, "Factor", CallForm::Call},
    {MENU_FACTOR, wxTRANSLATE("Misc"), wxTRANSLATE("Find A Factor"), MenuOwner::Precise,
     CalcRequest::None, "Factor", CallForm::CallWhole},
    {MENU_FACTORS, wxTRANSLATE("Misc"), wxTRANSLATE("Find All Factors"), MenuOwner::Both,
     CalcRequest::None, "Factors", CallForm::CallWhole},
    {MENU_IS_MERSENNE, wxTRANSLATE("Misc"), wxTRANSLATE("Is Mersenne Prime ?"), MenuOwner::Precise,
     CalcRequest::None, "IsMersennePrime", CallForm::CallWhole},
    {MENU_RANDOM_PRIME, wxTRANSLATE("Misc"), wxTRANSLATE("Generate Random Prime"),
     MenuOwner::Precise, CalcRequest::None, "RandomPrime", CallForm::CallWhole},
    {MENU_ABOUT, wxTRANSLATE("&Help"), wxTRANSLATE("About"), MenuOwner::Both, CalcRequest::About,
     nullptr, CallForm::Name},
};

// Whether the menu bar of `calculator` (Scientific or Precise) carries the item.
constexpr bool Carries(MenuOwner calculator, const CalcMenuItem& item) {
    return item.owner == MenuOwner::Both || item.owner == calculator;
}

// The command with that id on the calculator's menu bar; null for any other id.
const CalcMenuItem* FindCalcMenuItem(MenuOwner calculator, int id);

// Every menu id of the calculator's menu bar: its File, Misc and Help commands in table order,
// then the constants and the units.
std::vector<int> CalcMenuIds(MenuOwner calculator);
