/*
 * Checks the file queries, folder creation and recursive removal of the engine against real
 * entries on disk. Each test lays out files, folders and links inside its temporary folder, calls
 * the function under test, and looks at the disk again to see what was made, removed or spared.
 * Where permission bits are expected to refuse a call, the test holds a cWithoutFileRights object
 * around it.
 */
#include "engine/files/FileSystem.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/FileTestFixture.h"
#include "engine/files/tests/WithoutFileRights.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

class FileSystemTest : public FileTestFixture
{
protected:
    // Answers 0 when stat fails, so a missing path also passes a check that certain bits are
    // clear. Check that the path exists first, as the folder test does.
    static mode_t Mode(const std::string& path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0 ? info.st_mode : 0;
    }
};

TEST_F(FileSystemTest, TellsFilesFromFolders)
{
    WriteFile(Path("a.txt"), "x");
    EXPECT_TRUE(FileExists(Path("a.txt")));
    EXPECT_FALSE(IsDirectory(Path("a.txt")));
    EXPECT_TRUE(FileExists(m_dir));
    EXPECT_TRUE(IsDirectory(m_dir));
    EXPECT_FALSE(FileExists(Path("missing")));
    EXPECT_FALSE(IsDirectory(Path("missing")));
    EXPECT_FALSE(FileExists(cFilePath()));
    EXPECT_TRUE(GrantEveryoneAccess(Path("a.txt")));
}

TEST_F(FileSystemTest, CreatesFolderTrees)
{
    SetPathVariable(PATHVAR_APP, m_dir + "/app");
    // One call has to make three levels: app is missing too, and the backslash counts as a
    // separator just like the slash.
    EXPECT_TRUE(CreateFolder("{AppPath}\\profile/plr001"));
    EXPECT_TRUE(IsDirectory(Path("app/profile/plr001")));
    // 0022 is the write bit of group and others; a new folder may carry neither.
    EXPECT_EQ(Mode(Path("app/profile/plr001")) & 0022, 0u);
    EXPECT_FALSE(CreateFolder(Path("app/profile/plr001")));
    EXPECT_FALSE(CreateFolder(""));
    EXPECT_FALSE(CreateFolder("//"));
    // The cause comes back as a value, whatever ran since.
    WriteFile(Path("a.txt"), "x");
    const struct
    {
        std::string path;
        int cause;
    } refusals[] = {{Path("app/profile/plr001"), EEXIST}, {Path("a.txt/inside"), ENOTDIR}, {"", EINVAL}};
    for (const auto& refusal : refusals)
    {
        // Both values start at 0 in each round, so neither an earlier cause nor an old errno can
        // pass for the answer of this call.
        int cause = 0;
        errno = 0;
        EXPECT_FALSE(CreateFolder(refusal.path, cause)) << refusal.path;
        EXPECT_EQ(cause, refusal.cause) << refusal.path;
    }

    // In a data home the user may not write, nothing of the app folder can be made: that is
    // the cause of every folder below it, not their absence.
    ASSERT_EQ(mkdir(Path("read-only").c_str(), 0555), 0);
    SetPathVariable(PATHVAR_APP, Path("read-only/Vendor/app"));
    int cause = 0;
    {
        // 0555 denies writing even to the owner, but root is not held back by mode bits, so the
        // refusal needs this guard.
        cWithoutFileRights asAUser;
        EXPECT_FALSE(CreateFolder("{AppPath}/profile/plr000", cause));
    }
    EXPECT_EQ(cause, EACCES);
}

TEST_F(FileSystemTest, RemovesTreesWithoutFollowingLinks)
{
    mkdir(Path("keep").c_str(), 0755);
    WriteFile(Path("keep/precious.txt"), "x");
    mkdir(Path("tree").c_str(), 0755);
    mkdir(Path("tree/sub").c_str(), 0755);
    mkdir(Path("tree/sub/deeper").c_str(), 0755);
    WriteFile(Path("tree/.hidden"), "x");
    WriteFile(Path("tree/sub/deeper/f.dat"), "x");
    // The link has to go as an entry of the tree. Following it would delete precious.txt.
    ASSERT_EQ(symlink(Path("keep").c_str(), Path("tree/link").c_str()), 0);

    EXPECT_TRUE(RemoveFolder(Path("tree")));
    EXPECT_FALSE(FileExists(Path("tree")));
    EXPECT_TRUE(FileExists(Path("keep/precious.txt")));

    mkdir(Path("empty").c_str(), 0755);
    EXPECT_TRUE(RemoveFolder(Path("empty/")));
    EXPECT_FALSE(RemoveFolder(Path("missing")));
    ASSERT_EQ(symlink(Path("keep").c_str(), Path("alias").c_str()), 0);
    // A link given as the path itself is refused, unlike a link met inside a tree, which is
    // removed.
    EXPECT_FALSE(RemoveFolder(Path("alias")));
    EXPECT_TRUE(FileExists(Path("keep/precious.txt")));
}

// A backslash separates folders in our paths; the removal names each entry as the system does.
TEST_F(FileSystemTest, AnEntryNamedWithBackslashesIsRemovedItselfNeverWhatItWouldName)
{
    mkdir(Path("tree").c_str(), 0755);
    WriteFile(Path("victim.txt"), "x");
    // On disk this is a single file inside tree. Read with backslashes as separators, its name
    // would lead to tree/../victim.txt, the file beside the tree.
    WriteFile(Path("tree/..\\victim.txt"), "x");
    WriteFile(Path("tree/a\\b"), "x");
    EXPECT_TRUE(RemoveFolder(Path("tree")));
    EXPECT_FALSE(FileExists(Path("tree")));
    EXPECT_TRUE(FileExists(Path("victim.txt")));
}

TEST_F(FileSystemTest, StopsAtAnEntryThatCannotBeRemoved)
{
    mkdir(Path("tree").c_str(), 0755);
    mkdir(Path("tree/locked").c_str(), 0755);
    WriteFile(Path("tree/locked/f.dat"), "x");
    // Deleting f.dat takes write permission on its folder, not on the file. The mode is changed
    // last because the file could not be created afterwards.
    chmod(Path("tree/locked").c_str(), 0555);

    cWithoutFileRights asAUser;
    EXPECT_FALSE(RemoveFolder(Path("tree")));
    EXPECT_TRUE(FileExists(Path("tree/locked/f.dat")));
}
