// The tests' shared temporary folder (the lowest test executable checks it for all): it goes
// with all it holds, closed folders too, and never reaches through a link to what lies outside.
#include "cmake/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;

TEST(TempFolder, GoesWithAllItHoldsAndLeavesWhatItsLinksNameAlone)
{
    const cTempFolder outside("temp-folder-outside");
    std::ofstream(outside.Path() + "/kept") << "outside";
    ASSERT_EQ(chmod(outside.Path().c_str(), 0500), 0);
    std::string made;
    {
        const cTempFolder folder("temp-folder");
        made = folder.Path();
        EXPECT_EQ(made.rfind("/tmp/temp-folder-", 0), 0u) << made;
        ASSERT_TRUE(fs::is_directory(made));
        fs::create_directories(made + "/a/b");
        std::ofstream(made + "/a/b/file") << "inside";
        fs::create_directory(made + "/closed");
        std::ofstream(made + "/closed/file") << "inside";
        ASSERT_EQ(chmod((made + "/closed").c_str(), 0), 0);
        fs::create_directory_symlink(outside.Path(), made + "/a/to-folder");
        fs::create_symlink(outside.Path() + "/kept", made + "/to-file");
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(made)));
    EXPECT_TRUE(fs::is_regular_file(outside.Path() + "/kept"));
    struct stat info{};
    ASSERT_EQ(stat(outside.Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0500u) << "a link's target keeps its mode";
}
}  // namespace
