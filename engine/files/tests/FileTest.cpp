/*
 * Exercises cFile on real files: reading by items, the size, the codes that Open answers, and
 * writing. Each test prepares a file, opens it and checks the code before it relies on the object,
 * then compares counts and bytes. Results that also reach the log are looked up in the text the
 * fixture captured.
 */
#include "engine/files/File.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

class FileTest : public FileTestFixture
{
};

TEST_F(FileTest, ReadsSizeAndContentOfADiskFile)
{
    WriteFile(Path("a.txt"), "hello world");
    cFile file;
    ASSERT_EQ(file.Open(Path("a.txt"), "rb"), FILE_OPENED);
    EXPECT_EQ(file.Size(), 11u);
    char items[16] = {};
    // The item size comes before the count, and the answer counts items: two items of two bytes
    // give 2 and fill four bytes.
    EXPECT_EQ(file.Read(items, 2, 2), 2u);
    EXPECT_EQ(std::string(items, 4), "hell");
    EXPECT_EQ(file.Size(), 11u); // the position stays where it was
    EXPECT_EQ(file.Read(items, 4, 2), 1u); // seven bytes left: one whole item
    EXPECT_EQ(file.Read(items, 0, 3), 0u);
    file.Close();
    // A second Close must do no harm, and a closed file answers 0 for its size and for reads.
    file.Close();
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_EQ(file.Read(items, 1, 1), 0u);
}

TEST_F(FileTest, AnswersItsOpenCodes)
{
    WriteFile(Path("a.txt"), "x");
    mkdir(Path("folder").c_str(), 0755);
    struct Case
    {
        std::string path;
        const char* mode;
        int code;
    };
    // Each failing row has one reason: the bad paths come with a valid mode, the bad modes with a
    // file that exists. A folder answers the same code as a missing file.
    const Case cases[] = {
        {"", "rb", FILE_NOT_FOUND},
        {Path("missing.txt"), "rb", FILE_NOT_FOUND},
        {Path("folder"), "rb", FILE_NOT_FOUND},
        {Path("a.txt"), "xb", FILE_BAD_MODE},
        {Path("a.txt"), "", FILE_BAD_MODE},
        {Path("a.txt"), "ab", FILE_OPENED},
    };
    for (const Case& c : cases)
    {
        cFile file;
        EXPECT_EQ(file.Open(c.path, c.mode), c.code) << c.path << " " << c.mode;
        EXPECT_EQ(file.IsOpen(), c.code == FILE_OPENED) << c.path;
    }
    EXPECT_NE(LogText().find("^7File^6: ^5File " + Path("missing.txt") + " not found on disk"),
              std::string::npos)
        << LogText();
}

TEST_F(FileTest, SecondOpenIsRefusedAndTheFirstStaysOpen)
{
    WriteFile(Path("a.txt"), "abc");
    WriteFile(Path("b.txt"), "defgh");
    cFile file;
    ASSERT_EQ(file.Open(Path("a.txt"), "rb"), FILE_OPENED);
    EXPECT_EQ(file.Open(Path("b.txt"), "rb"), FILE_ALREADY_OPEN);
    EXPECT_EQ(file.Size(), 3u);
}

TEST_F(FileTest, WritesAndReadsAll)
{
    {
        // The scope ends the cFile, without a call to Close, before the content is read back.
        cFile file;
        ASSERT_EQ(file.Open(Path("w.bin"), "wb"), FILE_OPENED);
        EXPECT_EQ(file.Write("abcdef", 3, 2), 2u);
    }
    EXPECT_EQ(ReadFile(Path("w.bin")), "abcdef");
    struct stat info;
    ASSERT_EQ(stat(Path("w.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0002, 0u); // never world-writable

    cFile file;
    ASSERT_EQ(file.Open(Path("w.bin"), "rb"), FILE_OPENED);
    std::vector<uint8_t> all;
    EXPECT_TRUE(file.ReadAll(all));
    EXPECT_EQ(std::string(all.begin(), all.end()), "abcdef");

    cFile small;
    ASSERT_EQ(small.Open(Path("w.bin"), "rb"), FILE_OPENED);
    // The second argument is the largest size accepted. Six bytes exceed 5, and the vector, still
    // holding the result of the read above, must come back empty.
    EXPECT_FALSE(small.ReadAll(all, 5));
    EXPECT_TRUE(all.empty());
    EXPECT_NE(LogText().find("File " + Path("w.bin") + " is larger than 5 bytes"), std::string::npos);
}
