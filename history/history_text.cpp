#include "history_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

wxString HistoryEntry(const wxString& expression, const wxString& value) {
    return expression + " = \n" + value + "\n\n";
}

wxString ResultText(const wxString& expression, const wxString& display) {
    return expression + " = \n" + display;
}

wxString LongLinesCut(const wxString& text, size_t longest, size_t width,
                      std::vector<long>* breaks) {
    breaks->clear();
    if (width == 0 || text.length() <= longest) return text;
    wxString shown;
    shown.reserve(text.length() + text.length() / width);
    size_t start = 0;
    while (start <= text.length()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos) end = text.length();
        const size_t length = end - start;
        if (length > longest) {
            for (size_t piece = 0; piece < length; piece += width) {
                if (piece > 0) {
                    breaks->push_back(static_cast<long>(shown.length()));
                    shown += '\n';
                }
                shown += text.Mid(start + piece, std::min(width, length - piece));
            }
        } else {
            shown += text.Mid(start, length);
        }
        if (end < text.length()) shown += '\n';
        start = end + 1;
    }
    return shown;
}

long UncutPosition(const std::vector<long>& breaks, long position) {
    // Each added break before the position is one character fewer in the text.
    const auto before = std::lower_bound(breaks.begin(), breaks.end(), position);
    return position - static_cast<long>(before - breaks.begin());
}

namespace {

// The file a save replaces: the target of a link, as writing through the link did.
std::string SaveTarget(const std::string& path) {
    struct stat link;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;  // a dangling link: the rename below replaces the link itself
    std::string target = resolved;
    std::free(resolved);
    return target;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a file of a name no other file has, beside `path`. Created with 0666, so the kernel
// applies the umask as for any new file (mkstemp would make it 0600).
int OpenTemporary(const std::string& path, std::string& temporary) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const char* const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string folder = FolderOf(path);
    if (folder != "/") folder += '/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "." + NameOf(path) + ".";
        for (int i = 0; i < 8; ++i) temporary += digits[random() % 36];
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself last. A file system that cannot sync folders says EINVAL; the file's
// own content is on disk by then.
bool SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    errno = error;
    return synced;
}

bool Fail(wxString* reason, int error) {
    if (reason) *reason = wxString(std::strerror(error));
    return false;
}

}  // namespace

bool WriteTextFile(const wxString& path, const wxString& text, wxString* reason) {
    if (path.empty()) return Fail(reason, ENOENT);
    const std::string target = SaveTarget(std::string(path.fn_str()));
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return Fail(reason, EISDIR);
    if (replacing && !S_ISREG(old.st_mode)) return Fail(reason, EINVAL);

    std::string temporary;
    const int fd = OpenTemporary(target, temporary);
    if (fd < 0) return Fail(reason, errno);
    const std::string bytes = text.utf8_string();
    bool written = WriteAll(fd, bytes);
    if (written && replacing) {
        written = fchmod(fd, old.st_mode & 07777) == 0;
        // Root replacing someone else's file gives it back to them; anyone else cannot, and
        // keeps the new file as their own.
        if (written && (old.st_uid != geteuid() || old.st_gid != getegid()) &&
            fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
            written = false;
    }
    if (written) written = fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        return Fail(reason, error);
    }
    if (!SyncFolder(FolderOf(target))) return Fail(reason, errno);
    return true;
}
