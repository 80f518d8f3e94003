/*
 * Checks that files inside a ZIP archive can be opened through cFile with a path that runs on past
 * the archive's name. The fixture writes a small archive before each test, and single tests add
 * large, damaged or rewritten ones. They cover name lookup, reading in parts and as a whole,
 * result codes with their log lines, and the number of system calls. The last test makes sure that
 * a directory remembered from an earlier open is not used for a changed archive.
 */
#include "engine/files/BinaryFile.h"
#include "engine/files/File.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>

class ZipTest : public FileTestFixture
{
protected:
    void SetUp() override
    {
        FileTestFixture::SetUp();
        // The bytes of conf/level.bin are a 16-bit length, 4 with the low byte first, and then
        // "menu", the form ReadString takes apart below. The explicit size of 6 keeps the zero
        // byte from ending the string.
        WriteZip(Path("data.zip"), {{"texture/A.png", "picture bytes"},
                                    {"conf/level.bin", std::string("\x04\x00menu", 6)},
                                    {"big.txt", std::string(100000, 'z')}});
    }

    bool Logged(const std::string& text) const { return LogText().find(text) != std::string::npos; }
};

// Read system calls this process has made so far, as the kernel counts them.
long ReadCalls()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    // Each line is a name and a number. If the file is missing or has no such entry, extraction
    // fails, the loop ends and -1 is returned, which the caller's ASSERT_GE reports.
    for (long value = 0; io >> key >> value;)
        if (key == "syscr:")
            return value;
    return -1;
}

// minizip reads an entry's header a few bytes at a time, with a seek before each field: the
// archive is read through a block held in memory instead of a call per field.
TEST_F(ZipTest, AnArchiveOfManyMembersIsReadInFewCalls)
{
    std::vector<std::pair<std::string, std::string>> members;
    // Each member contains its own number, so the test can rebuild the name from the content and
    // prove that the right member was read.
    for (int i = 0; i < 2000; ++i)
        members.push_back({"m/" + std::to_string(i) + ".txt", std::to_string(i)});
    WriteZip(Path("many.zip"), members);
    // One member near the end of the archive and one near its start: the position must not drive
    // up the number of calls.
    for (const char* member : {"m/1999.txt", "m/7.txt"})
    {
        // Taken before Open, so that reading the archive's directory is counted as well. Reads of
        // /proc/self/io itself also fall into the difference, and the limit of 40 leaves room for
        // them.
        const long before = ReadCalls();
        ASSERT_GE(before, 0) << "no read count in /proc/self/io";
        cFile file;
        ASSERT_EQ(file.Open(Path("many.zip/") + member, "rb"), FILE_OPENED) << member;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(file.ReadAll(bytes));
        const long calls = ReadCalls() - before;
        EXPECT_EQ("m/" + std::string(bytes.begin(), bytes.end()) + ".txt", member);
        std::printf("%s: %ld read calls\n", member, calls);
        EXPECT_LT(calls, 40) << member;
    }
}

TEST_F(ZipTest, FindsMembersIgnoringCase)
{
    cFile file;
    ASSERT_EQ(file.Open(Path("data.zip/TEXTURE/a.png"), "rb"), FILE_OPENED);
    EXPECT_EQ(file.Size(), 13u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(file.ReadAll(bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "picture bytes");
    // An object that is already open refuses another Open, even for the same member; Close has to
    // come first.
    EXPECT_EQ(file.Open(Path("data.zip/texture/A.png"), "rb"), FILE_ALREADY_OPEN);
    file.Close();

    // Backslashes name the same member.
    ASSERT_EQ(file.Open(m_dir + "\\data.zip\\big.txt", "rb"), FILE_OPENED);
    std::vector<char> part(60000);
    // Read counts whole elements of 1000 bytes. The first call takes 60000 of the 100000 bytes, so
    // the second finds 40 elements and returns 40, not the 60 asked for.
    EXPECT_EQ(file.Read(part.data(), 1000, 60), 60u);
    EXPECT_EQ(file.Read(part.data(), 1000, 60), 40u);
}

TEST_F(ZipTest, ReadsABinaryFileFromAnArchive)
{
    cByteBuffer buffer;
    ASSERT_EQ(ReadBinary(&buffer, Path("data.zip/conf/level.bin"), false), DATA_OK);
    EXPECT_EQ(buffer.ReadString(), "menu");
    EXPECT_EQ(WriteBinary(&buffer, Path("data.zip/conf/level.bin"), false), DATA_CANNOT_OPEN);
}

TEST_F(ZipTest, FailuresAnswerTheirCodeAndLogLine)
{
    std::string archive = ReadFile(Path("data.zip"));
    // A ZIP archive keeps its directory at the end, so the first half has none, and the archive is
    // reported as not found although the file exists.
    WriteFile(Path("truncated.zip"), archive.substr(0, archive.size() / 2));
    WriteFile(Path("bad.zip"), "this is not a zip archive");
    // Opened for reading, a pipe would wait for a writer.
    ASSERT_EQ(mkfifo(Path("pipe.zip").c_str(), 0600), 0);

    struct Case
    {
        std::string path;
        const char* mode;
        int code;
        std::string line;
    };
    // Trouble with the archive itself gives FILE_ZIP_NOT_FOUND, and a good archive without the
    // member gives FILE_NOT_FOUND. Writing or appending is refused by mode even though the member
    // exists.
    const Case cases[] = {
        {Path("missing.zip/a.png"), "rb", FILE_ZIP_NOT_FOUND,
         "^7File^6: ^5ZIP file " + Path("missing.zip") + " not found\n"},
        {Path("truncated.zip/texture/A.png"), "rb", FILE_ZIP_NOT_FOUND,
         "ZIP file " + Path("truncated.zip") + " not found"},
        {Path("bad.zip/x"), "rb", FILE_ZIP_NOT_FOUND, "ZIP file " + Path("bad.zip") + " not found"},
        {Path("pipe.zip/x"), "rb", FILE_ZIP_NOT_FOUND, "ZIP file " + Path("pipe.zip") + " not found"},
        {Path("data.zip/texture/b.png"), "rb", FILE_NOT_FOUND,
         "^7File^6: ^5File texture/b.png not found in ZIP file\n"},
        {Path("data.zip/texture/A.png"), "wb", FILE_BAD_MODE, ""},
        {Path("data.zip/texture/A.png"), "ab", FILE_BAD_MODE, ""},
    };
    for (const Case& c : cases)
    {
        cFile file;
        EXPECT_EQ(file.Open(c.path, c.mode), c.code) << c.path;
        EXPECT_FALSE(file.IsOpen()) << c.path;
        EXPECT_TRUE(Logged(c.line)) << c.line << "\n" << LogText();
    }
}

TEST_F(ZipTest, DamagedMemberDataGivesAReadWarningNotACrash)
{
    std::string archive = ReadFile(Path("data.zip"));
    // The compressed run of 'z' lies after the first two small members; scramble it.
    const size_t at = archive.find("big.txt");
    ASSERT_NE(at, std::string::npos);
    // The first match is the name in the member's local header, since the directory comes last.
    // Starting 20 bytes further on leaves that name whole, so Open still succeeds and the damage
    // shows up during reading.
    for (size_t i = at + 20; i < at + 60 && i < archive.size(); ++i)
        archive[i] = static_cast<char>(archive[i] ^ 0x5A);
    WriteFile(Path("damaged.zip"), archive);

    cFile file;
    ASSERT_EQ(file.Open(Path("damaged.zip/big.txt"), "rb"), FILE_OPENED);
    std::vector<uint8_t> bytes;
    file.ReadAll(bytes);
    EXPECT_LT(bytes.size(), 100000u);
    EXPECT_TRUE(Logged("^7File^6: ^5Internal error in ZIP file - couldn't read file")) << LogText();
}

TEST_F(ZipTest, ClaimedSizeAboveTheLimitIsRefused)
{
    cFile file;
    ASSERT_EQ(file.Open(Path("data.zip/big.txt"), "rb"), FILE_OPENED);
    std::vector<uint8_t> bytes;
    // The member holds 100000 bytes against a limit of 1000. The refusal must leave the vector
    // empty rather than return the first 1000 bytes.
    EXPECT_FALSE(file.ReadAll(bytes, 1000));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(Logged("is larger than 1000 bytes"));
}

// The directory is read once per archive file: a rewrite is seen, even one of the same size
// within the same instant, and equal names answer with the first, as a walk of the directory does.
TEST_F(ZipTest, AnArchiveRewrittenInPlaceIsReadAfresh)
{
    // Uses a new cFile for each call, so anything remembered between two reads must be kept
    // outside the object.
    const auto read = [this](const std::string& member) {
        cFile file;
        if (file.Open(Path("data.zip/" + member), "rb") != FILE_OPENED)
            return std::string("(none)");
        std::vector<uint8_t> bytes;
        file.ReadAll(bytes);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(read("conf/level.bin").size(), 6u);

    // The names one.txt and ONE.TXT are equal when case is ignored; the first in the archive wins,
    // so the answer is 1 and not 3.
    WriteZip(Path("data.zip"), {{"one.txt", "1"}, {"two.txt", "2"}, {"ONE.TXT", "3"}});
    EXPECT_EQ(read("texture/a.png"), "(none)");
    EXPECT_EQ(read("one.txt"), "1");
    EXPECT_EQ(read("Two.txt"), "2");

    struct stat before{};
    ASSERT_EQ(stat(Path("data.zip").c_str(), &before), 0);
    // The same members in another order give an archive of equal size, and the old times are put
    // back afterwards, so size and modification time cannot reveal the rewrite. A remembered
    // directory would look for one.txt where two.txt now lies.
    WriteZip(Path("data.zip"), {{"two.txt", "2"}, {"one.txt", "1"}, {"ONE.TXT", "3"}});
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, Path("data.zip").c_str(), times, 0), 0);
    struct stat after{};
    ASSERT_EQ(stat(Path("data.zip").c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(read("one.txt"), "1");
    EXPECT_EQ(read("two.txt"), "2");
}
