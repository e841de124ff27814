/*
 * Checks each fuzz event against rules that a calculator window's before and after reports must
 * keep, and reports a broken rule by printing a replay line and aborting. CheckEvent runs its
 * checks in a fixed order and returns the message of the first one that fails, or an empty string.
 * The caller's tainted map carries state from one event to the next, marking number fields whose
 * text came from the person. IsDecimalText and IsFactorList are shown-text tests that a fuzz
 * target can plug into its calculator.
 */
#include "fuzz_checks.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "fuzz_reproducer.h"
#include "json.h"

namespace fuzz {

namespace {

std::vector<std::string> Utf8(const std::vector<wxString>& texts) {
    std::vector<std::string> out;
    for (const wxString& text : texts) out.push_back(text.utf8_string());
    return out;
}

// Everything but the bell count, which refusals and cancellations may raise.
bool SameTexts(const CalcReport& a, const CalcReport& b, const char* alsoIgnored = "") {
    // Fields are compared by position, so both reports must list them in the same order; only a's
    // field names decide which fields are skipped.
    if (a.Fields().size() != b.Fields().size()) return false;
    for (size_t i = 0; i < a.Fields().size(); ++i)
        if (a.Fields()[i].name != "bells" && a.Fields()[i].name != alsoIgnored &&
            !(a.Fields()[i] == b.Fields()[i]))
            return false;
    return true;
}

std::vector<int> DisabledIds(const CalcReport& report) {
    const CalcReport::Field* field = report.Find("disabled");
    return field ? field->ids : std::vector<int>();
}

int Bells(const CalcReport& report) {
    const CalcReport::Field* field = report.Find("bells");
    return field ? static_cast<int>(field->number) : 0;
}

bool IsEditOf(const std::string& before, const std::string& after) {
    const std::string& longer = after.size() > before.size() ? after : before;
    const std::string& shorter = after.size() > before.size() ? before : after;
    // One character appended or removed (one code point of UTF-8), or a fresh one-digit entry.
    size_t last = longer.size();
    while (last > 0 && (static_cast<unsigned char>(longer[last - 1]) & 0xC0) == 0x80) --last;
    if (last > 0) --last;
    // Scanning back over continuation bytes finds where the longer text's last code point starts.
    // Before "12", after "123": last is 2 and "12" is a prefix of that length, so the result is
    // true. After "1234", last is 3 and the result is false. Equal texts also count as an edit.
    return (longer.compare(0, shorter.size(), shorter) == 0 && shorter.size() >= last) ||
           (after.size() == 1 && after[0] >= '0' && after[0] <= '9');
}

std::string Quoted(const std::string& text) {
    // The cut is made at 80 bytes, which keeps a finding line short.
    std::string shown = text.size() > 80 ? text.substr(0, 80) + "..." : text;
    return JsonWriter::Quote(wxString::FromUTF8(shown));
}

}  // namespace

std::string CheckEvent(const FuzzCalculator& calculator, const Event& event, bool refused,
                       bool cancelled, Clock::duration elapsed, const CalcReport& before,
                       const CalcReport& after, std::map<std::string, bool>& tainted) {
    // A refused event must leave the whole report as it was, bell count included.
    if (refused && after != before) return "a refused event changed what the window shows";
    if (event.kind == EventKind::OtherKey && !SameTexts(before, after))
        return "a key outside the key table changed a text";
    if (event.kind == EventKind::Paste && Bells(after) > Bells(before) && !SameTexts(before, after))
        return "a refused paste changed a text";
    if (event.kind == EventKind::Edit && Bells(after) > Bells(before) && !SameTexts(before, after))
        return "a refused edit changed a text";
    // Press numbers that are not ids of the key table are not judged by this rule.
    if (event.kind == EventKind::Press && Contains(calculator.keyIds, event.number) &&
        Contains(DisabledIds(before), event.number) && after != before)
        return "a click on a disabled key changed what the window shows";
    for (int id : DisabledIds(after))
        if (!Contains(calculator.keyIds, id))
            return "the disabled list names " + std::to_string(id) + ", no key of the table";
    if (cancelled) {
        if (elapsed > Ms(CANCEL_GRACE_MS))
            return "a cancelled event returned " +
                   std::to_string(
                       std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
                   " ms of computing after its cancel";
        // The time label alone tells how long the event ran until its cancel.
        if (!SameTexts(before, after, "time")) return "a cancelled event left a text changed";
    }
    // Taint is kept per shown text, under keys such as "upper0" formed from the field name and the
    // text's index.
    for (const std::string& field : calculator.numberFields) {
        const std::vector<std::string> was = Utf8(before.TextsOf(field)),
                                       now = Utf8(after.TextsOf(field));
        for (size_t i = 0; i < now.size(); ++i) {
            const std::string key = field + std::to_string(i);
            if (i < was.size() && was[i] == now[i]) continue;
            // Typed or pasted text may be anything, so the field is marked tainted and is not
            // judged here.
            if (event.userText) {
                tainted[key] = true;
                continue;
            }
            // A valid number written by the calculator clears the taint. A valid result of editing
            // typed text keeps whatever taint the field already had.
            if (calculator.shownTextValid(field, now[i])) {
                // An edit of typed text stays the person's text, whatever it looks like.
                if (i >= was.size() || !IsEditOf(was[i], now[i])) tainted[key] = false;
                continue;
            }
            if (now[i].empty()) return "the " + field + " field shows nothing";
            // Backspace takes characters off any text, the calculator's own included.
            const bool shortened = i < was.size() && was[i].size() > now[i].size() &&
                                   was[i].compare(0, now[i].size(), now[i]) == 0;
            if (shortened) continue;
            // Invalid text passes only in a tainted field, and only when it is one edit away from
            // the text shown before.
            if (!tainted[key] || !IsEditOf(was[i], now[i]))
                return "the " + field + " field shows " + Quoted(now[i]);
        }
    }
    return "";
}

void ReportFinding(const FuzzCalculator& calculator, const std::vector<std::string>& tokens,
                   const std::string& what) {
    std::fprintf(stderr, "numarix-fuzz: FINDING after %s: %s\n%s\n",
                 tokens.empty() ? "the start" : ShellWord(tokens.back()).c_str(), what.c_str(),
                 ReplayLine(calculator.name, tokens).c_str());
    // std::abort need not flush stdio buffers, so the flush comes first and the finding reaches
    // the log.
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz

bool IsDecimalText(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // After an optional minus, the rest must be exactly "inf", so "inf" and "-inf" pass but "info"
    // fails.
    if (text.compare(i, std::string::npos, "inf") == 0) return true;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    // At least one digit must stand on one side of the point: "5." and ".5" pass, while "." and
    // "-" fail.
    if (digits == 0) return false;
    if (i < text.size() && text[i] == 'e') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark needs something after it, so "1e" and "1e+" fail. A non-digit after the
        // mark fails the final end test.
        if (i == text.size()) return false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    }
    return i == text.size();
}

// Accepts digits separated by single '*': "2*3*7" passes, while "2**3", "*2" and "2*" fail.
bool IsFactorList(const std::string& text) {
    if (text.empty() || text.front() == '*' || text.back() == '*') return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // text[i - 1] is read only at a '*'. A '*' cannot be first, so i is at least 1 there.
        if (c == '*' ? text[i - 1] == '*' : !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}
