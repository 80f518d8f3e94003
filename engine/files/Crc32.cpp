/*
 * Computes the checksum a byte at a time through a table of 256 entries, built on the first call
 * and kept for later ones.
 */
#include "engine/files/Crc32.h"

#include <array>

namespace
{
constexpr uint32_t kPolynomial = 0x04C11DB7u;

std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t value = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ kPolynomial : value << 1;
        table[i] = value;
    }
    return table;
}
}

uint32_t Crc32(const void* data, size_t size)
{
    static const std::array<uint32_t, 256> table = MakeTable();
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    uint32_t crc = 0;
    // The register's top byte, mixed with the input byte, picks the entry; empty input gives 0.
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xFFu];
    return crc;
}
