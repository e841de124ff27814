// Where the program finds its pictures and icons: beside the executable (build tree, unpacked
// folder) or in ../share/numarix (installed with cmake --install or the package).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform.h"

namespace {

namespace fs = std::filesystem;

const char ICON[] = "\\Resources\\icons\\numarix.ico";

// A throw-away prefix: bin/ for the executable, share/numarix/ for an installed Resources folder.
class ResourcePathTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/numarix-prefix-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        prefix_ = pattern;
        fs::create_directories(prefix_ / "bin");
    }
    void TearDown() override { fs::remove_all(prefix_); }

    // Places the icon under the given directory of the prefix and returns its path.
    std::string PutIcon(const std::string& dir) {
        const fs::path file = prefix_ / dir / "Resources" / "icons" / "numarix.ico";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "icon";
        return file.string();
    }
    wxString Bin() const { return wxString::FromUTF8(fs::path(prefix_ / "bin").string()); }
    std::string Found() const { return ResourcePath(Bin(), ICON).utf8_string(); }

    fs::path prefix_;
};

TEST_F(ResourcePathTest, BuildTreeLayoutBesideTheExecutable) {
    const std::string beside = PutIcon("bin");
    EXPECT_EQ(Found(), beside);
}

TEST_F(ResourcePathTest, InstalledLayoutInShareNumarix) {
    const std::string installed = PutIcon("share/numarix");
    EXPECT_EQ(Found(), installed);
    EXPECT_TRUE(fs::exists(Found()));
}

// A copy beside the executable (a developer's unpacked build) overrides the installed one.
TEST_F(ResourcePathTest, BesideTheExecutableComesFirst) {
    PutIcon("share/numarix");
    const std::string beside = PutIcon("bin");  // placed before the lookup, whatever the compiler
    EXPECT_EQ(Found(), beside);
}

// Nothing anywhere: the path beside the executable, which the caller then fails to load.
TEST_F(ResourcePathTest, MissingEverywhereGivesThePathBesideTheExecutable) {
    EXPECT_EQ(Found(), (prefix_ / "bin/Resources/icons/numarix.ico").string());
    EXPECT_EQ(ResourcePath("", ICON), "/Resources/icons/numarix.ico");
}

}  // namespace
