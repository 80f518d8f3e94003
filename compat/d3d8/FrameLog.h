#pragma once
// The calls of one frame as bytes: a kind, its words and at most one block of data each. Two
// logs with the same bytes make the same calls.

#include <cstddef>
#include <cstdint>
#include <vector>

// The device calls a frame log holds.
enum eLoggedCall : uint32_t
{
    LOGGED_CLEAR = 1,      // words: count, flags, colour, z bits, stencil; data: the rectangles
    LOGGED_TRANSFORM,      // words: the transform state; data: the matrix
    LOGGED_VIEWPORT,       // data: the viewport
    LOGGED_MATERIAL,       // data: the material
    LOGGED_RENDER_STATE,   // words: state, value
    LOGGED_TEXTURE,        // words: stage, the texture's stamp (low, high); data: the pointer
    LOGGED_STAGE_STATE,    // words: stage, type, value
    LOGGED_VERTEX_SHADER,  // words: the vertex format
    LOGGED_DRAW,           // words: primitive type, primitive count, stride; data: the vertices
};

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
    // Where each entry starts, in order.
    void EntryOffsets(std::vector<size_t>* offsets) const;
    // Whether the entry at offset holds the same call as the other log's entry at otherOffset.
    bool SameEntry(size_t offset, const cFrameLog& other, size_t otherOffset) const;

private:
    static constexpr size_t kHeader = 7 * sizeof(uint32_t);

    size_t EntrySize(size_t offset) const;

    std::vector<uint8_t> m_bytes;
};
