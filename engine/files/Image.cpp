/*
 * Keeps an image as one byte buffer per mip level and converts the channel layout of those
 * buffers. Create derives each buffer's size from the format and the sides, and the level getters
 * compute from the same fields. A conversion that changes the bytes per pixel therefore has to
 * replace the format together with every level it keeps.
 */
#include "engine/files/Image.h"

#include <algorithm>

namespace
{

// The formats whose pixels are whole bytes with colour in the first three, as SwapRB and
// MergeAlpha index them.
bool IsByteRGB(int32_t id)
{
    return id == PF_R8G8B8 || id == PF_R8G8B8X8 || id == PF_R8G8B8A8;
}

} // namespace

cImage::cImage() : m_levels(1)
{
}

// A refused size shows here only as a 0 x 0 image without levels.
cImage::cImage(int32_t formatId, uint32_t width, uint32_t height, int32_t levels)
{
    Create(formatId, width, height, levels);
}

bool cImage::Create(int32_t formatId, uint32_t width, uint32_t height, int32_t levels)
{
    // Done before the size is checked, so a refused or zero-sided image keeps no old levels.
    Free();
    m_format = GetPixelFormat(formatId);
    if (width > kMaxImageDimension || height > kMaxImageDimension)
    {
        m_width = 0;
        m_height = 0;
        return false;
    }
    m_width = width;
    m_height = height;
    if (width == 0 || height == 0)
        return true;
    if (levels < 1)
        levels = 1;
    levels = std::min(levels, MipLevelCount(width, height));
    m_levels.resize(levels);
    // LevelSize reads the format and both sides, so these must be set before this loop.
    for (int32_t i = 0; i < levels; ++i)
        m_levels[i].resize(LevelSize(i));
    return true;
}

void cImage::Free()
{
    // Clearing the vector drops the count together with the buffers, so nothing is freed twice.
    m_levels.clear();
    m_levels.shrink_to_fit();
}

uint32_t cImage::LevelWidth(int32_t level) const
{
    // Shifting 32 bits by 32 or more is undefined, hence the test; level must not be negative. A
    // width of 5 gives 5, 2, 1 and then stays 1.
    return std::max<uint32_t>(level < 32 ? m_width >> level : 0, 1);
}

uint32_t cImage::LevelHeight(int32_t level) const
{
    return std::max<uint32_t>(level < 32 ? m_height >> level : 0, 1);
}

uint64_t cImage::LevelSize(int32_t level) const
{
    // Stops a negative level before it becomes a shift count.
    if (level < 0)
        return 0;
    return ImageLevelSize(LevelWidth(level), LevelHeight(level), m_format.id);
}

uint8_t* cImage::GetLevel(int32_t level)
{
    return (level >= 0 && level < GetLevelCount()) ? m_levels[level].data() : nullptr;
}

const uint8_t* cImage::GetLevel(int32_t level) const
{
    return (level >= 0 && level < GetLevelCount()) ? m_levels[level].data() : nullptr;
}

// The class cannot be copied implicitly; this is the explicit deep copy, with its own buffers.
std::unique_ptr<cImage> cImage::Clone() const
{
    auto copy = std::make_unique<cImage>();
    copy->m_format = m_format;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_levels = m_levels;
    return copy;
}

void cImage::ExpandRGB()
{
    if (m_format.id != PF_R8G8B8)
        return;
    for (std::vector<uint8_t>& level : m_levels)
    {
        // A level of 12 bytes holds 4 pixels and grows to 16 bytes.
        const size_t pixels = level.size() / 3;
        std::vector<uint8_t> expanded(pixels * 4);
        for (size_t p = 0; p < pixels; ++p)
        {
            expanded[p * 4 + 0] = level[p * 3 + 0];
            expanded[p * 4 + 1] = level[p * 3 + 1];
            expanded[p * 4 + 2] = level[p * 3 + 2];
            expanded[p * 4 + 3] = 255;
        }
        level.swap(expanded);
    }
    m_format = GetPixelFormat(PF_R8G8B8X8);
}

void cImage::SwapRB()
{
    if (!IsByteRGB(m_format.id))
        return;
    const size_t stride = m_format.components;
    for (std::vector<uint8_t>& level : m_levels)
    {
        // The bound leaves an incomplete pixel at the end untouched.
        for (size_t i = 0; i + stride <= level.size(); i += stride)
            std::swap(level[i], level[i + 2]);
    }
}

bool cImage::MergeAlpha(const cImage& mask)
{
    if (!IsByteRGB(m_format.id) || mask.m_width != m_width || mask.m_height != m_height)
        return false;
    // A mask without whole bytes per pixel cannot be stepped through.
    if (mask.m_format.compressed || mask.m_format.components < 1 || mask.GetLevelCount() < 1)
        return false;
    // Taken once, as the format changes only after the loop.
    const size_t stride = m_format.components;
    const size_t maskStride = mask.m_format.components;
    int32_t merged = 0;
    for (; merged < GetLevelCount() && merged < mask.GetLevelCount(); ++merged)
    {
        std::vector<uint8_t>& level = m_levels[merged];
        const std::vector<uint8_t>& alpha = mask.m_levels[merged];
        // The shorter buffer decides. With 12 bytes of "R8G8B8" and 3 one-byte mask pixels this is
        // 3, and the fourth pixel gets 255 below.
        const size_t pixels = std::min(level.size() / stride, alpha.size() / maskStride);
        if (stride == 3)
        {
            std::vector<uint8_t> rebuilt(level.size() / 3 * 4);
            for (size_t p = 0; p < level.size() / 3; ++p)
            {
                rebuilt[p * 4 + 0] = level[p * 3 + 0];
                rebuilt[p * 4 + 1] = level[p * 3 + 1];
                rebuilt[p * 4 + 2] = level[p * 3 + 2];
                rebuilt[p * 4 + 3] = p < pixels ? alpha[p * maskStride] : 255;
            }
            level.swap(rebuilt);
        }
        else
        {
            // The pixels already have a fourth byte, so it is written in place; those past the
            // mask's end keep theirs.
            for (size_t p = 0; p < pixels; ++p)
                level[p * 4 + 3] = alpha[p * maskStride];
        }
    }
    // Levels left unmerged would keep their old layout under the new format.
    m_levels.resize(merged);
    m_format = GetPixelFormat(PF_R8G8B8A8);
    return true;
}
