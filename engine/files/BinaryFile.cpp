/*
 * Moves whole byte buffers to and from disk, optionally with the CRC-32 stored low byte first in
 * front of the content. Reading strips and checks that prefix; writing joins prefix and content
 * into one block, so that a single atomic save covers both. Reader and writer must be given the
 * same checksum flag, since nothing in the file records it.
 */
#include "engine/files/BinaryFile.h"

#include "engine/files/AtomicWrite.h"
#include "engine/files/File.h"

namespace
{
constexpr size_t kChecksumBytes = 4;
}

DataResult ReadBinary(cByteBuffer* buffer, const cFilePath& path, bool withChecksum)
{
    if (!buffer)
        return DATA_NO_TARGET;
    cFile file;
    if (file.Open(path, "rb") != FILE_OPENED)
        return DATA_CANNOT_OPEN;
    std::vector<uint8_t> data;
    if (!file.ReadAll(data))
        return DATA_BAD_FORMAT;
    file.Close();
    const size_t header = withChecksum ? kChecksumBytes : 0;
    // At least one content byte must follow the prefix: with a checksum 4 bytes are refused, 5
    // pass.
    if (data.size() <= header)
        return DATA_BAD_FORMAT;

    uint32_t stored = 0;
    for (size_t i = 0; i < header; ++i)
        stored |= static_cast<uint32_t>(data[i]) << (8 * i);
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(header));
    buffer->SetData(std::move(data));
    // The sum covers the content alone, so it is compared only after the prefix is erased.
    if (withChecksum && buffer->Crc32() != stored)
    {
        buffer->Clear();
        return DATA_BAD_CHECKSUM;
    }
    return DATA_OK;
}

DataResult WriteBinary(const cByteBuffer* buffer, const cFilePath& path, bool withChecksum)
{
    if (!buffer)
        return DATA_NO_TARGET;
    return SaveBinary(*buffer, path, withChecksum).Ok() ? DATA_OK : DATA_CANNOT_OPEN;
}

cSaveResult SaveBinary(const cByteBuffer& buffer, const cFilePath& path, bool withChecksum)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(buffer.Length() + kChecksumBytes);
    if (withChecksum)
    {
        const uint32_t crc = buffer.Crc32();
        for (size_t i = 0; i < kChecksumBytes; ++i)
            bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    }
    bytes.insert(bytes.end(), buffer.Data().begin(), buffer.Data().end());
    return WriteFileAtomic(path, bytes.data(), bytes.size());
}
