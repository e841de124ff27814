// A small JSON object writer for the replay tool's one-line reports.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class JsonWriter {
  public:
    void String(const char* key, const wxString& value);
    void Number(const char* key, long long value);
    void IntArray(const char* key, const std::vector<int>& values);
    void StringArray(const char* key, const std::vector<wxString>& values);
    // The whole object, keys in the order written, as UTF-8.
    std::string Text() const;

    static std::string Quote(const wxString& value);

  private:
    void Key(const char* key);
    std::string body_;
};
