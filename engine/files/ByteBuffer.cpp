/*
 * Appends values to a byte vector and reads them back through a separate position. The multi-byte
 * readers are built on ReadByte, so its bounds check covers them too. No type marks are stored:
 * reads must follow the order and types of the writes. Writing leaves the read position alone,
 * while Clear and SetData reset it.
 */
#include "engine/files/ByteBuffer.h"

#include "engine/files/Crc32.h"
#include "engine/log/Log.h"

#include <cstring>

namespace
{
// Length of the longest prefix of text that fits limit bytes without splitting a UTF-8 sequence.
size_t Utf8Cut(const std::string& text, size_t limit)
{
    // text must be longer than limit, as text[cut] is the first byte left out. While that is a
    // continuation byte (10xxxxxx) the cut moves back, so a character straddling the limit is
    // dropped whole.
    size_t cut = limit;
    while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0u) == 0x80u)
        --cut;
    return cut;
}
}

void cByteBuffer::WriteInt(int32_t value)
{
    // Shifting the unsigned form gives the same bytes on any machine: 0x01020304 is stored as 04
    // 03 02 01.
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_data.push_back(static_cast<uint8_t>(bits >> shift));
}

void cByteBuffer::WriteRaw4(const void* bytes)
{
    // Copied in memory order, without the byte shifting that WriteInt does.
    const uint8_t* source = static_cast<const uint8_t*>(bytes);
    m_data.insert(m_data.end(), source, source + 4);
}

void cByteBuffer::WriteString(const std::string& text)
{
    size_t length = text.size();
    if (length > kMaxStringBytes)
    {
        // The length field cannot hold more; a wrapped length would corrupt all that follows.
        length = Utf8Cut(text, kMaxStringBytes);
        Log("cByteBuffer", "^5", "String of %i bytes cut to %i bytes", static_cast<int>(text.size()),
            static_cast<int>(length));
    }
    m_data.push_back(static_cast<uint8_t>(length));
    m_data.push_back(static_cast<uint8_t>(length >> 8));
    m_data.insert(m_data.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

void cByteBuffer::WriteByte(uint8_t value)
{
    m_data.push_back(value);
}

uint8_t cByteBuffer::ReadByte()
{
    // Past the end the position stays put, so repeated reads keep giving 0.
    if (m_readPos < 0 || static_cast<size_t>(m_readPos) >= m_data.size())
        return 0;
    return m_data[static_cast<size_t>(m_readPos++)];
}

int32_t cByteBuffer::ReadInt()
{
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<uint32_t>(ReadByte()) << shift;
    return static_cast<int32_t>(bits);
}

void cByteBuffer::ReadRaw4(void* bytes)
{
    uint8_t* target = static_cast<uint8_t*>(bytes);
    for (int i = 0; i < 4; ++i)
        target[i] = ReadByte();
}

std::string cByteBuffer::ReadString()
{
    const uint8_t low = ReadByte();
    const uint8_t high = ReadByte();
    // The length is signed: the bytes FF FF give -1 and an empty text, with only those two bytes
    // consumed.
    const int16_t length = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    std::string text;
    if (length <= 0)
        return text;
    text.reserve(static_cast<size_t>(length));
    for (int16_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>(ReadByte()));
    return text;
}

uint32_t cByteBuffer::Crc32() const
{
    return ::Crc32(m_data.data(), m_data.size());
}

void cByteBuffer::Clear()
{
    m_data.clear();
    m_readPos = 0;
}

void cByteBuffer::SetData(std::vector<uint8_t> data)
{
    m_data = std::move(data);
    m_readPos = 0;
}

size_t cByteBuffer::Remaining() const
{
    if (m_readPos < 0 || static_cast<size_t>(m_readPos) >= m_data.size())
        return 0;
    return m_data.size() - static_cast<size_t>(m_readPos);
}
