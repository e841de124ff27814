// Headless driving of a calculator model: what numarix-replay, tests and benchmarks share.
#pragma once

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

#include "json.h"

struct ReplayKey {
    int id;
    std::string caption;  // UTF-8, as written on the key, padding included
};

// What a calculator model offers to the replay tool. Each calculator adapts its model to this.
class ReplayModel {
  public:
    virtual ~ReplayModel() = default;
    // The keys that caption tokens may name.
    virtual std::vector<ReplayKey> Keys() const = 0;
    // A click on a button or a menu command; false when the window has no such id.
    virtual bool Press(int id) = 0;
    // A key press with a wxWidgets key code.
    virtual void Key(int code) = 0;
    // The display's text becomes `text`, as typed or pasted.
    virtual void Type(const wxString& text) = 0;
    // Calculator-specific tokens such as "base:HEX"; false when `name` is not one of them or the
    // value is refused.
    virtual bool Option(const wxString& name, const wxString& value) {
        (void)name;
        (void)value;
        return false;
    }
    // What the window would show.
    virtual void Report(JsonWriter& json) const = 0;
};

struct ReplayOutcome {
    int status = 0;       // 0, or 2 for an unknown token
    std::string output;   // the JSON object, on success
    std::string message;  // why the run stopped, on failure
};

// Applies the tokens in order and reports after the last one.
ReplayOutcome RunReplay(ReplayModel& model, const std::vector<std::string>& tokens);
