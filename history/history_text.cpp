#include "history_text.h"

#include <cstdio>
#include <string>

wxString HistoryEntry(const wxString& expression, const wxString& value) {
    return expression + " = \n" + value + "\n\n";
}

wxString ResultText(const wxString& expression, const wxString& display) {
    return expression + " = \n" + display;
}

bool WriteTextFile(const wxString& path, const wxString& text) {
    if (path.empty()) return false;
    const std::string bytes = text.utf8_string();
    FILE* file = std::fopen(path.fn_str(), "w");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}
