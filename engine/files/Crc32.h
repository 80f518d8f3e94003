#pragma once
// CRC-32 of saved files: polynomial 0x04C11DB7, most significant bit first, initial value 0,
// no final XOR. Stored files depend on exactly this variant.

#include <cstddef>
#include <cstdint>

uint32_t Crc32(const void* data, size_t size);
