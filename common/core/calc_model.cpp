/*
 * Builds calculator events, collects named report fields with typed reads and JSON output, and
 * dispatches events to the model's handlers. Pasted and edited text reaches the model only through
 * TakePaste, and only when it reads as a number; otherwise the model rings a bell. The number-text
 * helpers at the end trim blanks and check the decimal syntax the display accepts.
 */
#include "calc_model.h"

#include <cmath>

#include "format.h"
#include "json.h"

// Each factory sets only the fields its kind uses; the rest keep their defaults.
CalcEvent CalcEvent::Press(int id) {
    CalcEvent event;
    event.kind = Kind::Press;
    event.code = id;
    return event;
}

CalcEvent CalcEvent::Key(int code) {
    CalcEvent event;
    event.kind = Kind::Key;
    event.code = code;
    return event;
}

CalcEvent CalcEvent::Type(const wxString& text) {
    CalcEvent event;
    event.kind = Kind::Type;
    event.text = text;
    return event;
}

CalcEvent CalcEvent::Edit(const wxString& text) {
    CalcEvent event;
    event.kind = Kind::Edit;
    event.text = text;
    return event;
}

CalcEvent CalcEvent::Paste(const wxString& text, long from, long to) {
    CalcEvent event;
    event.kind = Kind::Paste;
    event.text = text;
    event.from = from;
    event.to = to;
    return event;
}

// The option's value travels in `text`, beside its name.
CalcEvent CalcEvent::Option(const wxString& name, const wxString& value) {
    CalcEvent event;
    event.kind = Kind::Option;
    event.name = name;
    event.text = value;
    return event;
}

// ---------------------------------------------------------------- report

bool CalcReport::Field::operator==(const Field& other) const {
    // Unused parts hold defaults, so two Text fields compare by name and their single text.
    return name == other.name && kind == other.kind && texts == other.texts &&
           number == other.number && ids == other.ids;
}

// The value is stored as a one-element list, which TextOf and Json read with front().
CalcReport& CalcReport::Text(const char* name, const wxString& value) {
    fields_.push_back({name, Kind::Text, {value}, 0, {}});
    return *this;
}

CalcReport& CalcReport::Number(const char* name, long long value) {
    fields_.push_back({name, Kind::Number, {}, value, {}});
    return *this;
}

CalcReport& CalcReport::Texts(const char* name, const std::vector<wxString>& values) {
    fields_.push_back({name, Kind::Texts, values, 0, {}});
    return *this;
}

CalcReport& CalcReport::Ids(const char* name, const std::vector<int>& values) {
    fields_.push_back({name, Kind::Ids, {}, 0, values});
    return *this;
}

// First field with the name wins, so a later duplicate is never found.
const CalcReport::Field* CalcReport::Find(const std::string& name) const {
    for (const Field& field : fields_)
        if (field.name == name) return &field;
    return nullptr;
}

// No kind check: a Text field gives its one text, and Number or Ids fields give an empty list.
std::vector<wxString> CalcReport::TextsOf(const std::string& name) const {
    const Field* field = Find(name);
    return field ? field->texts : std::vector<wxString>();
}

wxString CalcReport::TextOf(const std::string& name) const {
    const Field* field = Find(name);
    return field && field->kind == Kind::Text ? field->texts.front() : wxString();
}

long long CalcReport::NumberOf(const std::string& name) const {
    const Field* field = Find(name);
    // A missing field or one of another kind also gives 0, so it cannot be told apart from a
    // stored 0.
    return field && field->kind == Kind::Number ? field->number : 0;
}

std::vector<int> CalcReport::IdsOf(const std::string& name) const {
    const Field* field = Find(name);
    return field && field->kind == Kind::Ids ? field->ids : std::vector<int>();
}

// Fields are written in the order they were added, duplicates included.
std::string CalcReport::Json() const {
    JsonWriter json;
    for (const Field& field : fields_) {
        const char* name = field.name.c_str();
        switch (field.kind) {
            case Kind::Text:
                json.String(name, field.texts.front());
                break;
            case Kind::Number:
                json.Number(name, field.number);
                break;
            case Kind::Texts:
                json.StringArray(name, field.texts);
                break;
            case Kind::Ids:
                json.IntArray(name, field.ids);
                break;
        }
    }
    return json.Text();
}

// ---------------------------------------------------------------- model

bool CalcModel::Run(const CalcEvent& event, const CancelToken&) {
    // Type, Paste and Edit always report true; Press, Key and Option pass on their handler's
    // result.
    switch (event.kind) {
        case CalcEvent::Kind::Press:
            return Press(event.code);
        case CalcEvent::Kind::Key:
            return Key(event.code);
        case CalcEvent::Kind::Type:
            Type(event.text);
            return true;
        case CalcEvent::Kind::Paste:
            Paste(event);
            return true;
        case CalcEvent::Kind::Edit:
            Edit(event.text);
            return true;
        case CalcEvent::Kind::Option:
            return Option(event.name, event.text);
    }
    return false;
}

// The base model takes no options.
bool CalcModel::Option(const wxString&, const wxString&) { return false; }

void CalcModel::Paste(const CalcEvent& event) {
    const wxString pasted = TrimBlanks(event.text);
    const wxString entry = EntryText();
    const long length = static_cast<long>(entry.length());
    wxString result = pasted;
    // A valid range splices the paste into the entry: "1234" with "9" over 1 to 3 gives "194". Any
    // other range replaces the whole entry.
    if (event.from >= 0 && event.to > event.from && event.to <= length)
        result = entry.Left(event.from) + pasted + entry.Mid(event.to);
    // The pasted text must read as a number on its own as well as in the result.
    if (!ReadsAsNumber(pasted) || !ReadsAsNumber(result)) return Bell();
    TakePaste(result);
}

// Whatever way the text came into the field (keys, a drop, an input method, a middle-click), the
// entry it makes must read as a number the calculator could have shown, or it is refused whole.
// Characters only added to a display that a digit key would start afresh replace it, as the key
// does: "0" with 5 and 7 typed into it is 57, wherever the caret stood.
void CalcModel::Edit(const wxString& text) {
    const wxString entry = EntryText();
    // The field echoing the entry back changes nothing.
    if (text == entry) return;
    // same is the common prefix length; sameEnd is the common suffix, capped so that it cannot
    // overlap the prefix.
    size_t same = 0;
    while (same < entry.length() && same < text.length() && entry[same] == text[same]) ++same;
    size_t sameEnd = 0;
    while (sameEnd < entry.length() - same && sameEnd < text.length() - same &&
           entry[entry.length() - 1 - sameEnd] == text[text.length() - 1 - sameEnd])
        ++sameEnd;
    // True when the new text only inserted characters: "0" becoming "570" gives same 0, sameEnd 1,
    // and 0 + 1 equals the entry length of 1.
    const bool onlyAdded = same + sameEnd == entry.length();
    wxString result = text;
    if (onlyAdded && EntryStartsAfresh()) {
        // A point or sign typed to the display's "0" stays with it: "0." and "-0".
        const wxString added = text.Mid(same, text.length() - same - sameEnd);
        // In the "570" case, added is "57", which replaces the entry; the full text is kept when
        // added alone doesn't read as a number but the full text does.
        if (ReadsAsNumber(added) || !ReadsAsNumber(text)) result = added;
    }
    // Everything deleted leaves the number every calculator starts with.
    if (result.empty()) result = "0";
    // Anything that still doesn't read as a number is refused whole with a bell.
    if (!ReadsAsNumber(result)) return Bell();
    TakePaste(result);
}

// Empty text is never refused; otherwise the edit is refused only when neither the whole text nor
// the added part reads as a number.
bool CalcModel::RefusesEdit(const wxString& text, const wxString& added) const {
    return !text.empty() && !ReadsAsNumber(text) && !ReadsAsNumber(added);
}

// ---------------------------------------------------------------- number texts

wxString TrimBlanks(const wxString& text) {
    // Trim changes its string in place, so a copy is trimmed on the right and then on the left.
    wxString trimmed = text;
    return trimmed.Trim(true).Trim(false);
}

// Accepts an optional leading '-', digits with an optional point, at least one digit in all, and
// an optional exponent with an optional sign and at least one digit. "-.5", "5." and "1e+5" pass;
// ".", "+5", "1e" and text with blanks fail, as does text longer than maxLength.
bool IsDecimalNumber(const wxString& text, size_t maxLength) {
    if (text.empty() || text.length() > maxLength) return false;
    size_t i = 0;
    const size_t n = text.length();
    auto digit = [&text](size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (text[i] == '-') ++i;
    size_t digits = 0;
    while (i < n && digit(i)) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && digit(i)) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == n || !digit(i)) return false;
        while (i < n && digit(i)) ++i;
    }
    // The whole text must have been consumed, and its converted value must be finite.
    return i == n && std::isfinite(DisplayToDouble(text));
}
