/*
 * Reads a PVR file into a one-level image, leaving the pixels compressed. ReadPvr checks
 * identifier, pixel type and size before it creates the image, then reads the first level from
 * right behind the header. The caller's image is replaced only once that level has arrived whole.
 */
#include "engine/files/DataManager.h"

#include "engine/files/File.h"
#include "engine/files/Image.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <cstring>

namespace
{

// Version 2 header: 13 little-endian 32-bit fields.
constexpr size_t kHeaderBytes = 52;
// Height stands before width in this header.
constexpr size_t kHeightOffset = 4;
constexpr size_t kWidthOffset = 8;
constexpr size_t kFlagsOffset = 16;
constexpr size_t kAlphaMaskOffset = 40;
constexpr size_t kIdentifierOffset = 44;
constexpr uint32_t kPixelTypePvrtc2 = 24;
constexpr uint32_t kPixelTypePvrtc4 = 25;

// Assembled byte by byte, so the machine's byte order and the alignment of bytes do not matter.
uint32_t ReadLE32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// format must hold one %s for the path. The returned code lets ReadPvr log and leave in one
// statement.
DataResult Refuse(const char* format, const cFilePath& path)
{
    Log("Data Manager", "^5", format, path.GetFullPath());
    return DATA_BAD_FORMAT;
}

} // namespace

DataResult ReadPvr(cImage* image, const cFilePath& path)
{
    if (!image)
        return DATA_NO_TARGET;
    cFile file;
    if (file.Open(path, "rb") != FILE_OPENED)
        return DATA_CANNOT_OPEN;

    // Zeroed so that a file ending before the identifier fails the comparison below.
    uint8_t header[kHeaderBytes] = {};
    file.Read(header, sizeof(header), 1);
    if (std::memcmp(header + kIdentifierOffset, "PVR!", 4) != 0)
        return Refuse("Invalid PVR format: Unknown signature in file %s", path);

    const bool alpha = ReadLE32(header + kAlphaMaskOffset) != 0;
    int32_t format = PF_UNKNOWN;
    // Only the low byte selects the pixel type; the higher flag bits are ignored.
    switch (ReadLE32(header + kFlagsOffset) & 0xFF)
    {
    case kPixelTypePvrtc2: format = alpha ? PF_PVRTC2_RGBA : PF_PVRTC2_RGB; break;
    case kPixelTypePvrtc4: format = alpha ? PF_PVRTC4_RGBA : PF_PVRTC4_RGB; break;
    default: return Refuse("Invalid PVR format: Unknown pixel type in file %s", path);
    }

    const uint32_t width = ReadLE32(header + kWidthOffset);
    const uint32_t height = ReadLE32(header + kHeightOffset);
    if (width == 0 || height == 0 || width > kMaxImageDimension || height > kMaxImageDimension)
        return Refuse("Invalid PVR format: Image size out of range in file %s", path);

    cImage decoded;
    decoded.Create(format, width, height, 1);
    const size_t levelBytes = static_cast<size_t>(decoded.LevelSize(0));
    uint8_t* level = decoded.GetLevel(0);
    // Read as one item of levelBytes, so a level cut short does not count as 1.
    if (!level || file.Read(level, levelBytes, 1) != 1)
        return Refuse("Invalid PVR format: Pixel data cut short in file %s", path);
    file.Close();
    *image = std::move(decoded);
    return DATA_OK;
}
