/*
 * Packs calls one after another into a byte vector and reads them back in order. Put writes a
 * header of seven 32-bit words, the last being the data size, then the data itself; Next and
 * EntryOffsets step from header to header by that size. Equal calls give equal bytes, so SameEntry
 * compares memory.
 */
#include "compat/d3d8/FrameLog.h"

#include <algorithm>
#include <cstring>

void cFrameLog::Put(uint32_t kind, std::initializer_list<uint32_t> words, const void* data, size_t size)
{
    uint32_t header[7] = {kind};
    // Words beyond the fifth are dropped and missing ones stay zero, which keeps entries
    // comparable as bytes.
    std::copy_n(words.begin(), std::min<size_t>(words.size(), 5), header + 1);
    header[6] = static_cast<uint32_t>(size);
    const uint8_t* headerBytes = reinterpret_cast<const uint8_t*>(header);
    m_bytes.insert(m_bytes.end(), headerBytes, headerBytes + kHeader);
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (size > 0)
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

bool cFrameLog::Next(size_t* offset, cEntry* entry) const
{
    if (*offset + kHeader > m_bytes.size())
        return false;
    uint32_t header[7];
    // Data of odd length leaves the next header unaligned, so it is copied out rather than read in
    // place.
    std::memcpy(header, &m_bytes[*offset], kHeader);
    entry->kind = header[0];
    std::copy_n(header + 1, 5, entry->words);
    entry->size = header[6];
    // Points into the log's own storage, so a later Put can leave it dangling.
    entry->data = entry->size ? &m_bytes[*offset + kHeader] : nullptr;
    *offset += kHeader + entry->size;
    // The device makes its OpenGL call between two entries, which takes the log out of the
    // cache: the next header is fetched meanwhile.
    if (*offset + kHeader <= m_bytes.size())
    {
        __builtin_prefetch(&m_bytes[*offset]);
        __builtin_prefetch(&m_bytes[*offset + kHeader - 1]);
    }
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
