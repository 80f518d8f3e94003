/*
 * Tests how path text is split, expanded, joined and composed, mostly by tables of input and
 * expected output. A cFilePath first has a path variable at its start replaced, then is divided
 * into drive, archive, folder, name and extension, with separators in the game's own text
 * normalised to single slashes. The values of the path variables are shared state outside the path
 * objects, so the tests depend on what was set last.
 */
#include "engine/files/FilePath.h"
#include "engine/files/PathVariables.h"

#include <gtest/gtest.h>

namespace
{
const char* const kApp = "/home/u/.local/share/Morvane/tessik/Quorvel";
const char* const kStatic = "/opt/game/data";

class FilePathTest : public ::testing::Test
{
protected:
    // Some tests overwrite these variables, and the values outlive the test that set them. Setting
    // all four again keeps the tests independent of their order.
    void SetUp() override
    {
        SetPathVariable(PATHVAR_APP, kApp);
        SetPathVariable(PATHVAR_STATIC, kStatic);
        SetPathVariable(PATHVAR_EXE, "/opt/game");
        SetPathVariable(PATHVAR_USER, "/home/u");
    }
};

struct SplitCase
{
    const char* path;
    const char* drive;
    const char* zip;
    const char* dir;
    const char* name;
    const char* ext;
    const char* full;
};
}

TEST_F(FilePathTest, SplitsIntoParts)
{
    // A folder component ending in exactly .zip closes the archive part, and the last such
    // component counts: a.zip/b.zip/c.png has the archive a.zip/b.zip. As the final component,
    // data.zip is a plain file. The extension starts after the last dot, but a dot at the very end
    // stays in the name, and .gitkeep is all extension.
    const SplitCase cases[] = {
        {"c:/games/data.zip/texture/a.png", "c", "games/data.zip", "texture", "a", "png",
         "c:/games/data.zip/texture/a.png"},
        {"c:\\x\\y.txt", "c", "", "x", "y", "txt", "c:/x/y.txt"},
        {"a/b.ZIP/c.png", "", "", "a/b.ZIP", "c", "png", "a/b.ZIP/c.png"},
        {"x.zipper/a", "", "", "x.zipper", "a", "", "x.zipper/a"},
        {"data.zip/a.png", "", "data.zip", "", "a", "png", "data.zip/a.png"},
        {"a.zip/b.zip/c.png", "", "a.zip/b.zip", "", "c", "png", "a.zip/b.zip/c.png"},
        {"data.zip", "", "", "", "data", "zip", "data.zip"},
        {"archive.tar.gz", "", "", "", "archive.tar", "gz", "archive.tar.gz"},
        {"noext", "", "", "", "noext", "", "noext"},
        {".gitkeep", "", "", "", "", "gitkeep", ".gitkeep"},
        {"file.", "", "", "", "file.", "", "file."},
        {"folder/", "", "", "folder", "", "", "folder/"},
        {"dir\\sub/file.txt", "", "", "dir/sub", "file", "txt", "dir/sub/file.txt"},
        {"a//b\\\\c.txt", "", "", "a/b", "c", "txt", "a/b/c.txt"},
        {"/usr/share/x.png", "", "", "/usr/share", "x", "png", "/usr/share/x.png"},
        {"\\usr\\x.png", "", "", "/usr", "x", "png", "/usr/x.png"},
        {"/a.png", "", "", "/", "a", "png", "/a.png"},
        {"/home/u/data.zip/t/a.png", "", "/home/u/data.zip", "t", "a", "png", "/home/u/data.zip/t/a.png"},
        {"", "", "", "", "", "", ""},
    };
    for (const SplitCase& c : cases)
    {
        std::string drive, zip, dir, name, ext;
        SplitPath(c.path, drive, zip, dir, name, ext);
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(zip, c.zip) << c.path;
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;

        // The path object must agree with the free function and also give the whole path back in
        // normalised form.
        const cFilePath path(c.path);
        EXPECT_EQ(path.GetFullPath(), c.full) << c.path;
        EXPECT_EQ(path.GetZip(), c.zip) << c.path;
    }
}

TEST_F(FilePathTest, ExpandsOneExactTokenAtTheFirstBrace)
{
    const std::string app = kApp;
    const std::string stat = kStatic;
    // Only the token at the first brace is looked at: in x{Bogus}/{AppPath} that one is unknown,
    // so the valid token after it stays too. Expansion alone leaves separators as they are, as the
    // backslash before saves shows.
    const std::pair<const char*, std::string> cases[] = {
        {"{AppPath}/conf/settings.lua", app + "/conf/settings.lua"},
        {"{StaticPath}/a/{StaticPath}/b", stat + "/a/{StaticPath}/b"},
        {"{AppPath}/x/{StaticPath}", app + "/x/{StaticPath}"},
        {"{ExePath}", "/opt/game"},
        {"{UserPath}\\saves", "/home/u\\saves"},
        {"x{Bogus}/{AppPath}", "x{Bogus}/{AppPath}"},
        {"{AppPathX}", "{AppPathX}"},
        {"plain/path", "plain/path"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandPathVars(c.first), c.second) << c.first;

    const cFilePath settings("{AppPath}/conf/settings.lua");
    EXPECT_EQ(settings.GetFullPath(), app + "/conf/settings.lua");
    EXPECT_EQ(settings.GetDir(), app + "/conf");
    EXPECT_EQ(settings.GetName(), "settings");
    EXPECT_EQ(settings.GetExt(), "lua");

    const cFilePath splash("{StaticPath}/texture/splash/");
    EXPECT_EQ(splash.GetFullPath(), stat + "/texture/splash/");
    EXPECT_EQ(splash.GetName(), "");
}

TEST_F(FilePathTest, PathVariablesDropATrailingSeparator)
{
    SetPathVariable(PATHVAR_USER, "/home/v/");
    EXPECT_EQ(GetPathVariable(PATHVAR_USER), "/home/v");
    SetPathVariable(PATHVAR_USER, "/");
    // With the root as the folder, the result must not begin with two slashes.
    EXPECT_EQ(cFilePath("{UserPath}/a.txt").GetFullPath(), "/a.txt");
    EXPECT_STREQ(GetPathVariableToken(PATHVAR_STATIC), "{StaticPath}");
}

TEST_F(FilePathTest, AFolderFromTheSystemStaysByteForByte)
{
    // A backslash and a byte that is not UTF-8 are a folder's name there, not a separator.
    const std::string system = "/home/u/we\\ird\xff/.local//share";
    SetPathVariable(PATHVAR_APP, system);
    // Only the text after the token is normalised: its backslash becomes a slash, while the
    // backslash and the double slash inside the system's folder stay.
    const cFilePath index("{AppPath}\\profile/info.dat");
    EXPECT_EQ(index.GetFullPath(), system + "/profile/info.dat");
    EXPECT_EQ(index.GetName(), "info");
    const cFilePath folder("{AppPath}/profile/plr000\\");
    EXPECT_EQ(folder.Join("middle.dat").GetFullPath(), system + "/profile/plr000/middle.dat");
    // The argument of JoinChild is game text, so its backslash separates a from b. Join then takes
    // .kept as an extension, because it begins with a dot, and appends it to b.
    EXPECT_EQ(folder.JoinChild("a\\b").Join(".kept").GetFullPath(), system + "/profile/plr000/a/b.kept");
    // The game's own text keeps its "\\" as a separator.
    EXPECT_EQ(cFilePath("/d\\e//f").GetFullPath(), "/d/e/f");
    // Only a trailing slash is dropped from a variable; a backslash may belong to the folder's
    // name.
    SetPathVariable(PATHVAR_APP, "/home/v\\");
    EXPECT_EQ(GetPathVariable(PATHVAR_APP), "/home/v\\");
}

TEST_F(FilePathTest, JoinsNamesAndExtensions)
{
    struct Case
    {
        const char* base;
        const char* name;
        const char* full;
    };
    // A name beginning with a dot is appended to the file name, others go below the base with
    // exactly one separator. A token in the joined name is not expanded.
    const Case cases[] = {
        {"/d/folder/", "x.png", "/d/folder/x.png"},
        {"/d/folder", "x.png", "/d/folder/x.png"},
        {"/d/a.png", ".alpha", "/d/a.png.alpha"},
        {"/d/folder", "sub/y.lua", "/d/folder/sub/y.lua"},
        {"/d", "{AppPath}", "/d/{AppPath}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cFilePath(c.base).Join(c.name).GetFullPath(), c.full) << c.base << " + " << c.name;

    EXPECT_EQ(cFilePath("/d/a.png").Join(".alpha").GetExt(), "alpha");
    // JoinChild takes the same kind of name as an entry inside the folder, where Join would give
    // /d/folder.gitkeep.
    EXPECT_EQ(cFilePath("/d/folder").JoinChild(".gitkeep").GetFullPath(), "/d/folder/.gitkeep");
    EXPECT_EQ(cFilePath("/d/folder/").JoinChild(".gitkeep").GetFullPath(), "/d/folder/.gitkeep");
}

TEST_F(FilePathTest, CopiesAndComposes)
{
    const cFilePath source("c:/games/data.zip/texture/a.png");
    cFilePath copy;
    EXPECT_TRUE(copy.IsEmpty());
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetFullPath(), source.GetFullPath());
    EXPECT_EQ(copy.GetDrive(), "c");
    EXPECT_EQ(copy.GetDir(), "texture");

    std::string composed;
    EXPECT_EQ(MakePath(composed, "c", "", "x", "y", "z"), "c:/x/y.z");
    EXPECT_EQ(MakePath(composed, "", "", "", "", ""), "");
    // This helper appends a real backslash, not the slash used in normalised paths.
    EXPECT_EQ(AddTrailingBackslash("a"), "a\\");
}
