// The one interface of every calculator model. The window, numarix-replay and the fuzz targets hand
// it the same events and read back the same report, so what one of them sees the others see too.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

#include "calc_menus.h"
#include "cancel.h"
#include "keypad.h"

// One input of a calculator, as a window receives it.
struct CalcEvent {
    enum class Kind {
        Press,   // a click on a button, or a menu command, by window id
        Key,     // a key press, by wxWidgets key code
        Type,    // the entry field's text, set as it is (states for tests and replays)
        Edit,    // the entry field's text after someone edited it there, judged as the keys are
        Paste,   // clipboard text for the entry field
        Option,  // a calculator's own control: a base, a list choice, a precision field
    };
    Kind kind = Kind::Press;
    int code = 0;   // Press: the id; Key: the key code
    wxString text;  // Type, Paste: the text; Option: the value
    wxString name;  // Option: which control ("base", "category", "bits", ...)
    // Paste: the selection of the entry text it replaces; with none, it replaces the whole number.
    long from = 0;
    long to = -1;

    static CalcEvent Press(int id);
    static CalcEvent Key(int code);
    static CalcEvent Type(const wxString& text);
    static CalcEvent Edit(const wxString& text);
    static CalcEvent Paste(const wxString& text, long from = 0, long to = -1);
    static CalcEvent Option(const wxString& name, const wxString& value);
};

// Everything a window shows, field by field, in the order numarix-replay writes them.
class CalcReport {
  public:
    enum class Kind { Text, Number, Texts, Ids };
    struct Field {
        std::string name;
        Kind kind;
        std::vector<wxString> texts;  // one for Text, all of them for Texts
        long long number = 0;
        std::vector<int> ids;
        bool operator==(const Field& other) const;
    };

    CalcReport& Text(const char* name, const wxString& value);
    CalcReport& Number(const char* name, long long value);
    CalcReport& Texts(const char* name, const std::vector<wxString>& values);
    CalcReport& Ids(const char* name, const std::vector<int>& values);

    const std::vector<Field>& Fields() const { return fields_; }
    const Field* Find(const std::string& name) const;
    // The texts of a Text or Texts field; empty for any other.
    std::vector<wxString> TextsOf(const std::string& name) const;
    // The text of a Text field; empty for any other.
    wxString TextOf(const std::string& name) const;
    // The number of a Number field; 0 for any other.
    long long NumberOf(const std::string& name) const;
    // The ids of an Ids field; empty for any other.
    std::vector<int> IdsOf(const std::string& name) const;
    // One JSON object, keys in the order the fields were added, as UTF-8.
    std::string Json() const;
    bool operator==(const CalcReport& other) const { return fields_ == other.fields_; }
    bool operator!=(const CalcReport& other) const { return !(*this == other); }

  private:
    std::vector<Field> fields_;
};

// What a model answers to besides its keypad: the menu ids it runs, the key codes it maps and the
// named controls it takes as options. A window has exactly these; numarix-replay, the fuzz targets
// and the monkey draw their inputs from them.
struct CalcInputs {
    std::vector<int> menuIds;
    std::vector<int> keyCodes;
    std::vector<const char*> options;
};

class CalcModel {
  public:
    virtual ~CalcModel() = default;

    // The one way in. Long work checks `cancel`; a cancelled event leaves every text and value as
    // before, and LastCancelled() says so. False for an id, key code or control the window does not
    // have. A refused event changes nothing but the bell count.
    virtual bool Run(const CalcEvent& event, const CancelToken& cancel = CancelToken::Never());
    virtual bool LastCancelled() const { return false; }

    // The keypad, in the order the window lays it out; replay tokens name keys by these captions.
    virtual std::vector<KeySpec> Keys() const = 0;
    // Every text and state the window shows.
    virtual CalcReport Report() const = 0;
    // The menu ids, key codes and option controls the model takes, beside Keys().
    virtual CalcInputs Inputs() const { return {}; }
    // How often the window has to ring the bell since the model was made.
    virtual int Bells() const { return bells_; }
    // Ids of the keys shown disabled, ascending.
    virtual std::vector<int> DisabledIds() const = 0;
    // What the last menu command asks of the window (a dialog, a window, closing), cleared by
    // taking it.
    virtual CalcRequest TakeRequest() { return CalcRequest::None; }
    virtual wxString HistoryText() const { return wxString(); }

    // The text of the field that typing and pasting edit: the display, or the converter's input.
    virtual wxString EntryText() const = 0;
    // What Copy puts on the clipboard for the entry: exactly what pastes back as the same number.
    virtual wxString CopyText() const { return EntryText(); }
    // True when an edit that makes the entry `text` by adding `added` to it is refused whatever
    // the entry was: neither reads as a number.
    bool RefusesEdit(const wxString& text, const wxString& added) const;

  protected:
    virtual bool Press(int id) = 0;
    // False for a key the key table does not map.
    virtual bool Key(int code) = 0;
    virtual void Type(const wxString& text) = 0;
    virtual bool Option(const wxString& name, const wxString& value);
    // Whether the calculator reads `text` whole as a number of the kind it shows now, no longer
    // than it could show one. A paste is taken only if both what is pasted and the entry it makes
    // pass this.
    virtual bool ReadsAsNumber(const wxString& text) const = 0;
    // The entry after an accepted paste or edit; by default it stands as if typed.
    virtual void TakePaste(const wxString& entry) { Type(entry); }
    // Whether a digit key would start a new number now rather than extend the entry: text typed
    // into the field then replaces the entry, as the key would.
    virtual bool EntryStartsAfresh() const { return EntryText() == "0"; }
    void Bell() { ++bells_; }

  private:
    void Paste(const CalcEvent& event);
    void Edit(const wxString& text);

    int bells_ = 0;
};

// The keypad of a key table whose rows carry their KeySpec as `key`.
template <class Row, size_t N>
std::vector<KeySpec> KeySpecsOf(const Row (&rows)[N]) {
    std::vector<KeySpec> keys;
    for (const Row& row : rows) keys.push_back(row.key);
    return keys;
}

// Clipboard text as a calculator judges it: blanks at either end are no part of the number.
wxString TrimBlanks(const wxString& text);

// Whether `text` is a decimal number as the double-precision calculators write and read them: an
// optional minus, digits with an optional point, an optional exponent, a finite value, and no
// longer than `maxLength`.
bool IsDecimalNumber(const wxString& text, size_t maxLength);

// The longest number text the double-precision calculators write ("-9999999999.1234567890").
constexpr size_t kLongestDecimalText = 22;
