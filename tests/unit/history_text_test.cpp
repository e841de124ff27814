/*
 * Tests the history text helpers and the file saver. The pure functions are checked directly: how
 * an entry is laid out, and how LongLinesCut inserts display line breaks while reporting their
 * positions so UncutPosition can map a shown position back onto the history. Each WriteTextFile
 * test runs in its own temporary folder from the SavedFiles fixture, covering encoding,
 * replacement, permissions and links. Each failed-save case runs in a forked child that may change
 * its own mount namespace, file-size limit and signal handling, then reports back over a pipe.
 */
#include "history_text.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavedFiles : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so afterwards the array holds the created
        // folder's name.
        char pattern[] = "/tmp/numarix-history-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // Gives the owner full rights again so the removal can enter the folder and delete what is
        // inside.
        chmod(dir.c_str(), 0700);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string dir;
};

TEST(HistoryText, EntriesAndResults) {
    // An entry is the expression, " = ", a line feed, the result and a blank line; ResultText
    // leaves out the final blank line, and an empty expression still keeps " = ".
    EXPECT_EQ(HistoryEntry("2 + 3", "5") + HistoryEntry("5 * 4", "20"),
              "2 + 3 = \n5\n\n5 * 4 = \n20\n\n");
    EXPECT_EQ(ResultText("2 + 3", "5"), "2 + 3 = \n5");
    EXPECT_EQ(HistoryEntry("", "ERROR: CANT DIVIDE BY 0"), " = \nERROR: CANT DIVIDE BY 0\n\n");
}

// Long lines are cut for showing, short ones and the entries' own line breaks stay, and every
// position of the shown text maps back onto the same character of the history.
TEST(HistoryText, LongLinesAreCutAndPositionsMapBack) {
    // longest and width are passed straight to LongLinesCut; a width of 0 leaves the text as it
    // is.
    struct Case {
        const char* text;
        size_t longest, width;
        const char* shown;
    } const cases[] = {
        {"1 + 2 = \n3\n\n", 8, 3, "1 + 2 = \n3\n\n"},  // short history: unchanged
        {"a\n512\n\n", 2, 2, "a\n51\n2\n\n"},
        {"x = \n1234567\n\ny = \n89\n\n", 5, 3, "x = \n123\n456\n7\n\ny = \n89\n\n"},
        {"123456", 5, 3, "123\n456"},  // no line feed at the end, cut evenly
        {"\n\n1234567890", 9, 4, "\n\n1234\n5678\n90"},
        {"abcdef", 5, 0, "abcdef"},  // no width yet
    };
    for (const Case& c : cases) {
        std::vector<long> breaks;
        const wxString shown = LongLinesCut(c.text, c.longest, c.width, &breaks);
        EXPECT_EQ(shown, c.shown) << c.text;
        wxString uncut = shown;
        // Erasing from the last break backwards keeps the earlier recorded indexes valid while
        // recovering the original text.
        for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
            ASSERT_EQ(uncut[*b], '\n') << c.text;
            uncut.erase(*b, 1);
        }
        EXPECT_EQ(uncut, c.text);
        // Runs up to and including the end position, since a cursor can sit after the last
        // character.
        for (long p = 0; p <= static_cast<long>(shown.length()); ++p) {
            const long at = UncutPosition(breaks, p);
            // The text before a position is the same, the added breaks left out.
            wxString before = shown.Left(p);
            for (auto b = breaks.rbegin(); b != breaks.rend(); ++b)
                if (*b < p) before.erase(*b, 1);
            EXPECT_EQ(before, wxString(c.text).Left(at)) << c.text << " at " << p;
        }
    }
}

// The expected bytes start with the text itself and use bare line feeds, so no byte-order mark and
// no carriage returns are written.
TEST_F(SavedFiles, WritesUtf8WithoutBomAndWithLineFeeds) {
    const std::string path = dir + "/h.txt";
    ASSERT_TRUE(WriteTextFile(path, wxString::FromUTF8("√4 = \n2\n\nπ = \n3.14\n\n")));
    EXPECT_EQ(ReadBytes(path),
              "\xE2\x88\x9A"
              "4 = \n2\n\n\xCF\x80 = \n3.14\n\n");
}

// Saving empty text must leave a zero-length file, not the earlier content.
TEST_F(SavedFiles, ReplacesEarlierContentAndSavesEmptyText) {
    const std::string path = dir + "/h.txt";
    ASSERT_TRUE(WriteTextFile(path, "a long earlier content\n"));
    ASSERT_TRUE(WriteTextFile(path, ""));
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(SavedFiles, UnwritablePathsChangeNothing) {
    EXPECT_FALSE(WriteTextFile(dir, "text"));  // a directory
    EXPECT_FALSE(WriteTextFile("", "text"));
    EXPECT_FALSE(WriteTextFile(dir + "/missing/h.txt", "text"));
    ASSERT_TRUE(WriteTextFile(dir + "/file", "x"));
    EXPECT_FALSE(WriteTextFile(dir + "/file/h.txt", "text"));  // a file taken for a folder
    EXPECT_EQ(ReadBytes(dir + "/file"), "x");
    // 0400 leaves the owner read-only, yet root can still write, so this part only runs for other
    // users.
    if (geteuid() != 0) {  // root writes through permissions
        const std::string kept = dir + "/kept.txt";
        ASSERT_TRUE(WriteTextFile(kept, "old"));
        chmod(kept.c_str(), 0400);
        EXPECT_FALSE(WriteTextFile(kept, "new"));
        EXPECT_EQ(ReadBytes(kept), "old");
    }
}

TEST_F(SavedFiles, ReplacingKeepsTheModeAndANewFileTakesTheUmask) {
    const std::string path = dir + "/h.txt";
    // With umask 022 a new file gets 0666 & ~022 = 0644; the old mask is put back at the end.
    const mode_t mask = umask(022);
    ASSERT_TRUE(WriteTextFile(path, "new"));
    struct stat made;
    ASSERT_EQ(stat(path.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0644u);  // not mkstemp's 0600
    // The second save replaces a file the user set to 0640, and that mode must survive.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteTextFile(path, "newer"));
    ASSERT_EQ(stat(path.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0640u);
    umask(mask);
}

// Saving through a symbolic link must write the target and leave the link a link, as lstat
// confirms.
TEST_F(SavedFiles, ALinkKeepsPointingAtTheFileItSaves) {
    const std::string file = dir + "/real.txt";
    const std::string link = dir + "/link.txt";
    ASSERT_TRUE(WriteTextFile(file, "old"));
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WriteTextFile(link, "new"));
    struct stat seen;
    ASSERT_EQ(lstat(link.c_str(), &seen), 0);
    EXPECT_TRUE(S_ISLNK(seen.st_mode));
    EXPECT_EQ(ReadBytes(file), "new");
}

// ------------------------------------------------------------ failed saves
//
// Each case builds its scene in a child process of its own, which may take a mount namespace to
// put a small or read-only file system under the folder (so the cases hold for root too, who
// writes through permission bits), tries the save there and reports back what it found.

std::set<std::string> Entries(const std::string& folder) {
    // The set includes "." and ".."; a folder that cannot be opened gives an empty set.
    std::set<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (dirent* entry = readdir(listing)) names.insert(entry->d_name);
        closedir(listing);
    }
    return names;
}

// Each name is followed by "/" so a whole listing fits on one report line; the set's ordering
// keeps before and after comparable.
std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + "/";
    return text;
}

// A file system of its own under `folder`, in a mount namespace of the calling process only.
bool MountTmpfs(const std::string& folder, const char* options) {
    // A private mount namespace needs privilege; without it, a new user namespace is tried
    // together with it.
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // Makes every mount private, recursively, so the tmpfs stays in this process's namespace
    // instead of propagating out.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options) == 0;
}

bool WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    // The stream state is checked after close, so a failed final write counts as failure.
    return static_cast<bool>(out);
}

struct Scene {
    std::string target;   // where the save goes
    std::string watched;  // the folder whose entries must stay as they were
    std::string kept;     // a file whose bytes must stay as they were ("" for none)
    std::string skipped;  // why this case cannot be set up here
};

struct FailureCase {
    const char* name;
    std::function<Scene(const std::string& dir)> setUp;
    int error;  // the reason the save gives, as errno
};

const std::string OLD_TEXT = "1 + 1 = \n2\n\n";
// 20000 bytes: more than the 4096-byte file-size limit and more than the full tmpfs can take.
const std::string NEW_TEXT(20000, '7');

const FailureCase FAILURES[] = {
    {"a folder that does not exist",
     [](const std::string& dir) {
         return Scene{dir + "/missing/h.txt", dir, "", ""};
     },
     ENOENT},
    {"a read-only folder",
     [](const std::string& dir) {
         const std::string folder = dir + "/ro";
         mkdir(folder.c_str(), 0755);
         if (!MountTmpfs(folder, "size=64k")) return Scene{"", "", "", "no mount namespace here"};
         WriteRaw(folder + "/h.txt", OLD_TEXT);
         // The old file is written before remounting read-only, so it exists but nothing new can
         // be created beside it.
         if (mount("tmpfs", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
             return Scene{"", "", "", "cannot make the file system read-only"};
         return Scene{folder + "/h.txt", folder, folder + "/h.txt", ""};
     },
     EROFS},
    {"a full disk",
     [](const std::string& dir) {
         const std::string folder = dir + "/full";
         mkdir(folder.c_str(), 0755);
         if (!MountTmpfs(folder, "size=64k")) return Scene{"", "", "", "no mount namespace here"};
         WriteRaw(folder + "/h.txt", OLD_TEXT);
         std::ofstream filler(folder + "/filler", std::ios::binary);
         const std::string block(4096, 'x');
         // Up to 64 blocks of 4096 bytes, four times the 64k size, stopping when the stream fails,
         // so the file system ends up full; each flush makes the failure show at that block.
         for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
         return Scene{folder + "/h.txt", folder, folder + "/h.txt", ""};
     },
     ENOSPC},
    {"a file-size limit",
     [](const std::string& dir) {
         const std::string path = dir + "/h.txt";
         WriteRaw(path, OLD_TEXT);
         // Ignoring SIGXFSZ makes writing past the limit fail with EFBIG instead of killing the
         // child.
         signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{4096, 4096};
         setrlimit(RLIMIT_FSIZE, &limit);
         return Scene{path, dir, path, ""};
     },
     EFBIG},
    {"a path that is a folder",
     [](const std::string& dir) {
         // The target is itself a folder, and the file inside it must keep its bytes.
         const std::string folder = dir + "/h.txt";
         mkdir(folder.c_str(), 0755);
         WriteRaw(folder + "/inside", OLD_TEXT);
         return Scene{folder, dir, folder + "/inside", ""};
     },
     EISDIR},
};

class FailedSave : public SavedFiles, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, KeepsTheOldFileLeavesNothingAndSaysWhy) {
    const FailureCase& failure = GetParam();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // Mounts, limits and signal settings changed by the scene die with the child and never reach
    // the test runner.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        const Scene scene = failure.setUp(dir);
        std::ostringstream out;
        if (!scene.skipped.empty()) {
            out << "skip\n" << scene.skipped << "\n";
        } else {
            const std::string before = Joined(Entries(scene.watched));
            wxString reason;
            const bool saved = WriteTextFile(scene.target, NEW_TEXT, &reason);
            // The report is one value per line: state, the save's result as 0 or 1, its reason,
            // the listing before and after, and whether the kept file is unchanged.
            out << "ran\n"
                << saved << "\n"
                << reason.utf8_string() << "\n"
                << before << "\n"
                << Joined(Entries(scene.watched)) << "\n"
                << (scene.kept.empty() || ReadBytes(scene.kept) == OLD_TEXT) << "\n";
        }
        const std::string text = out.str();
        const bool sent = write(channel[1], text.data(), text.size()) == ssize_t(text.size());
        // _exit skips atexit handlers and static destructors, so the child's copy of the test
        // runner does not run them; the status tells the parent whether the whole report was sent.
        _exit(sent ? 0 : 1);
    }
    // Closing the unused write end lets read see end-of-file once the child exits.
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << failure.name;

    std::istringstream in(report);
    std::string state, saved, reason, before, after, kept;
    std::getline(in, state);
    if (state == "skip") {
        std::getline(in, reason);
        GTEST_SKIP() << failure.name << ": " << reason;
    }
    std::getline(in, saved);
    std::getline(in, reason);
    std::getline(in, before);
    std::getline(in, after);
    std::getline(in, kept);
    EXPECT_EQ(saved, "0") << failure.name;
    // The reason must be the system's message text for the expected errno.
    EXPECT_EQ(reason, std::strerror(failure.error)) << failure.name;
    EXPECT_EQ(after, before) << failure.name << ": a temporary file was left";
    EXPECT_EQ(kept, "1") << failure.name << ": the old file changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave, testing::ValuesIn(FAILURES),
                         [](const testing::TestParamInfo<FailureCase>& tested) {
                             std::string name;
                             for (const char* c = tested.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
