/*
 * Runs a list of replay tokens against a model and collects its JSON report. Each token is tried
 * in this order: "#id" (press by id, refused when Press fails), "key:n", "type:text", a key
 * caption, and last "name:value" as an option. The first refused token stops the run with status 2
 * and a message, and no report is written.
 */
#include "replay.h"

#include <cstdlib>

#include "keypad.h"

namespace {

bool ParseInt(const wxString& text, long* value) { return !text.empty() && text.ToLong(value); }

// Outcome of matching a caption token: the id, or why it matched none or several keys.
enum class Match { None, One, Shared };

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    // Only spaces are trimmed. For the caption " 7 ", first is 1 and last is 1, so substr(1, 1)
    // yields "7".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Match FindCaption(const ReplayModel& model, const std::string& token, int* id) {
    Match match = Match::None;
    for (const ReplayKey& key : model.Keys()) {
        const std::string caption = TrimBlanks(key.caption);
        if (caption.empty() || caption != token) continue;
        // A second key with the same trimmed caption ends the search at once, so the caller can
        // ask for the id instead of pressing either key.
        if (match == Match::One) return Match::Shared;
        match = Match::One;
        *id = key.id;
    }
    return match;
}

}  // namespace

wxString TrimmedCaption(const char* caption) {
    wxString text = wxString::FromUTF8(caption);
    return text.Trim(true).Trim(false);
}

ReplayOutcome RunReplay(ReplayModel& model, const std::vector<std::string>& tokens) {
    ReplayOutcome outcome;
    auto refuse = [&outcome](const std::string& why) {
        outcome.status = 2;
        outcome.message = why;
        return outcome;
    };
    for (const std::string& raw : tokens) {
        const wxString token = wxString::FromUTF8(raw);
        long number = 0;
        if (token.StartsWith("#")) {
            if (!ParseInt(token.Mid(1), &number) || !model.Press(static_cast<int>(number)))
                return refuse("unknown token: " + raw);
        } else if (token.StartsWith("key:")) {
            if (!ParseInt(token.Mid(4), &number)) return refuse("unknown token: " + raw);
            model.Key(static_cast<int>(number));
        } else if (token.StartsWith("type:")) {
            model.Type(token.Mid(5));
        } else {
            int id = 0;
            switch (FindCaption(model, raw, &id)) {
                case Match::One:
                    model.Press(id);
                    break;
                case Match::Shared:
                    return refuse("caption shared by several keys, use the id: " + raw);
                // Captions are tried before options, so a token equal to a caption is pressed even
                // when it holds a colon. Otherwise "a:b" becomes Option("a", "b").
                case Match::None: {
                    const int colon = token.Find(':');
                    if (colon == wxNOT_FOUND ||
                        !model.Option(token.Left(colon), token.Mid(colon + 1)))
                        return refuse("unknown token: " + raw);
                }
            }
        }
    }
    JsonWriter json;
    model.Report(json);
    outcome.output = json.Text();
    return outcome;
}
