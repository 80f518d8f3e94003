/*
 * Decodes a JPEG file through libjpeg into a one-level image. ReadJpeg opens the file and holds
 * the library's state, DecodeJpeg runs the library under a setjmp, and the source callbacks feed
 * it from the file block by block. A library error jumps back to that setjmp, so the image and the
 * refusal flag belong to ReadJpeg and survive the jump. The caller's image is assigned only after
 * full success.
 */
#include "engine/files/DataManager.h"

#include "engine/files/File.h"
#include "engine/files/Image.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

constexpr size_t kInputBufferBytes = 4096;
const JOCTET kEndOfImage[2] = {0xFF, 0xD9};

struct JpegErrorManager
{
    // Must stay the first member: JpegErrorExit casts the library's jpeg_error_mgr pointer back to
    // the whole struct.
    jpeg_error_mgr pub;
    jmp_buf jump;
};

struct JpegFileSource
{
    // First for the same reason: the callbacks cast cinfo->src to this struct.
    jpeg_source_mgr pub;
    cFile* file;
    JOCTET* buffer;
    bool startOfFile;
};

// What the decoding fills lives outside the function that holds the setjmp.
struct JpegDecoded
{
    cImage image;
    std::vector<uint8_t> scratchRow;
    bool sizeRefused = false;
};

void JpegErrorExit(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    // libjpeg requires that error_exit does not return. The 1 is what the setjmp in DecodeJpeg
    // then yields.
    longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

void JpegInitSource(j_decompress_ptr cinfo)
{
    reinterpret_cast<JpegFileSource*>(cinfo->src)->startOfFile = true;
}

// At the end of the data an end-of-image marker is offered, so a cut-off file decodes as
// far as it goes; an empty file reports no data.
boolean JpegFillInputBuffer(j_decompress_ptr cinfo)
{
    JpegFileSource* src = reinterpret_cast<JpegFileSource*>(cinfo->src);
    size_t got = 0;
    // A C++ exception must not travel through the C library's frames. A read that throws leaves
    // got at 0 and counts as the end of the data.
    try
    {
        got = src->file->Read(src->buffer, 1, kInputBufferBytes);
    }
    catch (...)
    {
    }
    if (got == 0)
    {
        // FALSE asks the library to suspend; jpeg_read_header then returns something other than
        // JPEG_HEADER_OK and DecodeJpeg gives up.
        if (src->startOfFile)
            return FALSE;
        std::memcpy(src->buffer, kEndOfImage, sizeof(kEndOfImage));
        got = sizeof(kEndOfImage);
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = got;
    src->startOfFile = false;
    return TRUE;
}

void JpegSkipInputData(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr* src = cinfo->src;
    if (count <= 0)
        return;
    // With 100 bytes left and a count of 5000, the first round leaves 4900 and refills 4096, the
    // second leaves 804 and refills, and those 804 are skipped inside the new block.
    while (count > static_cast<long>(src->bytes_in_buffer))
    {
        count -= static_cast<long>(src->bytes_in_buffer);
        if (!JpegFillInputBuffer(cinfo))
        {
            src->bytes_in_buffer = 0;
            return;
        }
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<size_t>(count);
}

void JpegTermSource(j_decompress_ptr) {}

void InstallSource(j_decompress_ptr cinfo, cFile* file)
{
    // The permanent pool lives until jpeg_destroy_decompress, so neither block needs a free of its
    // own, even after an error jump.
    JpegFileSource* src = static_cast<JpegFileSource*>((*cinfo->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(JpegFileSource)));
    src->buffer = static_cast<JOCTET*>((*cinfo->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, kInputBufferBytes));
    std::memset(src->buffer, 0, kInputBufferBytes);
    src->pub.init_source = JpegInitSource;
    src->pub.fill_input_buffer = JpegFillInputBuffer;
    src->pub.skip_input_data = JpegSkipInputData;
    src->pub.resync_to_restart = jpeg_resync_to_restart;
    src->pub.term_source = JpegTermSource;
    // An empty buffer makes the library call JpegFillInputBuffer for its first byte.
    src->pub.bytes_in_buffer = 0;
    src->pub.next_input_byte = nullptr;
    src->file = file;
    src->startOfFile = true;
    cinfo->src = &src->pub;
}

// False when the library failed (its error exit jumps back here) or the size was refused;
// the library's own refusal of a zero side counts as a refused size.
bool DecodeJpeg(jpeg_decompress_struct& cinfo, JpegErrorManager& err, cFile& file, JpegDecoded& out)
{
    if (setjmp(err.jump))
    {
        out.sizeRefused = err.pub.msg_code == JERR_EMPTY_IMAGE;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    InstallSource(&cinfo, &file);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        cinfo.image_width > kMaxImageDimension || cinfo.image_height > kMaxImageDimension)
    {
        out.sizeRefused = true;
        return false;
    }
    jpeg_start_decompress(&cinfo);

    const size_t rowBytes = static_cast<size_t>(cinfo.output_width) * cinfo.output_components;
    const int32_t format = cinfo.output_components == 1   ? PF_L8
                           : cinfo.output_components == 3 ? PF_R8G8B8
                                                          : PF_UNKNOWN;
    out.image.Create(format, cinfo.output_width, cinfo.output_height, 1);
    uint8_t* pixels = out.image.GetLevel(0);
    // The level must have exactly the size of the decoded rows. Otherwise each row overwrites the
    // same scratch row: the data is decoded to the end, but no pixels are kept.
    const bool intoImage =
        pixels && out.image.LevelSize(0) == static_cast<uint64_t>(rowBytes) * cinfo.output_height;
    if (!intoImage)
        out.scratchRow.resize(rowBytes);
    while (cinfo.output_scanline < cinfo.output_height)
    {
        // For an RGB image 100 wide rowBytes is 300, so row 10 starts at byte 3000.
        JSAMPROW row = intoImage ? pixels + static_cast<size_t>(cinfo.output_scanline) * rowBytes
                                 : out.scratchRow.data();
        // The source never suspends once data came; a stall would otherwise spin forever.
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

DataResult ReadJpeg(cImage* image, const cFilePath& path)
{
    if (!image)
        return DATA_NO_TARGET;
    cFile file;
    if (file.Open(path, "rb") != FILE_OPENED)
        return DATA_CANNOT_OPEN;

    jpeg_decompress_struct cinfo;
    // If jpeg_create_decompress fails early, jpeg_destroy_decompress finds a null memory manager
    // here and has nothing to release.
    std::memset(&cinfo, 0, sizeof(cinfo));
    JpegErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegErrorExit;

    JpegDecoded decoded;
    bool ok = false;
    try
    {
        ok = DecodeJpeg(cinfo, err, file, decoded);
    }
    catch (...)
    {
    }
    // Reached after success, refusal, library error and exception alike, so the library's memory
    // is released in this one place.
    jpeg_destroy_decompress(&cinfo);
    file.Close();

    // Tested before ok, which is false for a refused size too and would report it as an internal
    // error.
    if (decoded.sizeRefused)
    {
        Log("Data Manager", "^5", "Invalid JPEG format: Image size out of range in file %s",
            path.GetFullPath());
        return DATA_BAD_FORMAT;
    }
    if (!ok)
    {
        Log("Data Manager", "^5", "Internal error in JPEG file: %s", path.GetFullPath());
        return DATA_NO_TARGET;
    }
    *image = std::move(decoded.image);
    return DATA_OK;
}
