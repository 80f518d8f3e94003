/*
 * Checks the order and form of the paths a folder iteration yields. The List helper runs First and
 * then Next until an empty path marks the end, which is also the immediate answer for a folder
 * that is empty or missing.
 */
#include "engine/files/DirIterator.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

class DirIteratorTest : public FileTestFixture
{
protected:
    static std::vector<std::string> List(const cFilePath& folder)
    {
        std::vector<std::string> paths;
        cDirIterator it;
        for (cFilePath p = it.First(folder); !p.IsEmpty(); p = it.Next())
            paths.push_back(p.GetFullPath());
        return paths;
    }
};

TEST_F(DirIteratorTest, ListsEntriesSortedInsideTheFolder)
{
    const std::string folder = Path("list");
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/sub").c_str(), 0755);
    for (const char* name : {"b.png", "a.lua", ".gitkeep", "{AppPath}"})
        WriteFile(folder + "/" + name, "x");

    // The order is by byte value, with the folder sub among the files: '.' comes before the
    // letters and '{' after them. The entry named {AppPath} must come back literally, not expanded
    // as a path variable.
    const std::vector<std::string> expected = {folder + "/.gitkeep", folder + "/a.lua",
                                               folder + "/b.png", folder + "/sub",
                                               folder + "/{AppPath}"};
    EXPECT_EQ(List(folder), expected);
    EXPECT_EQ(List(folder + "/"), expected);
}

TEST_F(DirIteratorTest, EmptyOrMissingFolderListsNothing)
{
    mkdir(Path("empty").c_str(), 0755);
    EXPECT_TRUE(List(Path("empty")).empty());
    EXPECT_TRUE(List(Path("missing")).empty());
    EXPECT_TRUE(List(cFilePath()).empty());

    cDirIterator it;
    EXPECT_TRUE(it.Next().IsEmpty());
}
