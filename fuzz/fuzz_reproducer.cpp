/*
 * Turns event tokens into a numarix-replay command line for bash, quoting a token only where bash
 * would otherwise change it.
 */
#include "fuzz_reproducer.h"

#include <cctype>
#include <cstdio>

namespace fuzz {

std::string ShellWord(const std::string& token) {
    // A leading '#' would start a comment and a leading '~' would expand to a home directory.
    // Bytes from 0x80 up pass bare, so UTF-8 text stays as written.
    bool bare = !token.empty() && token[0] != '#' && token[0] != '~';
    for (unsigned char c : token)
        if (!(c >= 0x80 || std::isalnum(c) ||
              std::string("_:.,+-=/%@").find(static_cast<char>(c)) != std::string::npos))
            bare = false;
    if (bare) return token;
    std::string out = "$'";
    for (unsigned char c : token) {
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            // Always two hex digits, so a hex digit that follows is not read into the escape.
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string ReplayLine(const char* calculator, const std::vector<std::string>& tokens) {
    std::string line = std::string("numarix-replay ") + calculator;
    for (const std::string& token : tokens) line += " " + ShellWord(token);
    return line;
}

}  // namespace fuzz
