#pragma once
// The container of every binary file: little-endian ints, raw 4-byte floats, strings with a
// 16-bit length. Writes append at the end; reads past the end yield zero bytes, never fail.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cByteBuffer
{
public:
    // The longest string the 16-bit length field can hold; longer ones are cut when written.
    static constexpr size_t kMaxStringBytes = 32767;

    void WriteInt(int32_t value);
    void WriteRaw4(const void* bytes);
    void WriteString(const std::string& text);
    void WriteByte(uint8_t value);

    int32_t ReadInt();
    void ReadRaw4(void* bytes);
    std::string ReadString();
    uint8_t ReadByte();

    // Checksum of all bytes, independent of the read position.
    uint32_t Crc32() const;

    void Rewind() { m_readPos = 0; }
    void Clear();

    // Replaces the content; the read position goes back to 0.
    void SetData(std::vector<uint8_t> data);
    const std::vector<uint8_t>& Data() const { return m_data; }
    size_t Length() const { return m_data.size(); }
    int32_t GetReadPos() const { return m_readPos; }
    // Bytes left to read: readers bound their loops and counts by it.
    size_t Remaining() const;

private:
    std::vector<uint8_t> m_data;
    int32_t m_readPos = 0;
};
