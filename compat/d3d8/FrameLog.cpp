#include "compat/d3d8/FrameLog.h"

#include <algorithm>
#include <cstring>

void cFrameLog::PutWord(uint32_t word)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&word);
    m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(word));
}

void cFrameLog::Put(uint32_t kind, std::initializer_list<uint32_t> words, const void* data, size_t size)
{
    PutWord(kind);
    uint32_t all[5] = {};
    std::copy_n(words.begin(), std::min<size_t>(words.size(), 5), all);
    for (uint32_t word : all)
        PutWord(word);
    PutWord(static_cast<uint32_t>(size));
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (size > 0)
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

bool cFrameLog::Next(size_t* offset, cEntry* entry) const
{
    constexpr size_t kHeader = 7 * sizeof(uint32_t);
    if (*offset + kHeader > m_bytes.size())
        return false;
    uint32_t header[7];
    std::memcpy(header, &m_bytes[*offset], kHeader);
    entry->kind = header[0];
    std::copy_n(header + 1, 5, entry->words);
    entry->size = header[6];
    entry->data = entry->size ? &m_bytes[*offset + kHeader] : nullptr;
    *offset += kHeader + entry->size;
    return true;
}
