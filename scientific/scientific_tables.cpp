/*
 * Builds the scientific keypad once and finds a key by its id.
 */
#include "scientific_tables.h"

#include "function_keypad.h"

const std::vector<ActionKey>& ScientificKeys() {
    // Built on first use and kept for the program's life, so the returned reference and key
    // pointers stay valid.
    static const std::vector<ActionKey> keys = FunctionKeypad(SCIENTIFIC_FIRST_KEY_ID, nullptr, 0);
    return keys;
}

const ActionKey* FindScientificKey(int id) {
    const std::vector<ActionKey>& keys = ScientificKeys();
    // Id 1081 gives index 1, the second key.
    const size_t index = static_cast<size_t>(id - SCIENTIFIC_FIRST_KEY_ID);
    return id >= SCIENTIFIC_FIRST_KEY_ID && index < keys.size() ? &keys[index] : nullptr;
}
