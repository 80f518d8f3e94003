/*
 * Tests saving and loading byte buffers as whole files, with and without a leading checksum, and
 * the atomic file writer on its own. The tests work in the fixture's folder: they write or read
 * files there, then compare raw bytes, result codes, permissions or the folder's listing. The
 * expected checksummed bytes are assembled here rather than taken from the writer, so a changed
 * format on disk shows even when reading and writing still agree with each other.
 */
#include "engine/files/AtomicWrite.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/Crc32.h"
#include "engine/files/DirIterator.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>

class BinaryFileTest : public FileTestFixture
{
protected:
    // Builds the bytes a checksummed save should have: the CRC of the content in four bytes,
    // lowest byte first, then the content. For "abc" the CRC 0x2C17398C gives 8C 39 17 2C and then
    // the three letters.
    static std::string WithChecksum(const std::string& content)
    {
        const uint32_t crc = Crc32(content.data(), content.size());
        std::string bytes;
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(crc >> (8 * i)));
        return bytes + content;
    }

    static cByteBuffer BufferOf(const std::string& content)
    {
        cByteBuffer buffer;
        buffer.SetData(std::vector<uint8_t>(content.begin(), content.end()));
        return buffer;
    }

    static std::string ContentOf(const cByteBuffer& buffer)
    {
        return std::string(buffer.Data().begin(), buffer.Data().end());
    }

    // Names in the test folder other than the log: a failed save must leave no temporary behind.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        // The iterator hands out entries until it returns an empty path. A name without an
        // extension would be listed with a trailing dot.
        cDirIterator it;
        for (cFilePath p = it.First(m_dir); !p.IsEmpty(); p = it.Next())
            if (p.GetName() != "_log")
                names.push_back(p.GetName() + "." + p.GetExt());
        return names;
    }
};

TEST_F(BinaryFileTest, RoundTripsWithAndWithoutChecksum)
{
    cByteBuffer buffer;
    buffer.WriteInt(7);
    buffer.WriteString("profile");
    for (bool checksum : {false, true})
    {
        ASSERT_EQ(WriteBinary(&buffer, Path("f.dat"), checksum), DATA_OK);
        const std::string bytes = ReadFile(Path("f.dat"));
        EXPECT_EQ(bytes, checksum ? WithChecksum(ContentOf(buffer)) : ContentOf(buffer));

        cByteBuffer back;
        // This byte must be gone after the read, which replaces the content instead of appending
        // to it.
        back.WriteByte(99);
        ASSERT_EQ(ReadBinary(&back, Path("f.dat"), checksum), DATA_OK);
        EXPECT_EQ(back.Data(), buffer.Data());
        EXPECT_EQ(back.GetReadPos(), 0);
    }
    EXPECT_EQ(Listing(), std::vector<std::string>{"f.dat"});
}

TEST_F(BinaryFileTest, ChecksumOfAnEmptyBufferIsFourZeroBytes)
{
    cByteBuffer empty;
    ASSERT_EQ(WriteBinary(&empty, Path("e.dat"), true), DATA_OK);
    EXPECT_EQ(ReadFile(Path("e.dat")), std::string(4, '\0'));
}

TEST_F(BinaryFileTest, ReadAnswersItsResultCodes)
{
    WriteFile(Path("four.dat"), WithChecksum(""));
    WriteFile(Path("five.dat"), WithChecksum("x"));
    std::string changed = WithChecksum("some content");
    // Index 6 lies behind the four checksum bytes, at the third character of the content: 'm'
    // becomes 'l' while the stored CRC stays.
    changed[6] ^= 1;
    WriteFile(Path("changed.dat"), changed);
    WriteFile(Path("empty.dat"), "");

    struct Case
    {
        const char* name;
        bool checksum;
        DataResult result;
        std::string content; // what the buffer holds afterwards
    };
    // A file that is missing or too short leaves the old content in place, while a checksum
    // mismatch empties the buffer. Four bytes are too short when a checksum is expected, as no
    // content follows it, yet are ordinary content when none is.
    const Case cases[] = {
        {"four.dat", true, DATA_BAD_FORMAT, "old"},
        {"five.dat", true, DATA_OK, "x"},
        {"changed.dat", true, DATA_BAD_CHECKSUM, ""},
        {"empty.dat", false, DATA_BAD_FORMAT, "old"},
        {"missing.dat", false, DATA_CANNOT_OPEN, "old"},
        {"four.dat", false, DATA_OK, WithChecksum("")},
    };
    for (const Case& c : cases)
    {
        cByteBuffer buffer = BufferOf("old");
        // Moves the read position off 0, so that the check below proves the read has reset it.
        buffer.ReadByte();
        EXPECT_EQ(ReadBinary(&buffer, Path(c.name), c.checksum), c.result) << c.name;
        EXPECT_EQ(ContentOf(buffer), c.content) << c.name;
        if (c.result == DATA_BAD_CHECKSUM || c.result == DATA_OK)
        {
            EXPECT_EQ(buffer.GetReadPos(), 0) << c.name;
        }
    }
    EXPECT_EQ(ReadBinary(nullptr, Path("five.dat"), true), DATA_NO_TARGET);
    EXPECT_EQ(WriteBinary(nullptr, Path("five.dat"), true), DATA_NO_TARGET);
}

TEST_F(BinaryFileTest, FailedSaveLeavesTheOldFileIntact)
{
    const cByteBuffer good = BufferOf("good old profile");
    ASSERT_EQ(WriteBinary(&good, Path("p.dat"), true), DATA_OK);
    const std::string before = ReadFile(Path("p.dat"));

    // A write that fails part way, as on a full disk: the file size limit stops it.
    const cByteBuffer big = BufferOf(std::string(200000, 'n'));
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit limited = old;
    // Only the soft limit is lowered: an unprivileged process may raise it again up to the hard
    // limit, but could not restore a lowered hard limit.
    limited.rlim_cur = 4096;
    // Passing the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
    // write fails with an error instead. This save of 200,004 bytes is far over 4096.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const DataResult result = WriteBinary(&big, Path("p.dat"), true);
    // The limit holds for all files the process writes, so it is lifted before the checks run.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(result, DATA_CANNOT_OPEN);
    EXPECT_EQ(ReadFile(Path("p.dat")), before);
    EXPECT_EQ(Listing(), std::vector<std::string>{"p.dat"});
    EXPECT_NE(LogText().find("File " + Path("p.dat") + " not saved"), std::string::npos) << LogText();

    // A parent that is a regular file.
    EXPECT_EQ(WriteBinary(&good, Path("p.dat/inner.dat"), false), DATA_CANNOT_OPEN);
    EXPECT_EQ(ReadFile(Path("p.dat")), before);
}

TEST_F(BinaryFileTest, OnlyRegularFilesAreReplaced)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
    for (const char* name : {"pipe", "folder"})
        EXPECT_FALSE(WriteFileAtomic(cFilePath(Path(name)), "data").Ok()) << name;
    struct stat info;
    ASSERT_EQ(stat(Path("pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(WriteFileAtomic(cFilePath(Path("new.txt")), "data").Ok());
    EXPECT_EQ(ReadFile(Path("new.txt")), "data");
    ASSERT_EQ(stat(Path("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "private to its user";

    // A replaced file keeps its owner's permissions and loses those of everyone else.
    for (const mode_t mode : {0700, 0644, 0666})
    {
        // chmod sets the mode exactly, without the umask. 0644 and 0666 must both come out as
        // 0600, and 0700 stays as it is.
        ASSERT_EQ(chmod(Path("new.txt").c_str(), mode), 0);
        EXPECT_TRUE(WriteFileAtomic(cFilePath(Path("new.txt")), "more").Ok());
        ASSERT_EQ(stat(Path("new.txt").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, mode & 0700) << std::oct << mode;
    }
    EXPECT_EQ(ReadFile(Path("new.txt")), "more");

    // A read-only file is left alone, whoever runs the program.
    ASSERT_EQ(chmod(Path("new.txt").c_str(), 0444), 0);
    EXPECT_FALSE(WriteFileAtomic(cFilePath(Path("new.txt")), "lost").Ok());
    EXPECT_EQ(ReadFile(Path("new.txt")), "more");
}

TEST_F(BinaryFileTest, OnlyTheWritersOwnLeftoversAreRemoved)
{
    // A leftover is recognised by .tmp and exactly six letters or digits at the end of its name.
    // The names kept below have nothing after .tmp, five characters, seven, a hyphen among six, or
    // just one.
    const std::vector<std::string> leftovers = {"middle.dat.tmpvUFUwF", "info.dat.tmp0a9ZzQ"};
    // Names close to the pattern, and a folder of the pattern.
    const std::vector<std::string> kept = {"notes.tmp", "a.tmpABCDE", "a.tmpABCDEFG", "a.tmpAB-DEF", "b.tmpq"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(WriteFileAtomic(cFilePath(Path(name)), "half").Ok());
    for (const std::string& name : kept)
        ASSERT_TRUE(WriteFileAtomic(cFilePath(Path(name)), "mine").Ok());
    ASSERT_EQ(mkdir(Path("c.tmpFOLDER").c_str(), 0755), 0);

    EXPECT_EQ(RemoveAtomicWriteLeftovers(cFilePath(m_dir)), 2);
    std::vector<std::string> left = Listing();
    // Entries come sorted by byte value, so the hyphen puts a.tmpAB-DEF ahead of a.tmpABCDE.
    std::vector<std::string> expected = {"a.tmpAB-DEF", "a.tmpABCDE", "a.tmpABCDEFG", "b.tmpq", "c.tmpFOLDER", "notes.tmp"};
    EXPECT_EQ(left, expected);
}
