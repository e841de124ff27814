/*
 * Turns input bytes into calculator events and back. Decode reads one selector byte per event,
 * then the index or text bytes that kind needs, and gives each event the replay token that sends
 * it. EncodeLine does the reverse for seed lines: it tries each token as typed text, key code,
 * press and option in turn, and writes the bytes Decode reads back.
 */
#include "fuzz_events.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz_limits.h"
#include "fuzz_texts.h"

namespace fuzz {

namespace {

// The first byte of an event, modulo SELECTOR_COUNT, picks its kind: values from KEY up to MENU
// press a keypad button, from MENU up to TABLE_KEY a menu command, and so on.
enum Selector {
    // Values 0 to 6 press a button, so seven of every sixteen selector values are keypad presses,
    // and 7 and 8 pick a menu command. Example: byte 45 gives 45 % 16 = 13, an option.
    KEY = 0,
    MENU = 7,
    TABLE_KEY = 9,
    OTHER_KEY = 10,
    TYPE = 11,
    PASTE = 12,
    OPTION = 13,
    EDIT = 14,
    UNKNOWN_ID = 15,
    SELECTOR_COUNT = 16,
};

// These codes are tried whatever the calculator's table holds, negative and out-of-range ones
// included. Decode turns the ones the table lists into TableKey events.
const int OTHER_KEY_CODES[] = {0,   1,   3,   8,   9,   13,  22,  27,  32,  43,  45,  46,
                               48,  57,  65,  70,  81,  97,  122, 127, 312, 313, 314, 315,
                               316, 317, 324, 340, 364, 370, 387, 388, 390, 392, -1,  65535};
// These ids are tried whether or not the calculator has them; those in its key or menu lists
// become ordinary presses.
const int UNKNOWN_IDS[] = {0,    -1,   1,    999,  1000, 1029, 1058, 1079, 1120, 1279,
                           1280, 1300, 1379, 1444, 1500, 1580, 1600, 2000, 99999};

// The token that names a button: its caption where that alone names it, its id otherwise.
std::string PressToken(const FuzzCalculator& calculator, int id) {
    // Built once per calculator and keyed by its address, so a press does not make a new model.
    static std::map<const FuzzCalculator*, std::map<int, std::string>> captions;
    auto found = captions.find(&calculator);
    if (found == captions.end()) {
        const std::unique_ptr<CalcModel> model = calculator.Make();
        std::map<std::string, int> uses;
        const std::vector<KeySpec> keys = model->Keys();
        // Counting first lets the loop below drop any caption that two buttons share, since such a
        // caption could not name one id.
        for (const KeySpec& key : keys) ++uses[TrimmedCaption(key.caption).utf8_string()];
        std::map<int, std::string> unique;
        for (const KeySpec& key : keys) {
            const std::string caption = TrimmedCaption(key.caption).utf8_string();
            // A blank would split the token in a line, a leading '#' would read as an id and a ':'
            // would read as a prefixed token, so such buttons keep "#ID".
            const bool plain = !caption.empty() && caption.find(' ') == std::string::npos &&
                               caption[0] != '#' && caption.find(':') == std::string::npos;
            if (plain && uses[caption] == 1) unique[key.id] = caption;
        }
        found = captions.emplace(&calculator, std::move(unique)).first;
    }
    const auto caption = found->second.find(id);
    return caption != found->second.end() ? caption->second : "#" + std::to_string(id);
}

// An index below `count` as ByteReader::Index reads it back.
void EncodeIndex(std::string& out, size_t index, size_t count) {
    // The low byte is always written and the high byte only for lists longer than 256: index 300
    // of 400 writes 44 then 1.
    out += static_cast<char>(index & 0xFF);
    if (count > 256) out += static_cast<char>(index >> 8);
}

}  // namespace

std::vector<Event> Decode(const FuzzCalculator& calculator, const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    std::vector<Event> events;
    const std::vector<int>& keys = calculator.keyIds;
    // When no menu commands are listed, the menu selectors press keypad buttons instead.
    const std::vector<int>& menus = calculator.menuIds.empty() ? keys : calculator.menuIds;
    while (!in.Empty() && events.size() < MAX_EVENTS) {
        Event event;
        int kind = in.Byte() % SELECTOR_COUNT;
        // On a calculator without options, option selectors type text instead.
        if (kind == OPTION && calculator.options.empty()) kind = TYPE;
        // A model that lists no key codes gets the other keys, any of which it may map: none of
        // them is known to be outside its table then.
        if (kind == TABLE_KEY && calculator.keyCodes.empty()) kind = OTHER_KEY;
        if (kind < MENU) {
            event.number = keys[in.Index(keys.size())];
        } else if (kind < TABLE_KEY) {
            event.number = menus[in.Index(menus.size())];
        } else if (kind == TABLE_KEY) {
            event.kind = EventKind::TableKey;
            event.number = calculator.keyCodes[in.Index(calculator.keyCodes.size())];
        } else if (kind == OTHER_KEY) {
            event.kind = EventKind::OtherKey;
            event.number = OTHER_KEY_CODES[in.Index(sizeof OTHER_KEY_CODES / sizeof(int))];
            // With no key table, every code counts as a table key; with one, only the listed codes
            // do and the rest stay OtherKey.
            if (calculator.keyCodes.empty() || Contains(calculator.keyCodes, event.number))
                event.kind = EventKind::TableKey;
        } else if (kind == TYPE) {
            event.kind = EventKind::Type;
            event.token = "type:" + MakeText(in);
            event.userText = true;
        } else if (kind == PASTE) {
            // Taken only as a number, which may stand in a form of the person's own ("0x1F").
            event.kind = EventKind::Paste;
            event.token = "paste:" + MakeText(in);
            event.userText = true;
        } else if (kind == EDIT) {
            // The field's whole text after someone edited it in place: typed at the caret,
            // dropped, middle-clicked or committed by an input method.
            event.kind = EventKind::Edit;
            event.token = "edit:" + MakeText(in);
            event.userText = true;
        } else if (kind == OPTION) {
            const FuzzOption& option = calculator.options[in.Index(calculator.options.size())];
            event.kind = EventKind::Option;
            // An even byte takes a listed value and an odd one takes free text, but only for an
            // option that accepts any text. Example: byte 3 on an option whose anyText is false
            // still takes a listed value.
            const bool listed = !(in.Byte() & 1) || !option.anyText;
            std::string value;
            if (listed && !option.values.empty())
                value = option.values[in.Index(option.values.size())];
            else
                value = MakeText(in);
            event.token = std::string(option.name) + ":" + value;
            event.userText = option.anyText;
        } else {
            event.number = UNKNOWN_IDS[in.Index(sizeof UNKNOWN_IDS / sizeof(int))];
            const bool known = Contains(keys, event.number) || Contains(menus, event.number);
            event.kind = known ? EventKind::Press : EventKind::UnknownPress;
        }
        // Tokens are set only now, because the key and unknown-id branches may have changed the
        // kind.
        if (event.kind == EventKind::Press) event.token = PressToken(calculator, event.number);
        if (event.kind == EventKind::UnknownPress) event.token = "#" + std::to_string(event.number);
        if (event.kind == EventKind::TableKey || event.kind == EventKind::OtherKey)
            event.token = "key:" + std::to_string(event.number);
        events.push_back(std::move(event));
    }
    return events;
}

namespace {

// Each Encode... appends the bytes of one kind of token and returns false where the token cannot
// be written that way.

bool EncodeTypedText(std::string& out, const std::string& token) {
    static const struct {
        const char* prefix;
        Selector selector;
    } TEXT_TOKENS[] = {{"type:", TYPE}, {"paste:", PASTE}, {"edit:", EDIT}};
    for (const auto& kind : TEXT_TOKENS) {
        const size_t length = std::char_traits<char>::length(kind.prefix);
        if (token.compare(0, length, kind.prefix) != 0) continue;
        const std::string text = token.substr(length);
        // EncodeLiteralText stores the length in one byte, so a longer text cannot be seeded.
        if (text.size() > 255) return false;
        out += static_cast<char>(kind.selector);
        EncodeLiteralText(out, text);
        return true;
    }
    return false;
}

bool EncodeKeyCode(std::string& out, const FuzzCalculator& calculator, const std::string& token) {
    if (token.rfind("key:", 0) != 0) return false;
    const std::vector<int>& codes = calculator.keyCodes;
    // atoi gives 0 for a non-number, so "key:x" is written only where the table holds code 0.
    const auto at = std::find(codes.begin(), codes.end(), std::atoi(token.c_str() + 4));
    if (at == codes.end()) return false;
    out += static_cast<char>(TABLE_KEY);
    EncodeIndex(out, at - codes.begin(), codes.size());
    return true;
}

// A button or menu command, named by "#ID" or by its caption.
bool EncodePress(std::string& out, const FuzzCalculator& calculator,
                 const std::vector<KeySpec>& keys, const std::string& token) {
    int id = 0;
    // A caption token takes the id of the last key whose trimmed caption equals it.
    if (token[0] == '#') {
        id = std::atoi(token.c_str() + 1);
    } else {
        for (const KeySpec& key : keys)
            if (TrimmedCaption(key.caption).utf8_string() == token) id = key.id;
    }
    // An id of 0 counts as not found.
    if (id == 0) return false;
    for (const auto& [selector, ids] :
         {std::pair{KEY, &calculator.keyIds}, std::pair{MENU, &calculator.menuIds}}) {
        const auto at = std::find(ids->begin(), ids->end(), id);
        if (at == ids->end()) continue;
        out += static_cast<char>(selector);
        EncodeIndex(out, at - ids->begin(), ids->size());
        return true;
    }
    return false;
}

bool EncodeOption(std::string& out, const FuzzCalculator& calculator, const std::string& token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) return false;
    const std::string name = token.substr(0, colon), value = token.substr(colon + 1);
    size_t option = 0;
    while (option < calculator.options.size() && name != calculator.options[option].name) ++option;
    if (option == calculator.options.size() || value.size() > 255) return false;
    const FuzzOption& choices = calculator.options[option];
    const auto listed = std::find(choices.values.begin(), choices.values.end(), value);
    if (listed == choices.values.end() && !choices.anyText) return false;
    out += static_cast<char>(OPTION);
    EncodeIndex(out, option, calculator.options.size());
    if (listed != choices.values.end()) {
        // Byte 0 is even, so Decode takes a listed value. Byte 1 is odd and reaches free text only
        // because anyText was checked above.
        out += static_cast<char>(0);
        EncodeIndex(out, listed - choices.values.begin(), choices.values.size());
    } else {
        out += static_cast<char>(1);
        EncodeLiteralText(out, value);
    }
    return true;
}

}  // namespace

std::string EncodeLine(const FuzzCalculator& calculator, const std::string& line) {
    std::istringstream words(line);
    std::string out;
    // One model per line, so that caption tokens can be matched against the keypad's captions.
    const std::vector<KeySpec> keys = calculator.Make()->Keys();
    for (std::string token; words >> token;) {
        // Typed text is tried first, so a "type:", "paste:" or "edit:" token never reaches
        // EncodeOption.
        const bool written = EncodeTypedText(out, token) || EncodeKeyCode(out, calculator, token) ||
                             EncodePress(out, calculator, keys, token) ||
                             EncodeOption(out, calculator, token);
        // One token that cannot be written drops the whole line, so a seed never stands for only
        // part of its line; an empty line also gives "".
        if (!written) return "";
    }
    return out;
}

}  // namespace fuzz
