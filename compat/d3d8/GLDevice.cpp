#include "compat/d3d8/GLDevice.h"

#include "compat/d3d8/DepthSurface.h"
#include "compat/d3d8/GLTexture.h"
#include "compat/d3d8/MatrixMath.h"
#include "compat/d3d8/SoftwareRasteriser.h"

#include <SDL2/SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace
{
// The least store of the vertex stream buffer: several frames of a busy 2D scene.
constexpr size_t kStreamBytes = size_t{4} << 20;

GLenum CompareFunction(DWORD function)
{
    return function >= D3DCMP_NEVER && function <= D3DCMP_ALWAYS ? GL_NEVER + (function - D3DCMP_NEVER)
                                                                  : GL_ALWAYS;
}

GLenum BlendFactor(DWORD factor)
{
    switch (factor)
    {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

GLenum BlendEquation(DWORD op)
{
    switch (op)
    {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
    }
}

GLint WrapMode(DWORD address)
{
    switch (address)
    {
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
    }
}

void ColorToFloats(DWORD argb, float out[4])
{
    out[0] = ((argb >> 16) & 0xFF) / 255.0f;
    out[1] = ((argb >> 8) & 0xFF) / 255.0f;
    out[2] = (argb & 0xFF) / 255.0f;
    out[3] = ((argb >> 24) & 0xFF) / 255.0f;
}

GLint CombineSource(DWORD arg)
{
    switch (arg & 0x0F)
    {
    case D3DTA_DIFFUSE: return GL_PRIMARY_COLOR;
    case D3DTA_TEXTURE: return GL_TEXTURE;
    case D3DTA_TFACTOR: return GL_CONSTANT;
    default: return GL_PREVIOUS;
    }
}

GLint CombineOperand(DWORD arg, bool alpha)
{
    const bool complement = (arg & D3DTA_COMPLEMENT) != 0;
    if (alpha || (arg & D3DTA_ALPHAREPLICATE))
        return complement ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
    return complement ? GL_ONE_MINUS_SRC_COLOR : GL_SRC_COLOR;
}

// One half (colour or alpha) of a stage as a combiner of the texture environment.
void SetupCombiner(DWORD op, DWORD arg1, DWORD arg2, bool alpha)
{
    const GLenum combine = alpha ? GL_COMBINE_ALPHA : GL_COMBINE_RGB;
    const GLenum source0 = alpha ? GL_SRC0_ALPHA : GL_SRC0_RGB;
    const GLenum source1 = alpha ? GL_SRC1_ALPHA : GL_SRC1_RGB;
    const GLenum operand0 = alpha ? GL_OPERAND0_ALPHA : GL_OPERAND0_RGB;
    const GLenum operand1 = alpha ? GL_OPERAND1_ALPHA : GL_OPERAND1_RGB;
    const GLenum scale = alpha ? GL_ALPHA_SCALE : GL_RGB_SCALE;
    GLint mode = GL_MODULATE;
    float factor = 1.0f;
    switch (op)
    {
    case D3DTOP_DISABLE: mode = GL_REPLACE; arg1 = D3DTA_CURRENT; break;
    case D3DTOP_SELECTARG1: mode = GL_REPLACE; break;
    case D3DTOP_SELECTARG2: mode = GL_REPLACE; arg1 = arg2; break;
    case D3DTOP_MODULATE2X: factor = 2.0f; break;
    case D3DTOP_MODULATE4X: factor = 4.0f; break;
    case D3DTOP_ADD: mode = GL_ADD; break;
    case D3DTOP_ADDSIGNED: mode = GL_ADD_SIGNED; break;
    case D3DTOP_SUBTRACT: mode = GL_SUBTRACT; break;
    default: break;
    }
    glTexEnvi(GL_TEXTURE_ENV, combine, mode);
    glTexEnvi(GL_TEXTURE_ENV, source0, CombineSource(arg1));
    glTexEnvi(GL_TEXTURE_ENV, operand0, CombineOperand(arg1, alpha));
    glTexEnvi(GL_TEXTURE_ENV, source1, CombineSource(arg2));
    glTexEnvi(GL_TEXTURE_ENV, operand1, CombineOperand(arg2, alpha));
    glTexEnvf(GL_TEXTURE_ENV, scale, factor);
}

// Texture times current colour for both halves: the plain environment mode does it.
bool IsPlainModulate(const DWORD* states)
{
    return states[D3DTSS_COLOROP] == D3DTOP_MODULATE && states[D3DTSS_ALPHAOP] == D3DTOP_MODULATE &&
           states[D3DTSS_COLORARG1] == D3DTA_TEXTURE && states[D3DTSS_COLORARG2] == D3DTA_CURRENT &&
           states[D3DTSS_ALPHAARG1] == D3DTA_TEXTURE && states[D3DTSS_ALPHAARG2] == D3DTA_CURRENT;
}

uint32_t BitsFromFloat(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

float FloatFromBits(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

UINT VertexCount(D3DPRIMITIVETYPE type, UINT primitives)
{
    switch (type)
    {
    case D3DPT_POINTLIST: return primitives;
    case D3DPT_LINELIST: return primitives * 2;
    case D3DPT_LINESTRIP: return primitives + 1;
    case D3DPT_TRIANGLELIST: return primitives * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return primitives + 2;
    default: return 0;
    }
}

GLenum PrimitiveMode(D3DPRIMITIVETYPE type)
{
    switch (type)
    {
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST: return GL_LINES;
    case D3DPT_LINESTRIP: return GL_LINE_STRIP;
    case D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;
    }
}
}  // namespace

bool cGLDevice::s_forceDxtDecoding = false;
bool cGLDevice::s_forceOffscreenBackBuffer = false;

cGLDevice* cGLDevice::Create(SDL_Window* window, const D3DPRESENT_PARAMETERS& params)
{
    cGLDevice* device = new cGLDevice();
    if (!device->Init(window, params))
    {
        device->Release();
        return nullptr;
    }
    return device;
}

bool cGLDevice::Init(SDL_Window* window, const D3DPRESENT_PARAMETERS& params)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    if (!window)
    {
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &m_streamBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamBuffer);

    if (!CreateBackBuffer(params))
        return false;
    SetDefaultStates();
    return true;
}

cGLDevice::~cGLDevice()
{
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

bool cGLDevice::CreateBackBuffer(const D3DPRESENT_PARAMETERS& params)
{
    m_params = params;
    m_drawnSincePresent = true;
    int width = static_cast<int>(params.BackBufferWidth);
    int height = static_cast<int>(params.BackBufferHeight);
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
    m_framebuffer = m_colorBuffer = m_depthBuffer = 0;
}

// The states a new or reset device starts with.
void cGLDevice::SetDefaultStates()
{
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
    for (const auto& entry : defaults)
        ApplyRenderState(entry.state, entry.value);

    for (int i = 0; i < kStages; ++i)
    {
        cStage& stage = m_stages[i];
        stage = cStage();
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
    m_fvf = m_arraysFvf = m_loggedFvf = 0;
    for (int i = 0; i < kStages; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        glDisable(GL_TEXTURE_2D);
    }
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
    ResolveFrame();
    m_canRepeat = false;
    DestroyBackBuffer();
    if (!CreateBackBuffer(*params))
        return D3DERR_NOTAVAILABLE;
    SetDefaultStates();
    return D3D_OK;
}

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
        if (width != m_width || height != m_height)
            m_canRepeat = false;
        SwapAndThrottle();
        return D3D_OK;
    }
    // The off-screen buffer's first row is the top one: turn it over on the way to the window.
    // It keeps the frame itself, as a copying swap does.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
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
    if (width == 0 || height == 0 || width > static_cast<UINT>(maxSize) || height > static_cast<UINT>(maxSize))
        return D3DERR_INVALIDCALL;
    if (!cGLTexture::IsSupported(format))
        return D3DERR_NOTAVAILABLE;
    *texture = new cGLTexture(this, width, height, levels, format, m_compression && !s_forceDxtDecoding);
    return D3D_OK;
}

HRESULT cGLDevice::BeginScene()
{
    return D3D_OK;
}

HRESULT cGLDevice::EndScene()
{
    // The rasteriser starts on the frame while the caller goes on with its own work.
    if (ResolveFrame())
        glFlush();
    return D3D_OK;
}

HRESULT cGLDevice::ApplyClear(DWORD count, const D3DRECT* rects, DWORD flags, DWORD color, float z, DWORD stencil)
{
    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET)
    {
        float c[4];
        ColorToFloats(color, c);
        glClearColor(c[0], c[1], c[2], c[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & D3DCLEAR_ZBUFFER) && m_depthBuffer)
    {
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if ((flags & D3DCLEAR_STENCIL) && m_params.AutoDepthStencilFormat == D3DFMT_D24S8 && m_depthBuffer)
    {
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // Clears reach only the viewport, and the rectangles inside it when some are given; while a
    // frame is drawn over its damage, only the damage.
    cPixelRect area{static_cast<int>(m_viewport.X), static_cast<int>(m_viewport.Y),
                    static_cast<int>(m_viewport.X + m_viewport.Width), static_cast<int>(m_viewport.Y + m_viewport.Height)};
    if (!m_frameScissor.IsEmpty())
        area = area.Intersect(m_frameScissor);
    const auto clearRect = [this, mask](const cPixelRect& r) {
        if (r.IsEmpty())
            return;
        Scissor(r);
        glClear(mask);
    };
    if (count == 0 || !rects)
    {
        if (area == cPixelRect{0, 0, m_width, m_height})
            glClear(mask);
        else
        {
            glEnable(GL_SCISSOR_TEST);
            clearRect(area);
        }
    }
    else
    {
        glEnable(GL_SCISSOR_TEST);
        for (DWORD i = 0; i < count; ++i)
            clearRect(cPixelRect{rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2}.Intersect(area));
    }
    if (m_frameScissor.IsEmpty())
        glDisable(GL_SCISSOR_TEST);
    else
        Scissor(m_frameScissor);
    glDepthMask(m_renderStates[D3DRS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    return D3D_OK;
}

HRESULT cGLDevice::ApplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    if (state == D3DTS_WORLD)
        m_world = *matrix;
    else if (state == D3DTS_VIEW)
        m_view = *matrix;
    else if (state == D3DTS_PROJECTION)
        m_projection = *matrix;
    else if (state >= D3DTS_TEXTURE0 && state < D3DTS_TEXTURE0 + kStages)
        m_stages[state - D3DTS_TEXTURE0].matrix = *matrix;
    else
        return D3DERR_INVALIDCALL;
    m_transformsDirty = true;
    return D3D_OK;
}

HRESULT cGLDevice::ApplyViewport(const D3DVIEWPORT8* viewport)
{
    if (!viewport || viewport->Width == 0 || viewport->Height == 0)
        return D3DERR_INVALIDCALL;
    m_viewport = *viewport;
    glViewport(static_cast<GLint>(viewport->X),
               StorageY(static_cast<int>(viewport->Y), static_cast<int>(viewport->Height)),
               static_cast<GLsizei>(viewport->Width), static_cast<GLsizei>(viewport->Height));
    glDepthRange(viewport->MinZ, viewport->MaxZ);
    m_transformsDirty = true;
    return D3D_OK;
}

HRESULT cGLDevice::ApplyMaterial(const D3DMATERIAL8* material)
{
    if (!material)
        return D3DERR_INVALIDCALL;
    m_material = *material;
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &material->Diffuse.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &material->Ambient.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &material->Specular.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, &material->Emissive.r);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::min(std::max(material->Power, 0.0f), 128.0f));
    return D3D_OK;
}

void cGLDevice::ApplyAlphaFunc()
{
    // Alpha x 255 against an integer reference: half a step keeps 8-bit values on the right side.
    const float reference = static_cast<float>(m_renderStates[D3DRS_ALPHAREF] & 0xFF);
    switch (m_renderStates[D3DRS_ALPHAFUNC])
    {
    case D3DCMP_GREATER: glAlphaFunc(GL_GREATER, (reference + 0.5f) / 255.0f); break;
    case D3DCMP_GREATEREQUAL: glAlphaFunc(GL_GREATER, (reference - 0.5f) / 255.0f); break;
    case D3DCMP_LESS: glAlphaFunc(GL_LESS, (reference - 0.5f) / 255.0f); break;
    case D3DCMP_LESSEQUAL: glAlphaFunc(GL_LESS, (reference + 0.5f) / 255.0f); break;
    default: glAlphaFunc(CompareFunction(m_renderStates[D3DRS_ALPHAFUNC]), reference / 255.0f); break;
    }
}

void cGLDevice::ApplyBlendFunc()
{
    glBlendFunc(BlendFactor(m_renderStates[D3DRS_SRCBLEND]), BlendFactor(m_renderStates[D3DRS_DESTBLEND]));
}

void cGLDevice::ApplyCullMode()
{
    // Stored top row first, a triangle clockwise on screen is counter-clockwise to OpenGL.
    const DWORD mode = m_renderStates[D3DRS_CULLMODE];
    if (mode == D3DCULL_CW || mode == D3DCULL_CCW)
    {
        glEnable(GL_CULL_FACE);
        glCullFace((mode == D3DCULL_CW) == m_topDown ? GL_FRONT : GL_BACK);
    }
    else
    {
        glDisable(GL_CULL_FACE);
    }
}

HRESULT cGLDevice::ApplyRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (state >= 256)
        return D3DERR_INVALIDCALL;
    m_renderStates[state] = value;
    const auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    switch (state)
    {
    case D3DRS_ZENABLE: enable(GL_DEPTH_TEST, value != 0 && m_depthBuffer != 0); break;
    case D3DRS_ZWRITEENABLE: glDepthMask(value ? GL_TRUE : GL_FALSE); break;
    case D3DRS_ZFUNC: glDepthFunc(CompareFunction(value)); break;
    case D3DRS_ALPHATESTENABLE: enable(GL_ALPHA_TEST, value != 0); break;
    case D3DRS_ALPHAREF:
    case D3DRS_ALPHAFUNC: ApplyAlphaFunc(); break;
    case D3DRS_ALPHABLENDENABLE: enable(GL_BLEND, value != 0); break;
    case D3DRS_SRCBLEND:
    case D3DRS_DESTBLEND: ApplyBlendFunc(); break;
    case D3DRS_BLENDOP: glBlendEquation(BlendEquation(value)); break;
    case D3DRS_CULLMODE: ApplyCullMode(); break;
    case D3DRS_TEXTUREFACTOR: m_stagesDirty = true; break;
    case D3DRS_LIGHTING: enable(GL_LIGHTING, value != 0); break;
    case D3DRS_AMBIENT:
    {
        float ambient[4];
        ColorToFloats(value, ambient);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        break;
    }
    default: break;
    }
    return D3D_OK;
}

HRESULT cGLDevice::ApplyTexture(DWORD stage, IDirect3DTexture8* texture)
{
    if (stage >= kStages)
        return D3DERR_INVALIDCALL;
    m_stages[stage].texture = static_cast<cGLTexture*>(texture);
    m_bindingDirty = true;
    return D3D_OK;
}

HRESULT cGLDevice::ApplyTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    if (stage >= kStages || type >= 32)
        return D3DERR_INVALIDCALL;
    m_stages[stage].states[type] = value;
    switch (type)
    {
    case D3DTSS_ADDRESSU:
    case D3DTSS_ADDRESSV:
    case D3DTSS_ADDRESSW:
    case D3DTSS_MAGFILTER:
    case D3DTSS_MINFILTER:
    case D3DTSS_MIPFILTER: m_bindingDirty = true; break;
    case D3DTSS_TEXTURETRANSFORMFLAGS: m_transformsDirty = true; break;
    default: m_stagesDirty = true; break;
    }
    return D3D_OK;
}

HRESULT cGLDevice::ApplyVertexShader(DWORD fvf)
{
    if (!(fvf & D3DFVF_XYZ))
        return D3DERR_INVALIDCALL;
    m_fvf = fvf;
    return D3D_OK;
}

void cGLDevice::OnTextureChanging()
{
    ResolveFrame();
}

void cGLDevice::OnTextureDestroyed(cGLTexture* texture)
{
    OnTextureChanging();
    for (cStage& stage : m_stages)
        if (stage.texture == texture)
            stage.texture = nullptr;
    m_bindingDirty = true;
}

void cGLDevice::ApplyTransforms()
{
    // Row-vector matrices read column-major are the column-vector ones OpenGL wants.
    const D3DMATRIX modelView = Multiply(m_world, m_view);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(&modelView.m[0][0]);

    // After the projection: move by half a pixel (pixel centres sit on integer coordinates),
    // turn y over when the back buffer is stored top row first, and map depth 0..1 to -1..1.
    const float ySign = m_topDown ? 1.0f : -1.0f;
    D3DMATRIX fix{};
    fix.m[0][0] = 1.0f;
    fix.m[1][1] = -ySign;
    fix.m[2][2] = 2.0f;
    fix.m[3][0] = 1.0f / static_cast<float>(m_viewport.Width);
    fix.m[3][1] = ySign / static_cast<float>(m_viewport.Height);
    fix.m[3][2] = -1.0f;
    fix.m[3][3] = 1.0f;
    const D3DMATRIX projection = Multiply(m_projection, fix);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&projection.m[0][0]);

    glMatrixMode(GL_TEXTURE);
    for (int i = 0; i < kStages; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        const cStage& stage = m_stages[i];
        if (stage.states[D3DTSS_TEXTURETRANSFORMFLAGS] != D3DTTFF_COUNT2)
        {
            glLoadIdentity();
            continue;
        }
        // Two coordinates (u, v) go in as (u, v, 1): the third row translates.
        const D3DMATRIX& t = stage.matrix;
        const GLfloat m[16] = {t.m[0][0], t.m[0][1], 0, 0, t.m[1][0], t.m[1][1], 0, 0,
                               0,         0,         0, 0, t.m[2][0], t.m[2][1], 0, 1};
        glLoadMatrixf(m);
    }
    glMatrixMode(GL_MODELVIEW);
    m_transformsDirty = false;
}

void cGLDevice::ApplySamplers(int index)
{
    cGLTexture* texture = m_stages[index].texture;
    if (!texture)
        return;
    const DWORD* states = m_stages[index].states;
    const bool linear = states[D3DTSS_MINFILTER] == D3DTEXF_LINEAR;
    GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (texture->GetLevelCount() > 1 && states[D3DTSS_MIPFILTER] != D3DTEXF_NONE)
    {
        const bool mipLinear = states[D3DTSS_MIPFILTER] == D3DTEXF_LINEAR;
        minFilter = linear ? (mipLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST)
                           : (mipLinear ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    }
    const GLint magFilter = states[D3DTSS_MAGFILTER] == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST;
    const GLint wrapU = WrapMode(states[D3DTSS_ADDRESSU]);
    const GLint wrapV = WrapMode(states[D3DTSS_ADDRESSV]);
    if (texture->appliedMin != minFilter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->appliedMin = minFilter);
    if (texture->appliedMag != magFilter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->appliedMag = magFilter);
    if (texture->appliedWrapU != wrapU)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture->appliedWrapU = wrapU);
    if (texture->appliedWrapV != wrapV)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture->appliedWrapV = wrapV);
}

void cGLDevice::ApplyStages()
{
    // Stages run up to the first disabled one; a stage without a texture samples white.
    int enabled = 0;
    while (enabled < kStages && m_stages[enabled].states[D3DTSS_COLOROP] != D3DTOP_DISABLE)
        ++enabled;
    float factor[4];
    ColorToFloats(m_renderStates[D3DRS_TEXTUREFACTOR], factor);
    for (int i = 0; i < std::max(enabled, m_enabledUnits); ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        if (i >= enabled)
        {
            glDisable(GL_TEXTURE_2D);
            continue;
        }
        const cStage& stage = m_stages[i];
        if (i >= m_enabledUnits)
            glEnable(GL_TEXTURE_2D);
        if (m_bindingDirty || i >= m_enabledUnits)
        {
            glBindTexture(GL_TEXTURE_2D, stage.texture ? stage.texture->Name() : m_whiteTexture);
            if (stage.texture)
                stage.texture->UploadPendingLevels();
            ApplySamplers(i);
        }
        if (m_stagesDirty || i >= m_enabledUnits)
        {
            if (IsPlainModulate(stage.states))
            {
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            }
            else
            {
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
                SetupCombiner(stage.states[D3DTSS_COLOROP], stage.states[D3DTSS_COLORARG1],
                              stage.states[D3DTSS_COLORARG2], false);
                SetupCombiner(stage.states[D3DTSS_ALPHAOP], stage.states[D3DTSS_ALPHAARG1],
                              stage.states[D3DTSS_ALPHAARG2], true);
                glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, factor);
            }
        }
    }
    m_enabledUnits = enabled;
    m_stagesDirty = m_bindingDirty = false;
}

namespace
{
// Where a vertex attribute starts in the bound stream buffer.
const void* BufferOffset(size_t offset)
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
}
}  // namespace

void cGLDevice::ApplyVertexFormat(UINT stride)
{
    const GLsizei step = static_cast<GLsizei>(stride);
    size_t offset = 0;
    glVertexPointer(3, GL_FLOAT, step, BufferOffset(offset));
    offset += 12;
    if (m_fvf & D3DFVF_NORMAL)
    {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, step, BufferOffset(offset));
        offset += 12;
    }
    else
    {
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    if (m_fvf & D3DFVF_DIFFUSE)
    {
        // Colours are stored as B, G, R, A bytes.
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, step, BufferOffset(offset));
        offset += 4;
    }
    else
    {
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    glClientActiveTexture(GL_TEXTURE0);
    if (m_fvf & D3DFVF_TEX1)
    {
        static const GLint kSizes[4] = {2, 3, 4, 1};
        const GLint size = kSizes[(m_fvf >> 16) & 3];
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(size, GL_FLOAT, step, BufferOffset(offset));
    }
    else
    {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    m_arraysFvf = m_fvf;
    m_arraysStride = stride;
}

// A frame's vertices go into one buffer in one upload, each draw at a multiple of its stride,
// so the arrays point at the buffer's start and change only with the vertex format; a frame that
// does not fit after the last one starts a fresh buffer store. Returns each draw's first vertex.
const std::vector<size_t>& cGLDevice::StreamFrameVertices()
{
    const auto layout = [this](size_t start) {
        m_drawFirsts.clear();
        size_t offset = start;
        size_t at = 0;
        cFrameLog::cEntry e;
        while (m_log.Next(&at, &e))
            if (e.kind == LOGGED_DRAW)
            {
                const size_t stride = e.words[2];
                offset = (offset + stride - 1) / stride * stride;
                m_drawFirsts.push_back(offset / stride);
                offset += e.size;
            }
        return offset;
    };
    size_t start = m_streamOffset;
    size_t end = layout(start);
    bool wrapped = false;
    if (end > m_streamCapacity)
    {
        start = 0;
        end = layout(0);
        wrapped = true;
        // A new store only to grow, or where ranges cannot be mapped: a software rasteriser
        // clears every new store, which costs as much as the vertices' copy.
        if (end > m_streamCapacity || !m_mapBufferRange)
        {
            m_streamCapacity = std::max({m_streamCapacity, end, kStreamBytes});
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_streamCapacity), nullptr, GL_STREAM_DRAW);
        }
    }
    if (end == start)
        return m_drawFirsts;
    // Straight into the buffer where the OpenGL lets us map it. Back at its start the whole
    // store is given up, so the OpenGL keeps it apart from the draws still reading it; past the
    // last frame's range no draw has read it since, so nothing need wait.
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(end - start);
    const GLbitfield access = GL_MAP_WRITE_BIT | (wrapped ? GL_MAP_INVALIDATE_BUFFER_BIT
                                                          : GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    void* mapped = m_mapBufferRange
                       ? glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), bytes, access)
                       : nullptr;
    if (mapped)
        CopyDrawVertices(static_cast<uint8_t*>(mapped), start);
    // Without a mapping, or when the store was lost while mapped, through a copy of our own.
    if (!mapped || !glUnmapBuffer(GL_ARRAY_BUFFER))
    {
        if (m_staging.size() < end - start)
            m_staging.resize(end - start);
        CopyDrawVertices(m_staging.data(), start);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), bytes, m_staging.data());
    }
    m_streamOffset = end;
    return m_drawFirsts;
}

void cGLDevice::CopyDrawVertices(uint8_t* out, size_t start) const
{
    size_t at = 0;
    size_t draw = 0;
    cFrameLog::cEntry e;
    while (m_log.Next(&at, &e))
        if (e.kind == LOGGED_DRAW)
            std::memcpy(out + (m_drawFirsts[draw++] * e.words[2] - start), e.data, e.size);
}

void cGLDevice::ApplyDraw(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT stride, size_t first)
{
    if (m_transformsDirty)
        ApplyTransforms();
    if (m_stagesDirty || m_bindingDirty)
        ApplyStages();
    if (m_fvf != m_arraysFvf || stride != m_arraysStride)
        ApplyVertexFormat(stride);
    glDrawArrays(PrimitiveMode(type), static_cast<GLint>(first),
                 static_cast<GLsizei>(VertexCount(type, primitiveCount)));
}

void cGLDevice::ReadBackBuffer(int x, int y, int width, int height, std::vector<uint32_t>* pixels)
{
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
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels->begin() + top * row, pixels->begin() + (top + 1) * row,
                         pixels->begin() + bottom * row);
}

void cGLDevice::Scissor(const cPixelRect& r)
{
    glScissor(r.left, StorageY(r.top, r.bottom - r.top), r.right - r.left, r.bottom - r.top);
}

int cGLDevice::StorageY(int top, int height) const
{
    return m_topDown ? top : m_height - top - height;
}

bool cGLDevice::IsBackBufferOffscreen() const
{
    return m_topDown;
}

// Calls are logged until the frame is resolved, at the end of the scene, at Present or before
// anything that needs their result. A frame that opens with a clear of the whole target and
// repeats the last one call for call from the same states would draw the pixels the back buffer
// holds already: it is not drawn again.
void cGLDevice::LogCall(eLoggedCall kind, std::initializer_list<uint32_t> words, const void* data, size_t size)
{
    if (m_log.IsEmpty())
    {
        m_logStart = StateBytes();
        m_logViewport = m_viewport;
        m_logCleared = m_logDrew = false;
    }
    m_log.Put(kind, words, data, size);
}

std::vector<uint8_t> cGLDevice::StateBytes() const
{
    std::vector<uint8_t> bytes;
    const auto append = [&bytes](const void* data, size_t size) {
        const uint8_t* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    append(m_renderStates, sizeof(m_renderStates));
    for (const cStage& stage : m_stages)
    {
        append(&stage.texture, sizeof(stage.texture));
        const uint64_t stamp = stage.texture ? stage.texture->Stamp() : 0;
        append(&stamp, sizeof(stamp));
        append(stage.states, sizeof(stage.states));
        append(&stage.matrix, sizeof(stage.matrix));
    }
    append(&m_world, sizeof(m_world));
    append(&m_view, sizeof(m_view));
    append(&m_projection, sizeof(m_projection));
    append(&m_viewport, sizeof(m_viewport));
    append(&m_material, sizeof(m_material));
    append(&m_fvf, sizeof(m_fvf));
    return bytes;
}

const std::vector<cPixelRect>& cGLDevice::LogDamage()
{
    if (!m_canRepeat || !m_lastCleared || !m_logCleared || m_logStart != m_lastStart)
    {
        m_wholeScreen.assign(1, cPixelRect{0, 0, m_width, m_height});
        return m_wholeScreen;
    }
    // The logs start from the states the device holds now.
    const cLogView start{m_world, m_view, m_projection, m_viewport};
    return m_damage.Find(m_lastLog, m_log, start, m_width, m_height);
}

bool cGLDevice::ResolveFrame()
{
    if (m_log.IsEmpty())
        return false;
    const std::vector<cPixelRect>& damage = LogDamage();
    const bool drawn = !damage.empty();
    const std::vector<size_t>* firsts = drawn ? &StreamFrameVertices() : nullptr;
    if (!drawn)
    {
        // Nothing to draw: only the states are taken.
        ReplayLog(nullptr);
    }
    else if (damage.size() == 1 && damage[0] == cPixelRect{0, 0, m_width, m_height})
    {
        ReplayLog(firsts);
    }
    else
    {
        // Outside the damage the back buffer holds the pixels this frame would draw. Each
        // rectangle draws the frame from the states it starts from.
        const cAppliedStates start = AppliedStates();
        glEnable(GL_SCISSOR_TEST);
        for (size_t i = 0; i < damage.size(); ++i)
        {
            if (i > 0)
                RestoreStates(start);
            m_frameScissor = damage[i];
            Scissor(m_frameScissor);
            ReplayLog(firsts);
        }
        glDisable(GL_SCISSOR_TEST);
        m_frameScissor = cPixelRect{};
    }
    m_lastLog.Swap(m_log);
    m_lastStart.swap(m_logStart);
    m_lastCleared = m_logCleared;
    m_log.Clear();
    m_canRepeat = true;
    m_drawnSincePresent = m_drawnSincePresent || drawn;
    return drawn;
}

void cGLDevice::ReplayLog(const std::vector<size_t>* firsts)
{
    size_t draw = 0;
    size_t offset = 0;
    cFrameLog::cEntry e;
    while (m_log.Next(&offset, &e))
    {
        const uint32_t* w = e.words;
        if (!firsts && (e.kind == LOGGED_CLEAR || e.kind == LOGGED_DRAW))
            continue;
        switch (e.kind)
        {
        case LOGGED_CLEAR:
            ApplyClear(w[0], static_cast<const D3DRECT*>(static_cast<const void*>(e.data)), w[1], w[2],
                       FloatFromBits(w[3]), w[4]);
            break;
        case LOGGED_TRANSFORM:
            ApplyTransform(static_cast<D3DTRANSFORMSTATETYPE>(w[0]), reinterpret_cast<const D3DMATRIX*>(e.data));
            break;
        case LOGGED_VIEWPORT: ApplyViewport(reinterpret_cast<const D3DVIEWPORT8*>(e.data)); break;
        case LOGGED_MATERIAL: ApplyMaterial(reinterpret_cast<const D3DMATERIAL8*>(e.data)); break;
        case LOGGED_RENDER_STATE: ApplyRenderState(static_cast<D3DRENDERSTATETYPE>(w[0]), w[1]); break;
        case LOGGED_TEXTURE:
        {
            IDirect3DTexture8* texture = nullptr;
            std::memcpy(&texture, e.data, sizeof(texture));
            ApplyTexture(w[0], texture);
            break;
        }
        case LOGGED_STAGE_STATE:
            ApplyTextureStageState(w[0], static_cast<D3DTEXTURESTAGESTATETYPE>(w[1]), w[2]);
            break;
        case LOGGED_VERTEX_SHADER: ApplyVertexShader(w[0]); break;
        case LOGGED_DRAW: ApplyDraw(static_cast<D3DPRIMITIVETYPE>(w[0]), w[1], w[2], (*firsts)[draw++]); break;
        default: break;
        }
    }
}

cGLDevice::cAppliedStates cGLDevice::AppliedStates() const
{
    cAppliedStates s;
    std::memcpy(s.renderStates, m_renderStates, sizeof(s.renderStates));
    for (int i = 0; i < kStages; ++i)
        s.stages[i] = m_stages[i];
    s.world = m_world;
    s.view = m_view;
    s.projection = m_projection;
    s.viewport = m_viewport;
    s.material = m_material;
    s.fvf = m_fvf;
    return s;
}

void cGLDevice::RestoreStates(const cAppliedStates& s)
{
    const auto differs = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) != 0; };
    for (DWORD i = 0; i < 256; ++i)
        if (m_renderStates[i] != s.renderStates[i])
            ApplyRenderState(static_cast<D3DRENDERSTATETYPE>(i), s.renderStates[i]);
    for (DWORD i = 0; i < kStages; ++i)
    {
        if (m_stages[i].texture != s.stages[i].texture)
            ApplyTexture(i, s.stages[i].texture);
        for (DWORD type = 0; type < 32; ++type)
            if (m_stages[i].states[type] != s.stages[i].states[type])
                ApplyTextureStageState(i, static_cast<D3DTEXTURESTAGESTATETYPE>(type), s.stages[i].states[type]);
        if (differs(m_stages[i].matrix, s.stages[i].matrix))
            ApplyTransform(static_cast<D3DTRANSFORMSTATETYPE>(D3DTS_TEXTURE0 + i), &s.stages[i].matrix);
    }
    if (differs(m_world, s.world))
        ApplyTransform(D3DTS_WORLD, &s.world);
    if (differs(m_view, s.view))
        ApplyTransform(D3DTS_VIEW, &s.view);
    if (differs(m_projection, s.projection))
        ApplyTransform(D3DTS_PROJECTION, &s.projection);
    if (differs(m_viewport, s.viewport))
        ApplyViewport(&s.viewport);
    if (differs(m_material, s.material))
        ApplyMaterial(&s.material);
    ApplyVertexShader(s.fvf);
}

HRESULT cGLDevice::Clear(DWORD count, const D3DRECT* rects, DWORD flags, DWORD color, float z, DWORD stencil)
{
    if (!rects)
        count = 0;
    LogCall(LOGGED_CLEAR, {count, flags, color, BitsFromFloat(z), stencil}, rects, count * sizeof(D3DRECT));
    // Only a clear of everything before any draw makes the frame independent of what the
    // buffers held.
    const bool whole = m_logViewport.X == 0 && m_logViewport.Y == 0 &&
                       static_cast<int>(m_logViewport.Width) == m_width &&
                       static_cast<int>(m_logViewport.Height) == m_height;
    const bool hasStencil = m_depthBuffer != 0 && m_params.AutoDepthStencilFormat == D3DFMT_D24S8;
    const bool buffersCleared = (flags & D3DCLEAR_TARGET) && (m_depthBuffer == 0 || (flags & D3DCLEAR_ZBUFFER)) &&
                                (!hasStencil || (flags & D3DCLEAR_STENCIL));
    if (!m_logDrew && count == 0 && whole && buffersCleared)
        m_logCleared = true;
    return D3D_OK;
}

HRESULT cGLDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    const bool known = state == D3DTS_WORLD || state == D3DTS_VIEW || state == D3DTS_PROJECTION ||
                       (state >= D3DTS_TEXTURE0 && state < D3DTS_TEXTURE0 + kStages);
    if (!matrix || !known)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_TRANSFORM, {static_cast<uint32_t>(state)}, matrix, sizeof(*matrix));
    return D3D_OK;
}

HRESULT cGLDevice::SetViewport(const D3DVIEWPORT8* viewport)
{
    if (!viewport || viewport->Width == 0 || viewport->Height == 0)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_VIEWPORT, {}, viewport, sizeof(*viewport));
    m_logViewport = *viewport;
    return D3D_OK;
}

HRESULT cGLDevice::SetMaterial(const D3DMATERIAL8* material)
{
    if (!material)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_MATERIAL, {}, material, sizeof(*material));
    return D3D_OK;
}

HRESULT cGLDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (state >= 256)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_RENDER_STATE, {static_cast<uint32_t>(state), value});
    return D3D_OK;
}

HRESULT cGLDevice::SetTexture(DWORD stage, IDirect3DTexture8* texture)
{
    if (stage >= kStages)
        return D3DERR_INVALIDCALL;
    // The stamp tells apart new pixels, or a new texture at the address of an old one.
    const uint64_t stamp = texture ? static_cast<cGLTexture*>(texture)->Stamp() : 0;
    LogCall(LOGGED_TEXTURE, {stage, static_cast<uint32_t>(stamp), static_cast<uint32_t>(stamp >> 32)}, &texture,
            sizeof(texture));
    return D3D_OK;
}

HRESULT cGLDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    if (stage >= kStages || type >= 32)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_STAGE_STATE, {stage, static_cast<uint32_t>(type), value});
    return D3D_OK;
}

HRESULT cGLDevice::SetVertexShader(DWORD fvf)
{
    if (!(fvf & D3DFVF_XYZ))
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_VERTEX_SHADER, {fvf});
    m_loggedFvf = fvf;
    return D3D_OK;
}

HRESULT cGLDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertexData,
                                   UINT stride)
{
    const UINT vertices = VertexCount(type, primitiveCount);
    if (!vertexData || vertices == 0 || stride < 12 || m_loggedFvf == 0)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_DRAW, {static_cast<uint32_t>(type), primitiveCount, stride}, vertexData,
        static_cast<size_t>(vertices) * stride);
    m_logDrew = true;
    return D3D_OK;
}
