#include "scientific_tables.h"

#include "function_keypad.h"

const std::vector<ActionKey>& ScientificKeys() {
    static const std::vector<ActionKey> keys = FunctionKeypad(SCIENTIFIC_FIRST_KEY_ID, nullptr, 0);
    return keys;
}

const ActionKey* FindScientificKey(int id) {
    const std::vector<ActionKey>& keys = ScientificKeys();
    const size_t index = static_cast<size_t>(id - SCIENTIFIC_FIRST_KEY_ID);
    return id >= SCIENTIFIC_FIRST_KEY_ID && index < keys.size() ? &keys[index] : nullptr;
}

const ScientificMenuItem SCIENTIFIC_MENU_ITEMS[10] = {
    {1501, CalcRequest::SaveResult}, {1502, CalcRequest::ShowHistory}, {1503, CalcRequest::Exit},
    {1570, CalcRequest::None},       {1571, CalcRequest::None},        {1572, CalcRequest::None},
    {1573, CalcRequest::None},       {1574, CalcRequest::None},        {1575, CalcRequest::None},
    {1576, CalcRequest::About},
};

const ScientificMenuItem* FindScientificMenuItem(int id) {
    for (const ScientificMenuItem& item : SCIENTIFIC_MENU_ITEMS)
        if (item.id == id) return &item;
    return nullptr;
}
