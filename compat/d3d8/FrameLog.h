#pragma once
// The calls of one frame as bytes: a kind, its words and at most one block of data each. Two
// logs with the same bytes make the same calls.

#include <cstddef>
#include <cstdint>
#include <vector>

class cFrameLog
{
public:
    struct cEntry
    {
        uint32_t kind = 0;
        uint32_t words[5] = {};
        const uint8_t* data = nullptr;
        size_t size = 0;
    };

    bool IsEmpty() const { return m_bytes.empty(); }
    void Clear() { m_bytes.clear(); }
    void Swap(cFrameLog& other) { m_bytes.swap(other.m_bytes); }
    bool operator==(const cFrameLog& other) const { return m_bytes == other.m_bytes; }

    void Put(uint32_t kind, std::initializer_list<uint32_t> words, const void* data = nullptr,
             size_t size = 0);
    // Reads the entry at *offset and moves the offset past it; false at the end.
    bool Next(size_t* offset, cEntry* entry) const;

private:
    void PutWord(uint32_t word);

    std::vector<uint8_t> m_bytes;
};
