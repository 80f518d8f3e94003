/*
 * Turns the engine's drawing state into Direct3D 8 calls and remembers much of it, so that
 * unchanged values are not sent again. The setters compare with the cached state, send the
 * differences and store them; DrawPrimitives then draws with whatever is set. The device pointer
 * comes from a record that the device layer fills in. The cache must match the real device, so
 * SetHardwareDefaults has to run after a Reset.
 */
#include "engine/render/Render.h"

#include "engine/log/Log.h"

#include <cstring>

cRender* g_render = nullptr;

namespace
{
// Channels from 0..1 floats, each x 255 truncated toward zero.
uint32_t PackColor(float r, float g, float b, float a)
{
    // 0.5 becomes 127. The step through int32_t gives negative values a defined conversion.
    // Nothing is clamped: 1.1 becomes 280, and the mask leaves 24.
    const auto channel = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(v * 255.0f)); };
    return (channel(a) << 24) | ((channel(r) & 0xFF) << 16) | ((channel(g) & 0xFF) << 8) |
           (channel(b) & 0xFF);
}

D3DMATRIX ToDevice(const mat4& matrix)
{
    D3DMATRIX out;
    // A raw copy of 16 floats: mat4 must keep the device's layout, with translation in the fourth
    // row.
    std::memcpy(out.m, matrix.m, sizeof(out.m));
    return out;
}

// D3DFMT_UNKNOWN makes CreateDeviceTexture return null.
D3DFORMAT DeviceFormat(int32_t pixelFormatId)
{
    switch (pixelFormatId)
    {
    case PF_L8: return D3DFMT_L8;
    case PF_L8A8: return D3DFMT_A8L8;
    case PF_R5G6B5: return D3DFMT_R5G6B5;
    // Three bytes a pixel: a four-byte device format would read past the copied block.
    case PF_R8G8B8: return D3DFMT_R8G8B8;
    case PF_R8G8B8X8: return D3DFMT_X8R8G8B8;
    case PF_R8G8B8A8: return D3DFMT_A8R8G8B8;
    case PF_DXT1: return D3DFMT_DXT1;
    case PF_DXT3: return D3DFMT_DXT3;
    case PF_DXT5: return D3DFMT_DXT5;
    default: return D3DFMT_UNKNOWN;
    }
}
}  // namespace

cRender::cRender() : m_device(new cRenderDevice())
{
    const mat4 zero{{{0}}};
    m_projection = zero;
    m_view = zero;
    m_world = zero;
    // 0 is no valid blend operation, so it can't match D3DBLENDOP_ADD and the first enabling
    // SetBlend sends the operation, unless SetSoftwareDefaults has run before.
    m_blendOp = 0;
    for (cStageCache& stage : m_stages)
        stage = cStageCache{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
}

cRender::~cRender()
{
    FreeDevice();
}

void cRender::FreeDevice()
{
    delete m_device;
    // Lets the destructor call this again after an explicit FreeDevice.
    m_device = nullptr;
}

// Brings a new or freshly reset device and the cache to a common starting point. Without a device
// only the cache is reset.
void cRender::SetHardwareDefaults()
{
    if (IDirect3DDevice8* device = Device())
    {
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        if (m_device->presentParams.EnableAutoDepthStencil)
            device->SetRenderState(D3DRS_ZENABLE, 0);
        device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        // Makes each stage apply its texture matrix to two coordinates; without it,
        // TRANSFORM_TEXTURE would have no effect.
        for (DWORD stage = 0; stage < kStageCount; ++stage)
            device->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
        device->SetRenderState(D3DRS_LIGHTING, 0);
    }
    SetSoftwareDefaults();
    Log("  cRender", "^6", "Set hardware defaults - ok");
}

// Touches only the cache and sends nothing, so it is correct only while the device holds its own
// defaults, as after Reset.
void cRender::SetSoftwareDefaults()
{
    m_vertexFormat = cVertexFormat();
    m_projection = mat4();
    m_view = mat4();
    m_world = mat4();
    m_alphaTest = false;
    // 0 is no valid compare function or blend factor, so the next call that enables the test or
    // blending sends real values.
    m_alphaFunction = 0;
    m_alphaReference = 0.0f;
    m_blend = false;
    m_blendSource = 0;
    m_blendDestination = 0;
    m_blendOp = D3DBLENDOP_ADD;
    m_currentStage = 0;
    for (cStageCache& stage : m_stages)
        stage = cStageCache();
    Log("  cRender", "^6", "Set software defaults - ok");
}

// Uses the device without a check; the caller must have made sure there is one.
void cRender::ApplyViewport(const cRenderViewport& viewport)
{
    const D3DVIEWPORT8 deviceViewport{static_cast<DWORD>(viewport.x), static_cast<DWORD>(viewport.y),
                                      static_cast<DWORD>(viewport.width),
                                      static_cast<DWORD>(viewport.height), 0.0f, 1.0f};
    Device()->SetViewport(&deviceViewport);
}

void cRender::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!Device())
        return;
    // A width or height below 1 asks for the full viewport again, which is sent only if a custom
    // one is active.
    if (width >= 1 && height >= 1)
    {
        m_customViewport = cRenderViewport{x, y, width, height};
        ApplyViewport(m_customViewport);
    }
    else if (m_customViewport.width >= 1 && m_customViewport.height >= 1)
    {
        ApplyViewport(m_fullViewport);
        m_customViewport = cRenderViewport();
    }
}

void cRender::SetClearColor(float r, float g, float b, float a)
{
    // Only stored here, so it works without a device.
    m_device->clearColor = PackColor(r, g, b, a);
}

void cRender::SetTransform(const mat4& matrix, int32_t kind)
{
    IDirect3DDevice8* device = Device();
    switch (kind)
    {
    case TRANSFORM_PROJECTION:
    {
        // The cache keeps the caller's matrix, not the one adjusted for the device.
        m_projection = matrix;
        // The caller's depth runs -1..1, the device's 0..1.
        D3DMATRIX adjusted = ToDevice(matrix);
        // For Begin2D's projection, where w is 1 and m[3][2] is 0, this gives z * 0.5 + 0.5: -1
        // becomes 0, 0 becomes 0.5 and 1 stays 1.
        adjusted.m[2][2] *= 0.5f;
        adjusted.m[3][2] += 0.5f;
        if (device)
            device->SetTransform(D3DTS_PROJECTION, &adjusted);
        break;
    }
    case TRANSFORM_VIEW:
    {
        m_view = matrix;
        const D3DMATRIX view = ToDevice(matrix);
        if (device)
            device->SetTransform(D3DTS_VIEW, &view);
        break;
    }
    case TRANSFORM_WORLD:
    {
        m_world = matrix;
        const D3DMATRIX world = ToDevice(matrix);
        if (device)
            device->SetTransform(D3DTS_WORLD, &world);
        break;
    }
    case TRANSFORM_TEXTURE:
    {
        // Two-dimensional coordinates take their translation from the third row.
        D3DMATRIX texture = ToDevice(mat4());
        // The fourth row of the caller's matrix moves to the third. For Begin2D's flip, m[3][1] =
        // 1 lands in m[2][1], and v becomes 1 - v.
        for (int column = 0; column < 3; ++column)
        {
            texture.m[0][column] = matrix.m[0][column];
            texture.m[1][column] = matrix.m[1][column];
            texture.m[2][column] = matrix.m[3][column];
        }
        // Goes to the current stage only.
        if (device)
            device->SetTransform(static_cast<D3DTRANSFORMSTATETYPE>(D3DTS_TEXTURE0 + m_currentStage),
                                 &texture);
        break;
    }
    default: break;
    }
}

void cRender::SetAlphaTest(uint32_t function, float reference)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return;
    if (function == 0)
    {
        if (m_alphaTest)
            device->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
        // Function and reference stay cached, so enabling the test again with the same values
        // sends just the enable state.
        m_alphaTest = false;
        return;
    }
    if (!m_alphaTest)
        device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    if (function != m_alphaFunction)
        device->SetRenderState(D3DRS_ALPHAFUNC, function);
    // The device compares in 0..255: a reference of 0.5 is sent as 127.
    if (reference != m_alphaReference)
        device->SetRenderState(D3DRS_ALPHAREF,
                               static_cast<DWORD>(static_cast<int32_t>(reference * 255.0f)));
    m_alphaFunction = function;
    m_alphaReference = reference;
    m_alphaTest = true;
}

void cRender::SetBlend(uint32_t source, uint32_t destination)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return;
    // A 0 for either factor turns blending off; the cached factors are kept for the next time.
    if (source == 0 || destination == 0)
    {
        if (m_blend)
            device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        m_blend = false;
        return;
    }
    if (!m_blend)
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    if (source != m_blendSource)
        device->SetRenderState(D3DRS_SRCBLEND, source);
    if (destination != m_blendDestination)
        device->SetRenderState(D3DRS_DESTBLEND, destination);
    if (m_blendOp != D3DBLENDOP_ADD)
        device->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    m_blendSource = source;
    m_blendDestination = destination;
    m_blendOp = D3DBLENDOP_ADD;
    m_blend = true;
}

void cRender::SetMaterialColor(float r, float g, float b, float a)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return;
    D3DMATERIAL8 material{};
    material.Emissive = D3DCOLORVALUE{r, g, b, a};
    // Lit vertices take their alpha from the diffuse colour, so alpha is repeated here while the
    // visible colour comes from the emissive part.
    material.Diffuse = D3DCOLORVALUE{0.0f, 0.0f, 0.0f, a};
    device->SetMaterial(&material);
}

// Only the fields of description are used, not its texture. The caller owns the result, whose
// destructor releases the interface. Null means no device, no description, an unsupported format
// or a failed creation.
cDeviceTexture* cRender::CreateDeviceTexture(const cDeviceTexture* description)
{
    IDirect3DDevice8* device = Device();
    if (!device || !description)
        return nullptr;
    const D3DFORMAT format = DeviceFormat(description->format.id);
    if (format == D3DFMT_UNKNOWN)
        return nullptr;
    // 0 asks for the full mip chain, 1 for a single level: a 256x256 texture with a mip filter
    // gets 9 levels, down to 1x1. The real number is read back below.
    const UINT levels = description->filter >= TEXFILTER_LINEAR_MIP_POINT ? 0 : 1;
    IDirect3DTexture8* texture = nullptr;
    // Managed textures survive a Reset, so Begin needn't recreate them.
    if (FAILED(device->CreateTexture(static_cast<UINT>(description->width),
                                     static_cast<UINT>(description->height), levels, 0, format,
                                     D3DPOOL_MANAGED, &texture)) ||
        !texture)
        return nullptr;
    cDeviceTexture* result = new cDeviceTexture();
    result->width = description->width;
    result->height = description->height;
    result->levels = static_cast<int32_t>(texture->GetLevelCount());
    result->format = description->format;
    result->filter = description->filter;
    result->address = description->address;
    result->texture = texture;
    return result;
}

void cRender::SetTexture(const cDeviceTexture* texture)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return;
    cStageCache& stage = m_stages[m_currentStage];
    const DWORD stageIndex = static_cast<DWORD>(m_currentStage);
    if (!texture)
    {
        if (stage.texture)
        {
            device->SetTexture(stageIndex, nullptr);
            stage.texture = nullptr;
        }
        return;
    }
    // Filter and address are looked at only when the bound texture changes, so new values on a
    // texture already bound wait until it is bound again.
    if (texture->texture == stage.texture)
        return;
    device->SetTexture(stageIndex, texture->texture);
    stage.texture = texture->texture;
    if (texture->filter != stage.filter)
    {
        // Minification, magnification and mip filter of each filter kind.
        static const DWORD kFilters[4][3] = {
            {D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_NONE},
            {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_NONE},
            {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_POINT},
            {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_LINEAR},
        };
        // A filter outside 0..3 samples as point, while the cache keeps the original value for the
        // comparison.
        const int kind = texture->filter >= 0 && texture->filter <= 3 ? texture->filter : 0;
        stage.filter = texture->filter;
        device->SetTextureStageState(stageIndex, D3DTSS_MINFILTER, kFilters[kind][0]);
        device->SetTextureStageState(stageIndex, D3DTSS_MAGFILTER, kFilters[kind][1]);
        device->SetTextureStageState(stageIndex, D3DTSS_MIPFILTER, kFilters[kind][2]);
    }
    if (texture->address != stage.address)
    {
        stage.address = texture->address;
        const DWORD address = static_cast<DWORD>(texture->address);
        device->SetTextureStageState(stageIndex, D3DTSS_ADDRESSU, address);
        device->SetTextureStageState(stageIndex, D3DTSS_ADDRESSV, address);
        device->SetTextureStageState(stageIndex, D3DTSS_ADDRESSW, address);
    }
}

void cRender::ForgetTexture(const IDirect3DTexture8* texture)
{
    // The same texture may be cached in several stages, so the search doesn't stop at the first
    // match. No device call is made.
    for (cStageCache& stage : m_stages)
        if (stage.texture == texture)
            stage.texture = nullptr;
}

void cRender::SetTextureFactor(float r, float g, float b, float a)
{
    // Not cached: the factor is sent on each call.
    if (IDirect3DDevice8* device = Device())
        device->SetRenderState(D3DRS_TEXTUREFACTOR, PackColor(r, g, b, a));
}

void cRender::SetTextureStageOps(DWORD colorOp, DWORD colorArg1, DWORD colorArg2, DWORD alphaOp,
                                 DWORD alphaArg1, DWORD alphaArg2)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return;
    cStageCache& stage = m_stages[m_currentStage];
    // The six values are treated as one set: a single difference sends them all for the current
    // stage.
    if (stage.colorOp == colorOp && stage.colorArg1 == colorArg1 && stage.colorArg2 == colorArg2 &&
        stage.alphaOp == alphaOp && stage.alphaArg1 == alphaArg1 && stage.alphaArg2 == alphaArg2)
        return;
    const DWORD index = static_cast<DWORD>(m_currentStage);
    device->SetTextureStageState(index, D3DTSS_COLOROP, colorOp);
    device->SetTextureStageState(index, D3DTSS_COLORARG1, colorArg1);
    device->SetTextureStageState(index, D3DTSS_COLORARG2, colorArg2);
    device->SetTextureStageState(index, D3DTSS_ALPHAOP, alphaOp);
    device->SetTextureStageState(index, D3DTSS_ALPHAARG1, alphaArg1);
    device->SetTextureStageState(index, D3DTSS_ALPHAARG2, alphaArg2);
    stage.colorOp = colorOp;
    stage.colorArg1 = colorArg1;
    stage.colorArg2 = colorArg2;
    stage.alphaOp = alphaOp;
    stage.alphaArg1 = alphaArg1;
    stage.alphaArg2 = alphaArg2;
}

void cRender::SetVertexFormat(const cVertexFormat& format)
{
    if (format == m_vertexFormat)
        return;
    // DrawPrimitives takes its stride from this format, so it must be set before drawing.
    m_vertexFormat = format;
    const DWORD fvf = format.FVF();
    // Direct3D 8 takes a vertex format code in place of a shader handle.
    if (fvf != 0 && Device())
        Device()->SetVertexShader(fvf);
}

void cRender::DrawPrimitives(int32_t primitives, int32_t vertices, const void* data)
{
    if (primitives == 0 || vertices == 0 || !data)
    {
        Log("cRender", "^5", "Trying to draw empty primitive.");
        return;
    }
    if (IDirect3DDevice8* device = Device())
    {
        // Reads primitives * 3 vertices straight from data during the call: two triangles of
        // 24-byte vertices need 144 bytes. The vertices argument isn't passed on; it serves the
        // empty check and the statistics.
        const HRESULT hr = device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(primitives),
                                                   data, static_cast<UINT>(m_vertexFormat.Stride()));
        if (FAILED(hr))
            Log("cRender", "^5", "DrawPrimitives. DIP return code: 0x%08X", static_cast<int>(hr));
    }
    // Counted even if the draw failed or there is no device.
    m_frame.vertices += vertices;
    m_frame.primitives += primitives;
    m_frame.drawCalls += 1;
}

void CreateRender()
{
    // A second call keeps the existing renderer and its state.
    if (g_render)
        Log("CreateRender", "^5", "Already exist");
    else
        g_render = new cRender();
    Log("CreateRender", "^6", "Ok");
}
