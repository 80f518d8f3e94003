/*
 * Keeps a texture's pixels in a cTextureMemory and copies them into one OpenGL texture object.
 * LockRect hands out the memory, and UnlockRect sends that level to OpenGL unless the lock was
 * read-only. Levels whose bit is set in m_pendingLevels wait for UploadPending; both paths end in
 * Upload, which clears the bit. Upload writes to whatever texture is bound to the active unit, so
 * this texture must be bound before it runs, with an OpenGL context current.
 */
#include "compat/d3d8/GLTexture.h"

#include "compat/d3d8/DxtDecoder.h"
#include "compat/d3d8/GLDevice.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace
{
// One counter serves all textures. The first stamp is 1, so 0 is never handed out.
uint64_t NextStamp()
{
    static uint64_t s_stamp = 0;
    return ++s_stamp;
}

struct cUploadFormat
{
    // 0 marks a format that cannot be uploaded, which IsSupported tests. The other two fields stay
    // 0 for DXT, as glCompressedTexImage2D takes neither.
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// Byte orders as the engine writes them: B, G, R(, A) for the 24- and 32-bit formats, L then A.
cUploadFormat UploadFormat(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_L8: return {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE};
    case D3DFMT_A8L8: return {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    case D3DFMT_R5G6B5: return {GL_RGB5, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case D3DFMT_R8G8B8: return {GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE};
    // GL_RGB8 has no alpha, so the fourth byte is dropped and alpha samples as 1.
    case D3DFMT_X8R8G8B8: return {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE};
    case D3DFMT_A8R8G8B8: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    case D3DFMT_DXT1: return {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0};
    case D3DFMT_DXT3: return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0};
    case D3DFMT_DXT5: return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0};
    default: return {0, 0, 0};
    }
}
}  // namespace

bool cGLTexture::IsSupported(D3DFORMAT format)
{
    return UploadFormat(format).internalFormat != 0;
}

cGLTexture::cGLTexture(cGLDevice* device, UINT width, UINT height, UINT levels, D3DFORMAT format,
                       bool compressionAvailable)
    : m_device(device), m_memory(width, height, levels, format), m_compression(compressionAvailable)
{
    m_device->AddRef();
    glGenTextures(1, &m_name);
    // Sizes fit in 32 bits, so a full chain has at most 32 levels: one bit each.
    m_pendingLevels = m_memory.LevelCount() >= 32 ? ~0u : (1u << m_memory.LevelCount()) - 1u;
    m_stamp = NextStamp();
}

cGLTexture::~cGLTexture()
{
    // The device is told while the name is still valid. Its Release comes last, because the device
    // owns the context that glDeleteTextures needs.
    m_device->OnTextureDestroyed(this);
    glDeleteTextures(1, &m_name);
    m_device->Release();
}

// The rectangle is ignored: the whole level is handed out. A failed lock leaves the recorded lock
// state as it was.
HRESULT cGLTexture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT*, DWORD flags)
{
    const HRESULT hr = m_memory.Lock(level, locked);
    if (SUCCEEDED(hr))
    {
        m_lockedLevel = level;
        m_lockedReadOnly = (flags & D3DLOCK_READONLY) != 0;
    }
    return hr;
}

HRESULT cGLTexture::UnlockRect(UINT level)
{
    if (level != m_lockedLevel)
        return D3DERR_INVALIDCALL;
    m_lockedLevel = ~0u;
    // A read-only lock changes neither stamp nor pending bit, so a level not uploaded yet still
    // goes up later.
    if (!m_lockedReadOnly)
    {
        m_device->OnTextureChanging();
        glBindTexture(GL_TEXTURE_2D, m_name);
        Upload(level);
        m_stamp = NextStamp();
        // The glBindTexture above replaced the active unit's binding, so the device has to hear of
        // it.
        m_device->OnTextureBindingChanged();
    }
    return D3D_OK;
}

void cGLTexture::UploadPending()
{
    for (UINT level = 0; level < m_memory.LevelCount(); ++level)
        if (m_pendingLevels & (1u << level))
            Upload(level);
}

void cGLTexture::Upload(UINT level)
{
    if (!m_levelRangeSet)
    {
        // OpenGL's default of 1000 would leave a shorter chain incomplete under mipmap filters. A
        // texture of one level gets 0 here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(m_memory.LevelCount() - 1));
        m_levelRangeSet = true;
    }
    m_pendingLevels &= ~(1u << level);
    const cUploadFormat format = UploadFormat(m_memory.Format());
    const GLsizei width = static_cast<GLsizei>(m_memory.LevelWidth(level));
    const GLsizei height = static_cast<GLsizei>(m_memory.LevelHeight(level));
    const std::vector<uint8_t>& pixels = m_memory.Level(level);
    // Rows are packed without padding: two R8G8B8 pixels take 6 bytes, where the default alignment
    // of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (cTextureMemory::IsCompressed(m_memory.Format()) && !m_compression)
    {
        const std::vector<uint32_t> decoded = DecodeDxt(m_memory.Format(), static_cast<UINT>(width),
                                                        static_cast<UINT>(height), pixels);
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, width, height, 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, decoded.data());
    }
    else if (cTextureMemory::IsCompressed(m_memory.Format()))
        glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLenum>(format.internalFormat),
                               width, height, 0, static_cast<GLsizei>(pixels.size()), pixels.data());
    else
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), format.internalFormat, width, height, 0,
                     format.format, format.type, pixels.data());
}
