/*
 * Linux implementations of the platform helpers: number text, locale-independent parsing, a
 * monotonic clock, glibc heap tuning and file lookup relative to the executable. ResourcePath and
 * CatalogPath share BesideOrInstalled, which tries the executable's directory first and then the
 * install prefix's share tree. Callers write paths with backslashes, which JoinPath turns into
 * slashes.
 */
#include "platform.h"

#include <locale.h>
#include <malloc.h>
#include <stdlib.h>
#include <wx/filefn.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

wxString FormatInt64(long long value) { return wxString::FromAscii(std::to_string(value).c_str()); }

wxString FormatUInt64(unsigned long long value) {
    return wxString::FromAscii(std::to_string(value).c_str());
}

double CLocaleStrtod(const std::string& text) {
    // The C locale object is made once, on the first call, and reused, so strtod_l reads a point
    // as the decimal separator even under a German LC_NUMERIC.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

uint64_t NowMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void KeepMemoryForBigNumbers() {
    // 64 << 20 is the 64 MiB kept before trimming, 16 << 20 is the size from which blocks come
    // from mmap, and 4 << 20 is the extra requested whenever the heap grows.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
}

wxString ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed read gives an empty string rather than a partial path.
    return error ? wxString() : wxString::FromUTF8(path.parent_path().string());
}

wxString JoinPath(const wxString& directory, const wxString& relative) {
    wxString path = directory + relative;
    // "/usr/bin" joined with "\Resources\x.png" becomes "/usr/bin/Resources/x.png".
    path.Replace("\\", "/");
    return path;
}

namespace {

// The file beside the executable, else in the installed prefix's `shared` directory (the prefix
// is the executable's parent directory: /usr for /usr/bin); empty when neither holds it.
wxString BesideOrInstalled(const wxString& exeDir, const wxString& shared,
                           const wxString& relative) {
    const wxString beside = JoinPath(exeDir, relative);
    if (wxFileExists(beside)) return beside;
    // For exeDir "/usr/bin" the last slash is at index 4, so the second candidate is
    // "/usr/share/numarix" plus the relative path; a directory with no slash skips this candidate.
    const size_t separator = exeDir.find_last_of('/');
    if (separator != wxString::npos) {
        const wxString installed = JoinPath(exeDir.Left(separator) + shared, relative);
        if (wxFileExists(installed)) return installed;
    }
    return wxString();
}

}  // namespace

wxString ResourcePath(const wxString& exeDir, const wxString& relative) {
    const wxString found = BesideOrInstalled(exeDir, "/share/numarix", relative);
    return found.empty() ? JoinPath(exeDir, relative) : found;
}

wxString CatalogPath(const wxString& exeDir, const wxString& language, const wxString& domain) {
    return BesideOrInstalled(exeDir, "/share",
                             "\\locale\\" + language + "\\LC_MESSAGES\\" + domain + ".mo");
}
