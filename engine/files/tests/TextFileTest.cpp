/*
 * Checks reading and writing of whole text files. ReadText has to remove a byte order mark, turn
 * UTF-16LE into UTF-8 and stop at the first NUL, and it leaves the caller's string alone when it
 * fails. WriteText has to replace a file completely or report that it cannot open the target.
 */
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/files/tests/FileTestFixture.h"

namespace
{

class TextFileTest : public FileTestFixture
{
};


TEST_F(TextFileTest, MarksAreHandledAndTextEndsAtTheFirstNul)
{
    // Strings with a NUL inside are given an explicit length, since a literal alone would end
    // there. In the UTF-16LE case the units D83D DE00 are a surrogate pair for U+1F600, which
    // becomes the four bytes F0 9F 98 80.
    const struct
    {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain", "print('x')", "print('x')"},
        {"one byte", "a", "a"},
        {"two bytes", "ab", "ab"},
        {"UTF-8 mark", "\xEF\xBB\xBFx=1", "x=1"},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", ""},
        {"partial UTF-8 mark", "\xEF\xBBz", "\xEF\xBBz"},
        {"UTF-16LE mark", std::string("\xFF\xFEh\0\xE9\0\x3D\xD8\x00\xDE", 10),
         "h\xC3\xA9\xF0\x9F\x98\x80"},
        {"UTF-16LE odd last byte", std::string("\xFF\xFEh\0i", 5), "h"},
        {"UTF-16LE mark alone", "\xFF\xFE", ""},
        {"NUL inside", std::string("ab\0cd", 5), "ab"},
        {"NUL inside UTF-16LE", std::string("\xFF\xFEh\0\0\0i\0", 8), "h"},
        {"NUL after UTF-8 mark", std::string("\xEF\xBB\xBF" "a\0b", 6), "a"},
    };
    for (const auto& c : cases)
    {
        WriteFile(Path("t.txt"), c.bytes);
        std::string text = "old";
        EXPECT_EQ(ReadText(&text, cFilePath(Path("t.txt"))), DATA_OK) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(TextFileTest, FailuresLeaveTheTextUnchanged)
{
    std::string text = "old";
    WriteFile(Path("empty.txt"), "");
    // An empty file is an error, unlike a file holding just a mark, which reads as empty text with
    // DATA_OK.
    EXPECT_EQ(ReadText(&text, cFilePath(Path("empty.txt"))), DATA_BAD_FORMAT);
    EXPECT_EQ(ReadText(&text, cFilePath(Path("none.txt"))), DATA_CANNOT_OPEN);
    EXPECT_EQ(ReadText(nullptr, cFilePath(Path("empty.txt"))), DATA_NO_TARGET);
    EXPECT_EQ(text, "old");
}

TEST_F(TextFileTest, WriteTextReplacesTheWholeFile)
{
    const cFilePath path(Path("settings.lua"));
    // The first text is the longer one, so a write that did not shorten the file would leave its
    // tail behind.
    ASSERT_EQ(WriteText("a much longer first version\n", path), DATA_OK);
    ASSERT_EQ(WriteText("runWindowed=true\n", path), DATA_OK);
    EXPECT_EQ(ReadFile(path.GetFullPath()), "runWindowed=true\n");
    std::string text;
    ASSERT_EQ(ReadText(&text, path), DATA_OK);
    EXPECT_EQ(text, "runWindowed=true\n");
}

TEST_F(TextFileTest, WriteTextReportsFailureAndKeepsTheOldFile)
{
    WriteFile(Path("keep.txt"), "old");
    WriteZip(Path("data.zip"), {{"keep.txt", "zipped"}});
    EXPECT_EQ(WriteText("x", cFilePath(Path("no/such/folder/t.txt"))), DATA_CANNOT_OPEN);
    EXPECT_EQ(WriteText("x", cFilePath(Path("data.zip/keep.txt"))), DATA_CANNOT_OPEN);
    // A folder in the way of the target: nothing is written over it.
    ASSERT_EQ(std::system(("mkdir '" + Path("dir.txt") + "'").c_str()), 0);
    EXPECT_EQ(WriteText("x", cFilePath(Path("dir.txt"))), DATA_CANNOT_OPEN);
    // The archive member refused above has the same name as this loose file, which must not have
    // been written in its place.
    EXPECT_EQ(ReadFile(Path("keep.txt")), "old");
}

} // namespace
