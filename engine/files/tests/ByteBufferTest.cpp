/*
 * Pins down the byte layout that cByteBuffer writes and how its reads behave when the data ends
 * early. Writes append at the end while reads advance a separate position, so one buffer can be
 * filled and then read back in the same order. The long string test stands on the file fixture
 * because it also looks for a warning in the log.
 */
#include "engine/files/ByteBuffer.h"
#include "engine/files/tests/FileTestFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

struct WriteCase
{
    const char* what;
    std::function<void(cByteBuffer&)> write;
    std::vector<uint8_t> expected;
};
}

TEST(ByteBufferTest, WritesLittleEndianPrimitives)
{
    const float one = 1.0f;
    // Numbers go out lowest byte first: -2 is 0xFFFFFFFE and 1.0f is 0x3F800000. A string is a
    // two-byte length in the same order, then its bytes without a terminator.
    const WriteCase cases[] = {
        {"int -2", [](cByteBuffer& b) { b.WriteInt(-2); }, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"int 0x01020304", [](cByteBuffer& b) { b.WriteInt(0x01020304); }, Bytes({4, 3, 2, 1})},
        {"float 1.0", [&](cByteBuffer& b) { b.WriteRaw4(&one); }, Bytes({0x00, 0x00, 0x80, 0x3F})},
        {"string menu", [](cByteBuffer& b) { b.WriteString("menu"); }, Bytes({4, 0, 'm', 'e', 'n', 'u'})},
        {"empty string", [](cByteBuffer& b) { b.WriteString(""); }, Bytes({0, 0})},
        {"byte", [](cByteBuffer& b) { b.WriteByte(0xAB); }, Bytes({0xAB})},
    };
    for (const WriteCase& c : cases)
    {
        cByteBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(buffer.Data(), c.expected) << c.what;
        EXPECT_EQ(buffer.GetReadPos(), 0) << c.what;
    }
}

TEST(ByteBufferTest, ReadsBackWhatWasWritten)
{
    cByteBuffer buffer;
    const float value = -3.25f;
    buffer.WriteInt(-123456);
    buffer.WriteRaw4(&value);
    buffer.WriteString("na\xC3\xAFve");
    buffer.WriteByte(7);
    EXPECT_EQ(buffer.ReadInt(), -123456);
    float back = 0.0f;
    buffer.ReadRaw4(&back);
    EXPECT_EQ(back, value);
    EXPECT_EQ(buffer.ReadString(), "na\xC3\xAFve");
    EXPECT_EQ(buffer.ReadByte(), 7);
    EXPECT_EQ(buffer.Remaining(), 0u);
    // With nothing remaining, a read gives 0 and the position stays at the end.
    EXPECT_EQ(buffer.ReadInt(), 0);
    EXPECT_EQ(buffer.GetReadPos(), static_cast<int32_t>(buffer.Length()));

    buffer.Rewind();
    EXPECT_EQ(buffer.ReadInt(), -123456);
    buffer.Clear();
    EXPECT_EQ(buffer.Length(), 0u);
    EXPECT_EQ(buffer.GetReadPos(), 0);
}

TEST(ByteBufferTest, ReadingPastTheEndYieldsZeros)
{
    cByteBuffer buffer;
    buffer.SetData(Bytes({0x34, 0x12}));
    // Only two of the four bytes exist; the missing upper two count as zero, giving 0x00001234.
    EXPECT_EQ(buffer.ReadInt(), 0x1234);
    EXPECT_EQ(buffer.GetReadPos(), 2);

    // A length field of 0x8000 or more is an empty string; the next read follows the field.
    buffer.SetData(Bytes({0x00, 0x80, 0x05}));
    EXPECT_EQ(buffer.ReadString(), "");
    EXPECT_EQ(buffer.GetReadPos(), 2);
    EXPECT_EQ(buffer.ReadByte(), 5);

    // A declared length longer than the data is completed with zero bytes.
    buffer.SetData(Bytes({10, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(buffer.Remaining(), 5u);
    const std::string text = buffer.ReadString();
    // Three bytes present and seven zeros make the declared 10. The length is passed explicitly,
    // since a string built from the literal alone would stop at its first zero byte.
    EXPECT_EQ(text, std::string("abc\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(buffer.GetReadPos(), 5);
    EXPECT_EQ(buffer.Remaining(), 0u);
}

TEST(ByteBufferTest, ChecksumCoversAllBytesWhateverTheReadPosition)
{
    cByteBuffer buffer;
    EXPECT_EQ(buffer.Crc32(), 0u);
    buffer.WriteByte('a');
    buffer.WriteByte('b');
    buffer.WriteByte('c');
    // Moves the read position to 1; the checksum must still be that of the whole "abc".
    buffer.ReadByte();
    EXPECT_EQ(buffer.Crc32(), 0x2C17398Cu);
}

class ByteBufferLongStringTest : public FileTestFixture
{
};

TEST_F(ByteBufferLongStringTest, TooLongStringIsCutAtACharacterBoundaryWithAWarning)
{
    // 32,766 ASCII bytes and then a two-byte character straddling the limit.
    const std::string text = std::string(32766, 'x') + "\xC3\xA9" + "tail";
    cByteBuffer buffer;
    buffer.WriteString(text);
    // Reading this int back shows that the length field holds the cut length. A field left at
    // 32772 would be above 0x7FFF and read as an empty string, and the int would then be taken
    // from the x's.
    buffer.WriteInt(42);
    EXPECT_EQ(buffer.ReadString(), std::string(32766, 'x'));
    EXPECT_EQ(buffer.ReadInt(), 42);
    EXPECT_NE(LogText().find("String of 32772 bytes cut to 32766 bytes"), std::string::npos) << LogText();

    cByteBuffer exact;
    exact.WriteString(std::string(cByteBuffer::kMaxStringBytes, 'y'));
    EXPECT_EQ(exact.ReadString().size(), cByteBuffer::kMaxStringBytes);
}
