#include "compat/d3d8/FrameLog.h"

#include <algorithm>
#include <cstring>

void cFrameLog::PutWord(uint32_t word)
{
    const size_t at = m_bytes.size();
    m_bytes.resize(at + sizeof(word));
    std::memcpy(&m_bytes[at], &word, sizeof(word));
}

void cFrameLog::Put(uint32_t kind, std::initializer_list<uint32_t> words, const void* data, size_t size)
{
    PutWord(kind);
    uint32_t all[5] = {};
    std::copy_n(words.begin(), std::min<size_t>(words.size(), 5), all);
    for (uint32_t word : all)
        PutWord(word);
    PutWord(static_cast<uint32_t>(size));
    if (size == 0)
        return;
    const size_t at = m_bytes.size();
    m_bytes.resize(at + size);
    std::memcpy(&m_bytes[at], data, size);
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
