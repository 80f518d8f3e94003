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

size_t cFrameLog::EntrySize(size_t offset) const
{
    uint32_t size = 0;
    std::memcpy(&size, &m_bytes[offset + kHeader - sizeof(size)], sizeof(size));
    return kHeader + size;
}

void cFrameLog::EntryOffsets(std::vector<size_t>* offsets) const
{
    offsets->clear();
    for (size_t at = 0; at + kHeader <= m_bytes.size(); at += EntrySize(at))
        offsets->push_back(at);
}

bool cFrameLog::SameEntry(size_t offset, const cFrameLog& other, size_t otherOffset) const
{
    const size_t size = EntrySize(offset);
    return size == other.EntrySize(otherOffset) &&
           std::memcmp(&m_bytes[offset], &other.m_bytes[otherOffset], size) == 0;
}
