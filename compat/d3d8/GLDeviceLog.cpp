// The device's entry points log their calls; a frame is resolved (drawn, or skipped as the
// last one again) from the log.
#include "compat/d3d8/GLDevice.h"

#include "compat/d3d8/DeviceValues.h"
#include "compat/d3d8/GLTexture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

namespace
{
// Log words are uint32_t, so a float travels as its exact bit pattern: 1.0f becomes 0x3F800000.
// Nothing is rounded, and two values match in the log only if their bits do.
uint32_t BitsFromFloat(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The inverse, used when ReplayLog hands the logged depth back to ApplyClear.
float FloatFromBits(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}
}  // namespace

// Calls are logged until the frame is resolved, at the end of the scene, at Present or before
// anything that needs their result. A frame that opens with a clear of the whole target and
// repeats the last one call for call from the same states would draw the pixels the back buffer
// holds already: it is not drawn again.
void cGLDevice::LogCall(eLoggedCall kind, std::initializer_list<uint32_t> words, const void* data, size_t size)
{
    // The first call of a log takes the snapshot before Put makes the log non-empty. The Set
    // methods only log, so the members still hold the states from before this call.
    if (m_log.IsEmpty())
    {
        m_logStart = StateBytes();
        // Follows the viewport as the logged calls leave it, while m_viewport changes only on
        // replay.
        m_logViewport = m_viewport;
        m_logCleared = m_logDrew = false;
    }
    m_log.Put(kind, words, data, size);
}

// Flattens the applied states into bytes so that two frame starts compare with one vector
// comparison. A state that affects drawing has to be appended here, or a change in it would go
// unnoticed.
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
        // A texture bound in an earlier frame has no entry in this log, so its stamp has to be
        // part of the start states for changed pixels to show.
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

// Returns the rectangles that have to be drawn again; an empty list means the frame matches the
// last one.
const std::vector<cPixelRect>& cGLDevice::LogDamage()
{
    // Logs are comparable only when both frames cleared everything first and began from identical
    // state bytes. Otherwise the whole target counts as damaged.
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
    // With no calls logged, the last frame's log and start states stay as they are for the next
    // comparison.
    if (m_log.IsEmpty())
        return false;
    // Has to come before any replay, because LogDamage reads the members as the states the log
    // starts from.
    const std::vector<cPixelRect>& damage = LogDamage();
    const bool drawn = !damage.empty();
    // The vertices are streamed once and shared by the replays of all rectangles. A null pointer
    // tells ReplayLog to leave out clears and draws.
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
            // The first rectangle already finds the start states. With three rectangles the log is
            // replayed three times and the states restored twice, so the device ends with the
            // states the frame leaves behind.
            if (i > 0)
                RestoreStates(start);
            m_frameScissor = damage[i];
            Scissor(m_frameScissor);
            ReplayLog(firsts);
        }
        glDisable(GL_SCISSOR_TEST);
        m_frameScissor = cPixelRect{};
    }
    // The swap comes before Clear: m_log then holds the older frame, which can be dropped. The
    // emptied log makes the next LogCall take a new snapshot.
    m_lastLog.Swap(m_log);
    m_lastStart.swap(m_logStart);
    m_lastCleared = m_logCleared;
    m_log.Clear();
    m_canRepeat = true;
    // Accumulates, since a frame may be resolved more than once before Present and a later skip
    // must not hide an earlier draw.
    m_drawnSincePresent = m_drawnSincePresent || drawn;
    return drawn;
}

// Walks the log in call order and carries out each entry through its Apply method. The word order
// in each case must match what the logging method put in. The log is left unchanged, so it can be
// replayed for each rectangle.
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
            // The pointer is the entry's data; the two stamp words after the stage serve
            // comparison only and are not used here.
            IDirect3DTexture8* texture = nullptr;
            std::memcpy(&texture, e.data, sizeof(texture));
            ApplyTexture(w[0], texture);
            break;
        }
        case LOGGED_STAGE_STATE:
            ApplyTextureStageState(w[0], static_cast<D3DTEXTURESTAGESTATETYPE>(w[1]), w[2]);
            break;
        case LOGGED_VERTEX_SHADER: ApplyVertexShader(w[0]); break;
        // Draws take their first vertex by position, so firsts needs one element per logged draw,
        // in log order.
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

// Goes back to a saved state through the same Apply methods as the replay, and calls them only for
// values that differ, apart from the vertex format.
void cGLDevice::RestoreStates(const cAppliedStates& s)
{
    // Compares bytes, not numbers: 0.0f and -0.0f count as different, which costs only an extra
    // Apply call.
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
    // Without rectangles the count must be zero, or the size passed below would describe data that
    // isn't there.
    if (!rects)
        count = 0;
    LogCall(LOGGED_CLEAR, {count, flags, color, BitsFromFloat(z), stencil}, rects, count * sizeof(D3DRECT));
    // Only a clear of everything before any draw makes the frame independent of what the
    // buffers held.
    const bool whole = m_logViewport.X == 0 && m_logViewport.Y == 0 &&
                       static_cast<int>(m_logViewport.Width) == m_width &&
                       static_cast<int>(m_logViewport.Height) == m_height;
    // Each buffer that exists has to be cleared: with D24S8 that takes the target, depth and
    // stencil flags, with D16 target and depth, and without a depth buffer the target alone.
    const bool hasStencil = m_depthBuffer != 0 && m_params.AutoDepthStencilFormat == D3DFMT_D24S8;
    const bool buffersCleared = (flags & D3DCLEAR_TARGET) && (m_depthBuffer == 0 || (flags & D3DCLEAR_ZBUFFER)) &&
                                (!hasStencil || (flags & D3DCLEAR_STENCIL));
    if (!m_logDrew && count == 0 && whole && buffersCleared)
        m_logCleared = true;
    return D3D_OK;
}

HRESULT cGLDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    // Arguments are checked while logging, because the replay has no way to return an error to the
    // caller.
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
    // Must follow LogCall, which on the first call of a log resets m_logViewport to the applied
    // viewport and would overwrite this value.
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
    // The same bound as the loop in RestoreStates; a larger state never reaches the log.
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
    // The 64-bit stamp is split into low and high words: 0x100000002 is logged as 2 and 1.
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
    // The format as of the last logged call, which DrawPrimitiveUP checks before the replay has
    // applied it.
    m_loggedFvf = fvf;
    return D3D_OK;
}

HRESULT cGLDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertexData,
                                   UINT stride)
{
    // A triangle list of 2 primitives has 6 vertices; with a stride of 24 the entry carries 144
    // bytes. The least stride, 12, is the three floats of a position.
    const UINT vertices = VertexCount(type, primitiveCount);
    if (!vertexData || vertices == 0 || stride < 12 || m_loggedFvf == 0)
        return D3DERR_INVALIDCALL;
    LogCall(LOGGED_DRAW, {static_cast<uint32_t>(type), primitiveCount, stride}, vertexData,
        static_cast<size_t>(vertices) * stride);
    // Set after LogCall, which clears it when this draw opens the log. From here on a Clear no
    // longer marks the frame as cleared.
    m_logDrew = true;
    return D3D_OK;
}
