#include "engine/files/Crc32.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CrcTest, KnownVectors)
{
    struct Case
    {
        const char* text;
        uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"abc", 0x2C17398Cu},
        {"123456789", 0x89A1897Fu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Crc32(c.text, std::strlen(c.text)), c.crc) << c.text;
}

TEST(CrcTest, SingleByteIsTheTableEntry)
{
    // With initial value 0 the checksum of one byte b is table entry b; entry 1 is the polynomial.
    const uint8_t one = 1;
    EXPECT_EQ(Crc32(&one, 1), 0x04C11DB7u);
}
