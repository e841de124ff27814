/*
 * Builds one JSON object as text. Each typed call appends a quoted key and its value to body_, and
 * Text wraps the result in braces, so members appear in call order and duplicate keys are not
 * checked.
 */
#include "json.h"

#include <cstdio>

std::string JsonWriter::Quote(const wxString& value) {
    std::string out = "\"";
    // Escapes byte by byte over the UTF-8 form; bytes of 0x80 and up pass through unchanged, so
    // multibyte characters stay intact.
    for (unsigned char c : value.utf8_string()) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void JsonWriter::Key(const char* key) {
    // body_ is empty only before the first member, so String("a", "x") followed by Number("n", 3)
    // yields {"a":"x","n":3}.
    if (!body_.empty()) body_ += ",";
    body_ += Quote(key) + ":";
}

void JsonWriter::String(const char* key, const wxString& value) {
    Key(key);
    body_ += Quote(value);
}

void JsonWriter::Number(const char* key, long long value) {
    Key(key);
    body_ += std::to_string(value);
}

void JsonWriter::IntArray(const char* key, const std::vector<int>& values) {
    Key(key);
    body_ += "[";
    for (size_t i = 0; i < values.size(); ++i) body_ += (i ? "," : "") + std::to_string(values[i]);
    body_ += "]";
}

void JsonWriter::StringArray(const char* key, const std::vector<wxString>& values) {
    Key(key);
    body_ += "[";
    for (size_t i = 0; i < values.size(); ++i) body_ += (i ? "," : "") + Quote(values[i]);
    body_ += "]";
}

std::string JsonWriter::Text() const { return "{" + body_ + "}"; }
