#pragma once
// Decoded pixels in memory: a pixel format, a size and one buffer per mip level.

#include "engine/files/PixelFormat.h"

#include <cstdint>
#include <memory>
#include <vector>

class cImage
{
public:
    // Format id 0, 1 x 1, one level of 0 bytes.
    cImage();
    cImage(int32_t formatId, uint32_t width, uint32_t height, int32_t levels);
    cImage(const cImage&) = delete;
    cImage& operator=(const cImage&) = delete;
    cImage(cImage&&) = default;
    cImage& operator=(cImage&&) = default;

    // Levels 0 means 1; more than the full mip chain is cut to it. A side of 0 allocates
    // nothing. A side above kMaxImageDimension leaves an empty 0 x 0 image and returns false,
    // so that readers can refuse the size a file claims. Level contents start zeroed.
    bool Create(int32_t formatId, uint32_t width, uint32_t height, int32_t levels);
    void Free();

    std::unique_ptr<cImage> Clone() const;

    // "R8G8B8" becomes "R8G8B8X8" with 255 in the fourth byte, on every level.
    void ExpandRGB();
    // Exchanges bytes 0 and 2 of every pixel of the 24- and 32-bit formats, on every level.
    void SwapRB();
    // The first byte of each mask pixel becomes the alpha; the format becomes "R8G8B8A8".
    // Only for the 24- and 32-bit formats and a mask of the same size; levels the mask has
    // no match for are dropped. Returns whether anything changed.
    bool MergeAlpha(const cImage& mask);

    const cPixelFormat& GetFormat() const { return m_format; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    int32_t GetLevelCount() const { return static_cast<int32_t>(m_levels.size()); }
    uint64_t LevelSize(int32_t level) const;
    uint32_t LevelWidth(int32_t level) const;
    uint32_t LevelHeight(int32_t level) const;
    // Null for a level the image does not have.
    uint8_t* GetLevel(int32_t level);
    const uint8_t* GetLevel(int32_t level) const;

private:
    cPixelFormat m_format;
    uint32_t m_width = 1;
    uint32_t m_height = 1;
    std::vector<std::vector<uint8_t>> m_levels;
};
