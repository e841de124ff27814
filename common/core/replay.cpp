/*
 * Turns replay tokens into calculator events and feeds them to a model. ReplayEvent tries the
 * prefixes in a fixed order, then key captions, then a name:value control option. RunReplay runs
 * each event, drops the model's pending request, stops at the first rejected token, and otherwise
 * returns the model's JSON report.
 */
#include "replay.h"

#include <sstream>

namespace {

bool ParseInt(const wxString& text, long* value) { return !text.empty() && text.ToLong(value); }

}  // namespace

wxString TrimmedCaption(const char* caption) {
    wxString text = wxString::FromUTF8(caption);
    return text.Trim(true).Trim(false);
}

std::optional<CalcEvent> ReplayEvent(const CalcModel& model, const std::string& raw,
                                     std::string* why) {
    const wxString token = wxString::FromUTF8(raw);
    *why = "unknown token: " + raw;
    long number = 0;
    if (token.StartsWith("#")) {
        // "#12" presses the key with id 12, and "key:65" sends a Key event with code 65; an empty
        // or non-numeric number rejects the token.
        if (!ParseInt(token.Mid(1), &number)) return std::nullopt;
        return CalcEvent::Press(static_cast<int>(number));
    }
    if (token.StartsWith("key:")) {
        if (!ParseInt(token.Mid(4), &number)) return std::nullopt;
        return CalcEvent::Key(static_cast<int>(number));
    }
    if (token.StartsWith("type:")) return CalcEvent::Type(token.Mid(5));
    if (token.StartsWith("paste:")) return CalcEvent::Paste(token.Mid(6));
    if (token.StartsWith("edit:")) return CalcEvent::Edit(token.Mid(5));
    std::optional<CalcEvent> press;
    for (const KeySpec& key : model.Keys()) {
        // An empty token is skipped here, so it never matches a blank key whose trimmed caption is
        // also empty.
        if (TrimmedCaption(key.caption) != token || token.empty()) continue;
        if (press) {
            *why = "caption shared by several keys, use the id: " + raw;
            return std::nullopt;
        }
        press = CalcEvent::Press(key.id);
    }
    if (press) return press;
    // Any other token with a colon, such as "base:HEX", becomes an option named by the text before
    // the first colon, with the rest as its value; captions that contain a colon were already
    // matched above.
    const int colon = token.Find(':');
    if (colon == wxNOT_FOUND) return std::nullopt;
    return CalcEvent::Option(token.Left(colon), token.Mid(colon + 1));
}

ReplayOutcome RunReplay(CalcModel& model, const std::vector<std::string>& tokens,
                        const CancelToken& cancel) {
    ReplayOutcome outcome;
    for (const std::string& raw : tokens) {
        std::string why;
        const std::optional<CalcEvent> event = ReplayEvent(model, raw, &why);
        const bool known = event && model.Run(*event, cancel);
        // Taken after every token, including a rejected one, so no request stays pending into the
        // next event.
        model.TakeRequest();
        // A caption always names a key of the table; ids, codes and controls may name none.
        if (!known && (!event || event->kind != CalcEvent::Kind::Key)) {
            outcome.status = 2;
            outcome.message = why;
            return outcome;
        }
    }
    outcome.output = model.Report().Json();
    return outcome;
}

ReplayOutcome RunReplay(CalcModel& model, const char* line, const CancelToken& cancel) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    // Runs of blanks count as one separator, and an empty line gives no tokens, so the report
    // describes the untouched model.
    for (std::string token; words >> token;) tokens.push_back(token);
    return RunReplay(model, tokens, cancel);
}
