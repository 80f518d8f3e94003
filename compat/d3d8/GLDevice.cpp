// The device's life: its context and back buffer, reset and present, the surfaces and
// textures it makes, and reading its pixels back.
#include "compat/d3d8/GLDevice.h"

#include "compat/d3d8/DepthSurface.h"
#include "compat/d3d8/DeviceValues.h"
#include "compat/d3d8/GLTexture.h"
#include "compat/d3d8/MatrixMath.h"
#include "compat/d3d8/SoftwareRasteriser.h"

#include <SDL2/SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

bool cGLDevice::s_forceDxtDecoding = false;
bool cGLDevice::s_forceOffscreenBackBuffer = false;

cGLDevice* cGLDevice::Create(SDL_Window* window, const D3DPRESENT_PARAMETERS& params)
{
    cGLDevice* device = new cGLDevice();
    // A device whose Init stops halfway is given up through Release, so the destructor has to cope
    // with whatever was made so far.
    if (!device->Init(window, params))
    {
        device->Release();
        return nullptr;
    }
    return device;
}

// The steps build on each other: the OpenGL calls need the current context, and SetDefaultStates
// needs the size, row order and depth buffer that CreateBackBuffer settles.
bool cGLDevice::Init(SDL_Window* window, const D3DPRESENT_PARAMETERS& params)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    if (!window)
    {
        // A missing dimension becomes 64, so 0 x 480 gives a hidden window of 64 x 480.
        const int width = params.BackBufferWidth ? static_cast<int>(params.BackBufferWidth) : 64;
        const int height = params.BackBufferHeight ? static_cast<int>(params.BackBufferHeight) : 64;
        window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window)
            return false;
        m_ownWindow = true;
    }
    m_window = window;
    m_context = SDL_GL_CreateContext(window);
    if (!m_context)
        return false;
    SDL_GL_MakeCurrent(window, m_context);

    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    m_compression = extensions && std::strstr(extensions, "GL_EXT_texture_compression_s3tc");
    m_fences = extensions && std::strstr(extensions, "GL_ARB_sync");
    m_mapBufferRange = extensions && std::strstr(extensions, "GL_ARB_map_buffer_range");
    NoteRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    const uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &m_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    // One opaque white pixel: ApplyStages binds it for a stage without a texture, so multiplying
    // by the sample changes nothing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter needs mipmaps; with this single level the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &m_streamBuffer);
    // Left bound: StreamFrameVertices fills whatever is bound here, and the offsets in
    // ApplyVertexFormat refer to it.
    glBindBuffer(GL_ARRAY_BUFFER, m_streamBuffer);

    if (!CreateBackBuffer(params))
        return false;
    SetDefaultStates();
    return true;
}

cGLDevice::~cGLDevice()
{
    // Deletes act on the current context, so this one is made current first, and it goes before
    // its window. After a failed Init some names may still be zero, which OpenGL ignores.
    if (m_context)
    {
        SDL_GL_MakeCurrent(m_window, m_context);
        if (m_frameFence)
            glDeleteSync(static_cast<GLsync>(m_frameFence));
        DestroyBackBuffer();
        glDeleteTextures(1, &m_whiteTexture);
        glDeleteBuffers(1, &m_streamBuffer);
        SDL_GL_DeleteContext(m_context);
    }
    if (m_ownWindow && m_window)
        SDL_DestroyWindow(m_window);
}

// Settles the size and chooses between the window's own buffer and an off-screen one. Reset calls
// it too, after DestroyBackBuffer has zeroed the old names. On failure the names already made stay
// in the members for DestroyBackBuffer to delete.
bool cGLDevice::CreateBackBuffer(const D3DPRESENT_PARAMETERS& params)
{
    m_params = params;
    // The new buffer has not been shown yet, so the next Present must not skip its swap.
    m_drawnSincePresent = true;
    int width = static_cast<int>(params.BackBufferWidth);
    int height = static_cast<int>(params.BackBufferHeight);
    // One missing dimension replaces both: 800 x 0 takes the drawable's width and height.
    if (width == 0 || height == 0)
        SDL_GL_GetDrawableSize(m_window, &width, &height);
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    SDL_GL_SetSwapInterval(params.SwapEffect == D3DSWAPEFFECT_COPY_VSYNC ? 1 : 0);

    // Where the window's own back buffer keeps its pixels across a swap, it serves as the back
    // buffer and Present copies nothing; elsewhere an off-screen buffer keeps the frame.
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
    // SwapsKeepBackBuffer stands last because its probe swaps the window: it runs when nothing
    // else has ruled the window's buffer out. A 640 x 480 back buffer in a 1280 x 960 drawable,
    // for example, goes off screen and Present scales it.
    m_topDown = s_forceOffscreenBackBuffer || params.EnableAutoDepthStencil ||
                drawableWidth != m_width || drawableHeight != m_height || !SwapsKeepBackBuffer();
    if (!m_topDown)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        return true;
    }

    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenRenderbuffers(1, &m_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    if (params.EnableAutoDepthStencil)
    {
        // A packed format goes to the combined attachment point, so that its stencil part is
        // attached too. Formats other than D24S8 and D16 get 24 bits of depth.
        const bool stencil = params.AutoDepthStencilFormat == D3DFMT_D24S8;
        const GLenum format = stencil ? GL_DEPTH24_STENCIL8
                              : params.AutoDepthStencilFormat == D3DFMT_D16 ? GL_DEPTH_COMPONENT16
                                                                            : GL_DEPTH_COMPONENT24;
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, m_depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

// Two swaps of two near-black colours: a window whose back buffer still holds each colour after
// its swap, up to its far corner, copies on swap instead of turning buffers over, and has taken
// its new size. Asked again only when the size changes.
bool cGLDevice::SwapsKeepBackBuffer()
{
    if (m_probedWidth == m_width && m_probedHeight == m_height)
        return m_swapKeeps;
    m_probedWidth = m_width;
    m_probedHeight = m_height;
    m_swapKeeps = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    for (uint32_t probe : {0xFF010203u, 0xFF040506u})
    {
        float c[4];
        ColorToFloats(probe, c);
        glClearColor(c[0], c[1], c[2], c[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(m_window);
        for (const int corner : {0, 1})
        {
            uint32_t pixel = 0;
            glReadPixels(corner * (m_width - 1), corner * (m_height - 1), 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
            // Alpha is forced to 255 before comparing, since a window may store none: 0x00010203
            // read back still matches 0xFF010203. One mismatch settles the answer as false for
            // this size.
            m_swapKeeps = m_swapKeeps && (pixel | 0xFF000000u) == probe;
        }
    }
    return m_swapKeeps;
}

void cGLDevice::DestroyBackBuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_colorBuffer);
    if (m_depthBuffer)
        glDeleteRenderbuffers(1, &m_depthBuffer);
    // Zero names the window's own framebuffer, so code that binds m_framebuffer works in both
    // modes, and a second call deletes nothing.
    m_framebuffer = m_colorBuffer = m_depthBuffer = 0;
}

// The states a new or reset device starts with.
void cGLDevice::SetDefaultStates()
{
    // Goes through the Apply methods rather than the log, so the values take effect at once and
    // the members agree with OpenGL.
    glFrontFace(GL_CCW);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_DITHER);
    glEnableClientState(GL_VERTEX_ARRAY);
    const struct
    {
        D3DRENDERSTATETYPE state;
        DWORD value;
    } defaults[] = {
        {D3DRS_ZENABLE, m_params.EnableAutoDepthStencil ? 1u : 0u},
        {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_ALPHATESTENABLE, 0},
        {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_ALPHAREF, 0},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
        {D3DRS_LIGHTING, 1},
        {D3DRS_AMBIENT, 0},
        {D3DRS_BLENDOP, D3DBLENDOP_ADD},
    };
    // Paired states arrive one at a time: D3DRS_SRCBLEND is first sent with the old
    // D3DRS_DESTBLEND, which is 0 on a new device and maps to a valid factor. The second of the
    // pair then sends both as meant.
    for (const auto& entry : defaults)
        ApplyRenderState(entry.state, entry.value);

    for (int i = 0; i < kStages; ++i)
    {
        cStage& stage = m_stages[i];
        stage = cStage();
        // Stage 0 multiplies texture and current colour but takes its alpha from the texture
        // alone; the disabled second stage ends the chain in ApplyStages.
        stage.states[D3DTSS_COLOROP] = i == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        stage.states[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        stage.states[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        stage.states[D3DTSS_ALPHAOP] = i == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        stage.states[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        stage.states[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        stage.states[D3DTSS_ADDRESSU] = stage.states[D3DTSS_ADDRESSV] = stage.states[D3DTSS_ADDRESSW] =
            D3DTADDRESS_WRAP;
        stage.states[D3DTSS_MAGFILTER] = stage.states[D3DTSS_MINFILTER] = D3DTEXF_POINT;
        stage.states[D3DTSS_MIPFILTER] = D3DTEXF_NONE;
        stage.states[D3DTSS_TEXTURETRANSFORMFLAGS] = D3DTTFF_DISABLE;
        stage.matrix = IdentityMatrix();
    }
    m_world = m_view = m_projection = IdentityMatrix();
    const D3DMATERIAL8 material{};
    ApplyMaterial(&material);
    const D3DVIEWPORT8 viewport{0, 0, static_cast<DWORD>(m_width), static_cast<DWORD>(m_height), 0.0f, 1.0f};
    ApplyViewport(&viewport);
    // ApplyVertexShader accepts no format of zero, so after the next one is set the first draw
    // points the vertex arrays afresh.
    m_fvf = m_arraysFvf = m_loggedFvf = 0;
    for (int i = 0; i < kStages; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        glDisable(GL_TEXTURE_2D);
    }
    // ApplyStages enables units from this count upward, so it has to agree with the units just
    // switched off.
    m_enabledUnits = 0;
    m_transformsDirty = m_stagesDirty = m_bindingDirty = true;
}

HRESULT cGLDevice::TestCooperativeLevel()
{
    return m_loss.OnTestCooperativeLevel();
}

HRESULT cGLDevice::Reset(D3DPRESENT_PARAMETERS* params)
{
    if (!params)
        return D3DERR_INVALIDCALL;
    if (!m_loss.OnReset())
        return D3DERR_DEVICELOST;
    SDL_GL_MakeCurrent(m_window, m_context);
    // Pending calls were made for the old buffer and are drawn while it still exists. The new one
    // holds nothing of them, so the next frame cannot count as a repeat.
    ResolveFrame();
    m_canRepeat = false;
    DestroyBackBuffer();
    if (!CreateBackBuffer(*params))
        return D3DERR_NOTAVAILABLE;
    SetDefaultStates();
    return D3D_OK;
}

// The rectangles, window and region passed in are ignored: the whole frame goes to the device's
// own window.
HRESULT cGLDevice::Present(const RECT*, const RECT*, HWND, const void*)
{
    ResolveFrame();
    const HRESULT hr = m_loss.OnPresent();
    if (FAILED(hr))
    {
        m_canRepeat = false;
        return hr;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // Nothing drawn since the last present of this size: the window shows this frame already.
    const bool sameSize = width == m_presentedWidth && height == m_presentedHeight;
    if (!m_drawnSincePresent && sameSize)
        return D3D_OK;
    m_drawnSincePresent = false;
    m_presentedWidth = width;
    m_presentedHeight = height;
    if (!m_topDown)
    {
        // The window was resized under its own back buffer, whose pixels can no longer be taken
        // for the last frame.
        if (width != m_width || height != m_height)
            m_canRepeat = false;
        SwapAndThrottle();
        return D3D_OK;
    }
    // The off-screen buffer's first row is the top one: turn it over on the way to the window.
    // It keeps the frame itself, as a copying swap does.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The destination's y runs from height down to 0, which turns the picture over: stored row 0
    // lands in the window's highest row, the top one to OpenGL. Unequal sizes are scaled by
    // nearest pixel.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SwapAndThrottle();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return D3D_OK;
}

// A swap may return long before its frame is drawn: a software rasteriser with no display
// queues frames without bound, and the first call that must wait then stalls for seconds.
// Like a device's present, keep at most one frame in flight.
void cGLDevice::SwapAndThrottle()
{
    SDL_GL_SwapWindow(m_window);
    if (!m_fences)
    {
        glFinish();
        return;
    }
    if (m_frameFence)
    {
        // Waits for the frame before this one: the swap of frame 3 waits on the fence set after
        // frame 2. The limit is 1,000,000,000 ns, one second, after which the code goes on
        // regardless.
        glClientWaitSync(static_cast<GLsync>(m_frameFence), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000u);
        glDeleteSync(static_cast<GLsync>(m_frameFence));
    }
    m_frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

HRESULT cGLDevice::GetDepthStencilSurface(IDirect3DSurface8** surface)
{
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (!m_params.EnableAutoDepthStencil)
        return D3DERR_NOTFOUND;
    *surface = new cDepthSurface(static_cast<UINT>(m_width), static_cast<UINT>(m_height),
                                 m_params.AutoDepthStencilFormat);
    return D3D_OK;
}

HRESULT cGLDevice::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                             D3DMULTISAMPLE_TYPE, IDirect3DSurface8** surface)
{
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (format != D3DFMT_D16 && format != D3DFMT_D24X8 && format != D3DFMT_D24S8)
        return D3DERR_INVALIDCALL;
    *surface = new cDepthSurface(width, height, format);
    return D3D_OK;
}

HRESULT cGLDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD, D3DFORMAT format,
                                 D3DPOOL, IDirect3DTexture8** texture)
{
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Sizes are checked before the format, so a texture that fails on both gives
    // D3DERR_INVALIDCALL.
    if (width == 0 || height == 0 || width > static_cast<UINT>(maxSize) || height > static_cast<UINT>(maxSize))
        return D3DERR_INVALIDCALL;
    if (!cGLTexture::IsSupported(format))
        return D3DERR_NOTAVAILABLE;
    *texture = new cGLTexture(this, width, height, levels, format, m_compression && !s_forceDxtDecoding);
    return D3D_OK;
}

HRESULT cGLDevice::BeginScene()
{
    // Nothing to open: logged calls are drawn when the frame is resolved, as in EndScene or
    // Present.
    return D3D_OK;
}

HRESULT cGLDevice::EndScene()
{
    // The rasteriser starts on the frame while the caller goes on with its own work.
    if (ResolveFrame())
        glFlush();
    return D3D_OK;
}


void cGLDevice::ReadBackBuffer(int x, int y, int width, int height, std::vector<uint32_t>* pixels)
{
    // Negative sizes count as zero and give an empty result before anything is drawn or read.
    pixels->assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0);
    if (pixels->empty())
        return;
    ResolveFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, StorageY(y, height), width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels->data());
    if (m_topDown)
        return;
    const size_t row = static_cast<size_t>(width);
    // The window's rows arrive bottom first and are swapped in pairs: with a height of 3, rows 0
    // and 2 change places and row 1 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels->begin() + top * row, pixels->begin() + (top + 1) * row,
                         pixels->begin() + bottom * row);
}

// Sets the box but does not switch the test on. The rectangle must not be inverted, as OpenGL
// refuses negative sizes.
void cGLDevice::Scissor(const cPixelRect& r)
{
    glScissor(r.left, StorageY(r.top, r.bottom - r.top), r.right - r.left, r.bottom - r.top);
}

// OpenGL counts window rows from the bottom. With m_height 600, a band of 20 rows from row 10
// starts at 600 - 10 - 20 = 570 there, and at 10 in the off-screen buffer.
int cGLDevice::StorageY(int top, int height) const
{
    return m_topDown ? top : m_height - top - height;
}

bool cGLDevice::IsBackBufferOffscreen() const
{
    return m_topDown;
}

