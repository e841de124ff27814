#include "history_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavedFiles : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/numarix-history-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        chmod(dir.c_str(), 0700);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string dir;
};

TEST(HistoryText, EntriesAndResults) {
    EXPECT_EQ(HistoryEntry("2 + 3", "5") + HistoryEntry("5 * 4", "20"),
              "2 + 3 = \n5\n\n5 * 4 = \n20\n\n");
    EXPECT_EQ(ResultText("2 + 3", "5"), "2 + 3 = \n5");
    EXPECT_EQ(HistoryEntry("", "ERROR: CANT DIVIDE BY 0"), " = \nERROR: CANT DIVIDE BY 0\n\n");
}

TEST_F(SavedFiles, WritesUtf8WithoutBomAndWithLineFeeds) {
    const std::string path = dir + "/h.txt";
    ASSERT_TRUE(WriteTextFile(path, wxString::FromUTF8("√4 = \n2\n\nπ = \n3.14\n\n")));
    EXPECT_EQ(ReadBytes(path),
              "\xE2\x88\x9A"
              "4 = \n2\n\n\xCF\x80 = \n3.14\n\n");
}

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
    if (geteuid() != 0) {  // root writes through permissions
        const std::string kept = dir + "/kept.txt";
        ASSERT_TRUE(WriteTextFile(kept, "old"));
        chmod(kept.c_str(), 0400);
        EXPECT_FALSE(WriteTextFile(kept, "new"));
        EXPECT_EQ(ReadBytes(kept), "old");
    }
}

}  // namespace
