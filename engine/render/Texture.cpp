/*
 * Moves a texture's pixels between image files, an image in memory and a device texture.
 * OnCreateContext uploads the memory image and drops it; OnDeleteContext removes the device
 * texture and reads its pixels back only when there is no colour file to load them from again.
 * Apply drives both for file textures, following the wanted flag. An empty m_colorFile is what
 * marks an image texture, so the setters change the paths together with the pixels.
 */
#include "engine/render/Texture.h"

#include "engine/files/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Render.h"

#include <algorithm>
#include <cstring>

namespace vgk
{

namespace
{

bool IsPowerOfTwo(uint32_t value)
{
    // A power of two shares no bit with its predecessor: 64 & 63 is 0, but 96 & 95 is 64. Zero
    // would pass that test and is excluded first.
    return value != 0 && (value & (value - 1)) == 0;
}

bool HasDevice()
{
    return g_render && g_render->GetDevice() && g_render->GetDevice()->device;
}

std::string NameAndExtension(const cFilePath& path)
{
    std::string out;
    return MakePath(out, "", "", "", path.GetName(), path.GetExt());
}

std::string SizeText(uint64_t bytes)
{
    if (bytes == 0)
        return "-";
    // The limits are the last byte counts below 1 KB and 1 MB, so 1023 gives "1023 B" and 1536
    // gives "1.50 KB".
    if (bytes <= 1023)
        return Format("%i B", static_cast<int>(bytes));
    if (bytes <= 1048575)
        return Format("%.2f KB", static_cast<double>(bytes) / 1024.0);
    return Format("%.2f MB", static_cast<double>(bytes) / 1024.0 / 1024.0);
}

} // namespace

uint32_t cTexture::s_wantedMarks = 0;

cTexture::cTexture(const std::string& name, const cImage& image)
    : m_name(name), m_image(image.Clone())
{
    // Without a device this uploads nothing, and the cloned image stays until RecreateTextures.
    OnCreateContext();
}

cTexture::cTexture(const std::string& name, const cFilePath& colorFile, const cFilePath& alphaFile)
    : m_name(name), m_colorFile(colorFile), m_alphaFile(alphaFile)
{
}

cTexture::~cTexture()
{
    // Nothing to read back: the pixels go with the texture. Without a renderer the device
    // is gone already and its textures with it.
    if (m_deviceTexture && g_render)
        delete m_deviceTexture;
}

bool cTexture::OnCreateContext()
{
    // Going on would overwrite the pointer and leak the existing device texture.
    if (m_deviceTexture)
    {
        Log("cTexture", "^5", "OnCreateContext '%s'. Device texture already exist.", m_name);
        return false;
    }
    // Without a device the pixels wait for RecreateTextures instead of being dropped.
    if (!m_image || !HasDevice())
        return false;
    if (!IsPowerOfTwo(m_image->GetWidth()))
        Log("cTexture", "^5", "OnCreateContext '%s'. NPOT texture width", m_name);
    if (!IsPowerOfTwo(m_image->GetHeight()))
        Log("cTexture", "^5", "OnCreateContext '%s'. NPOT texture height", m_name);

    cDeviceTexture description;
    description.width = static_cast<int32_t>(std::max<uint32_t>(m_image->GetWidth(), 1));
    description.height = static_cast<int32_t>(std::max<uint32_t>(m_image->GetHeight(), 1));
    description.format = m_image->GetFormat();
    // The filter also records whether there are mip levels: OnDeleteContext reads it to decide if
    // one level or the whole chain is kept.
    description.filter = m_image->GetLevelCount() > 1 ? TEXFILTER_LINEAR_MIP_POINT : TEXFILTER_LINEAR;
    description.address = m_addressMode;
    m_deviceTexture = g_render->CreateDeviceTexture(&description);
    if (!m_deviceTexture)
        Log("cTexture", "^5", "OnCreateContext '%s'. Can't create texture", m_name);
    else
    {
        const int32_t levels = std::min(m_image->GetLevelCount(), m_deviceTexture->levels);
        for (int32_t i = 0; i < levels; ++i)
        {
            void* bits = m_deviceTexture->Lock(i, false);
            if (!bits)
                continue;
            // Copying a level in one block relies on the locked memory having the image's row
            // layout, with no extra bytes between rows.
            std::memcpy(bits, m_image->GetLevel(i), m_image->LevelSize(i));
            m_deviceTexture->Unlock(i);
        }
    }
    // Reached also when creation failed, so true means that the upload was tried, not that a
    // device texture exists. Clearing the flag lets a later loss of the pixels be reported again.
    m_image.reset();
    m_missingReported = false;
    return true;
}

bool cTexture::TakeMissingPixelsReport()
{
    if (m_deviceTexture || m_missingReported)
        return false;
    m_missingReported = true;
    return true;
}

void cTexture::OnDeleteContext()
{
    if (!m_deviceTexture)
    {
        if (m_wanted)
            Log("cTexture", "^5", "OnDeleteContext '%s'. Device texture not found.", m_name);
        return;
    }
    if (m_colorFile.IsEmpty())
    {
        // No file to reload from: keep the pixels in memory until the device is back.
        const int32_t levels = m_deviceTexture->filter < TEXFILTER_LINEAR_MIP_POINT
                                   ? 1
                                   : MipLevelCount(m_deviceTexture->width, m_deviceTexture->height);
        m_image = std::make_unique<cImage>(m_deviceTexture->format.id, m_deviceTexture->width,
                                           m_deviceTexture->height, levels);
        const int32_t copied = std::min(m_image->GetLevelCount(), m_deviceTexture->levels);
        for (int32_t i = 0; i < copied; ++i)
        {
            const void* bits = m_deviceTexture->Lock(i, true);
            if (!bits)
                continue;
            std::memcpy(m_image->GetLevel(i), bits, m_image->LevelSize(i));
            m_deviceTexture->Unlock(i);
        }
    }
    // Only after the read-back, which locks this object. The pointer must become null, because
    // OnCreateContext refuses to work while it is set.
    delete m_deviceTexture;
    m_deviceTexture = nullptr;
}

void cTexture::SetAddressMode(int32_t mode)
{
    // Kept here as well, so that a device texture created later gets the same mode.
    m_addressMode = mode;
    if (m_deviceTexture)
        m_deviceTexture->address = mode;
}

void cTexture::SetImage(const cImage* image)
{
    // Runs while m_colorFile still holds the old path, so a file texture is dropped without a
    // read-back. The held image is destroyed before the clone is made, so the argument must not be
    // this texture's own GetImage().
    OnDeleteContext();
    m_image.reset();
    if (image)
    {
        m_image = image->Clone();
        OnCreateContext();
    }
    m_colorFile = cFilePath();
    m_alphaFile = cFilePath();
    m_wanted = false;
}

void cTexture::SetFiles(const cFilePath& colorFile, const cFilePath& alphaFile)
{
    // Drop the device texture without reading it back: the pixels come from the files now.
    delete m_deviceTexture;
    m_deviceTexture = nullptr;
    m_image.reset();
    m_colorFile = colorFile;
    m_alphaFile = alphaFile;
    m_wanted = false;
}

bool cTexture::Apply()
{
    if (m_colorFile.IsEmpty())
        return false;
    // Wanted without a device texture loads, unwanted with one unloads, and the other two cases
    // change nothing. A failed load also returns true and is tried again at the next call.
    if (m_wanted)
    {
        if (m_deviceTexture)
            return false;
        m_image = std::make_unique<cImage>();
        if (ReadImage(m_image.get(), m_colorFile) != DATA_OK)
        {
            Log("cTexture", "^5", "Apply can't load texture: %s", GetFileName());
            // An image left here would look to RecreateTextures like pixels waiting for upload.
            m_image.reset();
            return true;
        }
        if (!m_alphaFile.IsEmpty())
        {
            cImage mask;
            // A missing mask is not fatal: the colour image is uploaded without the merge.
            if (ReadImage(&mask, m_alphaFile) != DATA_OK)
                Log("cTexture", "^5", "Apply can't load alpha: %s", NameAndExtension(m_alphaFile));
            else
                m_image->MergeAlpha(mask);
        }
        // Without a device the loaded image stays in memory, and RecreateTextures uploads it
        // without reading the files again.
        OnCreateContext();
        return true;
    }
    if (!m_deviceTexture)
        return false;
    OnDeleteContext();
    m_image.reset();
    return true;
}

std::string cTexture::GetFileName() const
{
    return NameAndExtension(m_colorFile);
}

std::string cTexture::Dump(uint64_t& bytes) const
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t formatId = PF_UNKNOWN;
    bytes = 0;
    if (m_deviceTexture)
    {
        width = m_deviceTexture->width;
        height = m_deviceTexture->height;
        formatId = m_deviceTexture->format.id;
        bytes = ImageLevelSize(width, height, formatId);
    }
    else if (m_image)
    {
        // An image still in memory shows its size and format but leaves bytes at 0, which prints
        // as "-".
        width = static_cast<int32_t>(std::max<uint32_t>(m_image->GetWidth(), 1));
        height = static_cast<int32_t>(std::max<uint32_t>(m_image->GetHeight(), 1));
        formatId = m_image->GetFormat().id;
    }
    const std::string size = Format("%ix%i", width, height);
    return Format("  %-40s | %10s | %15s | %s", m_name, size, PixelFormatName(formatId),
                  SizeText(bytes));
}

} // namespace vgk
