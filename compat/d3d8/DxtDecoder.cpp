/*
 * Turns one level of DXT1, DXT3 or DXT5 blocks into 32-bit pixels. DecodeDxt walks the 4 x 4
 * blocks row by row, copies a block's bytes into a local buffer, has the helpers unpack its 16
 * colours and 16 alphas, and writes those that fall inside the image. DXT1 takes its alpha from
 * the colours; the other formats take it from the first 8 bytes of a 16-byte block.
 */
#include "compat/d3d8/DxtDecoder.h"

#include "compat/d3d8/TextureMemory.h"

namespace
{
struct cRgb
{
    uint32_t r, g, b;
};

cRgb Expand565(uint32_t c)
{
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // The top bits are repeated in the freed low bits so that the range keeps its ends: 31 gives
    // 248 | 7 = 255, and 0 stays 0.
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

uint32_t Pack(const cRgb& c, uint32_t alpha)
{
    return (alpha << 24) | (c.r << 16) | (c.g << 8) | c.b;
}

// The 16 colours of a colour block; the three-colour mode only where DXT1 allows it.
void DecodeColors(const uint8_t* block, bool allowThreeColor, uint32_t out[16])
{
    const uint32_t c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    const cRgb a = Expand565(c0), b = Expand565(c1);
    uint32_t palette[4] = {Pack(a, 255), Pack(b, 255), 0, 0};
    // The order of the end colours picks the mode. With reds 255 and 0 the thirds are 170 and 85,
    // the midpoint 127.
    if (c0 > c1 || !allowThreeColor)
    {
        palette[2] = Pack({(2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3}, 255);
        palette[3] = Pack({(a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3}, 255);
    }
    else
    {
        palette[2] = Pack({(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2}, 255);
        palette[3] = 0;  // transparent black
    }
    const uint32_t indices = block[4] | (block[5] << 8) | (block[6] << 16) | (uint32_t(block[7]) << 24);
    for (int i = 0; i < 16; ++i)
        out[i] = palette[(indices >> (2 * i)) & 3];
}

void DecodeExplicitAlpha(const uint8_t* block, uint32_t alpha[16])
{
    for (int i = 0; i < 16; ++i)
    {
        // The low nibble comes first; times 17 it spans the byte, so 8 becomes 136 and 15 becomes
        // 255.
        const uint32_t nibble = (block[i / 2] >> (4 * (i % 2))) & 15;
        alpha[i] = nibble * 17;
    }
}

void DecodeInterpolatedAlpha(const uint8_t* block, uint32_t alpha[16])
{
    const uint32_t a0 = block[0], a1 = block[1];
    uint32_t palette[8] = {a0, a1};
    // A larger first value gives six steps in between: 70 and 0 put 60 in entry 2. Otherwise there
    // are four steps, plus fixed 0 and 255.
    if (a0 > a1)
        for (uint32_t i = 1; i < 7; ++i)
            palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
    else
    {
        for (uint32_t i = 1; i < 5; ++i)
            palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    // The 48 index bits are joined first because an index can straddle bytes: pixel 2 uses bits 6
    // to 8.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        alpha[i] = palette[(bits >> (3 * i)) & 7];
}
}  // namespace

std::vector<uint32_t> DecodeDxt(D3DFORMAT format, UINT width, UINT height, const std::vector<uint8_t>& data)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    const UINT blockBytes = format == D3DFMT_DXT1 ? 8 : 16;
    const UINT blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
    for (UINT by = 0; by < blocksHigh; ++by)
        for (UINT bx = 0; bx < blocksWide; ++bx)
        {
            const size_t offset = (static_cast<size_t>(by) * blocksWide + bx) * blockBytes;
            // Zeroed afresh, so a truncated block never picks up bytes of the one before.
            uint8_t block[16] = {};
            for (UINT i = 0; i < blockBytes && offset + i < data.size(); ++i)
                block[i] = data[offset + i];
            uint32_t colors[16];
            uint32_t alpha[16];
            if (format == D3DFMT_DXT1)
            {
                DecodeColors(block, true, colors);
                for (int i = 0; i < 16; ++i)
                    alpha[i] = colors[i] >> 24;
            }
            else
            {
                DecodeColors(block + 8, false, colors);
                if (format == D3DFMT_DXT3)
                    DecodeExplicitAlpha(block, alpha);
                else
                    DecodeInterpolatedAlpha(block, alpha);
            }
            for (int i = 0; i < 16; ++i)
            {
                const UINT x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // Edge blocks can reach past the image: at width 5 the second block gives column 4
                // alone.
                if (x < width && y < height)
                    pixels[static_cast<size_t>(y) * width + x] = (colors[i] & 0x00FFFFFF) | (alpha[i] << 24);
            }
        }
    return pixels;
}
