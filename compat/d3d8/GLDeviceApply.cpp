// The device's states, clears and draws as OpenGL calls: what a logged frame replays.
#include "compat/d3d8/GLDevice.h"

#include "compat/d3d8/DeviceValues.h"
#include "compat/d3d8/GLTexture.h"
#include "compat/d3d8/MatrixMath.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace
{
// The least store of the vertex stream buffer: several frames of a busy 2D scene.
constexpr size_t kStreamBytes = size_t{4} << 20;

// Both APIs list the eight comparisons in the same order, so the distance from the first one
// carries over: D3DCMP_LESSEQUAL is 3 past D3DCMP_NEVER, and 3 past GL_NEVER is GL_LEQUAL. A value
// out of range, such as the 0 of a state not yet set, lets everything pass.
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

GLint CombineSource(DWORD arg)
{
    // The low four bits choose the source; the modifier bits above them are left to
    // CombineOperand. D3DTA_CURRENT falls to GL_PREVIOUS, which on unit 0 is the vertex colour, as
    // Direct3D has it for stage 0.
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
    // OpenGL's alpha combiner accepts alpha operands alone, so the alpha half gets one whatever
    // the argument asks for. In the colour half, a texture with D3DTA_COMPLEMENT gives
    // GL_ONE_MINUS_SRC_COLOR.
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
    // D3DTOP_MODULATE and operations without a case below keep this mode and a factor of 1.
    GLint mode = GL_MODULATE;
    float factor = 1.0f;
    switch (op)
    {
    // Passes the previous result through. This serves the alpha half, as ApplyStages stops at a
    // stage whose colour operation is disabled.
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
    // Written each time, because the unit would otherwise keep a 2 or 4 from an earlier operation.
    glTexEnvf(GL_TEXTURE_ENV, scale, factor);
}

// Texture times current colour for both halves: the plain environment mode does it.
bool IsPlainModulate(const DWORD* states)
{
    // The match is exact: swapped arguments take the combiner path, with the same result. A scale
    // left by an earlier combiner does not matter here, since OpenGL applies it in GL_COMBINE mode
    // alone.
    return states[D3DTSS_COLOROP] == D3DTOP_MODULATE && states[D3DTSS_ALPHAOP] == D3DTOP_MODULATE &&
           states[D3DTSS_COLORARG1] == D3DTA_TEXTURE && states[D3DTSS_COLORARG2] == D3DTA_CURRENT &&
           states[D3DTSS_ALPHAARG1] == D3DTA_TEXTURE && states[D3DTSS_ALPHAARG2] == D3DTA_CURRENT;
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

// Collects the buffers to clear, clears them area by area, then puts back the scissor and depth
// mask that later draws rely on. A requested buffer the device does not have is left out of the
// mask without an error.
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
        // glClear obeys the depth mask, so with D3DRS_ZWRITEENABLE off the depth buffer would stay
        // as it was. The end of the method restores the mask.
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
        // A rectangle outside the area leaves nothing to clear, and an inverted one would hand
        // glScissor a negative size.
        if (r.IsEmpty())
            return;
        Scissor(r);
        glClear(mask);
    };
    if (count == 0 || !rects)
    {
        // The whole buffer is cleared without setting a scissor; a frame scissor, if there is one,
        // must then span the buffer as well.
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
        // With a viewport of 640 x 480 at the origin, a rectangle from (600, 400) to (700, 500) is
        // cut to end at (640, 480).
        for (DWORD i = 0; i < count; ++i)
            clearRect(cPixelRect{rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2}.Intersect(area));
    }
    // While a frame is drawn over its damage, the draws that follow must stay inside it, so the
    // test stays on and gets that rectangle back.
    if (m_frameScissor.IsEmpty())
        glDisable(GL_SCISSOR_TEST);
    else
        Scissor(m_frameScissor);
    glDepthMask(m_renderStates[D3DRS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    return D3D_OK;
}

// Stores the matrix and marks the transforms dirty; ApplyDraw loads them, so several changes
// before a draw cost one load. Texture matrices of stages from kStages up are refused.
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
    // ApplyTransforms divides by both dimensions, so a zero one is refused and the old viewport
    // stays.
    if (!viewport || viewport->Width == 0 || viewport->Height == 0)
        return D3DERR_INVALIDCALL;
    m_viewport = *viewport;
    glViewport(static_cast<GLint>(viewport->X),
               StorageY(static_cast<int>(viewport->Y), static_cast<int>(viewport->Height)),
               static_cast<GLsizei>(viewport->Width), static_cast<GLsizei>(viewport->Height));
    glDepthRange(viewport->MinZ, viewport->MaxZ);
    // The half-pixel shift in the projection depends on the viewport's size, so the matrix has to
    // be rebuilt.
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
    // OpenGL refuses a shininess outside 0 to 128, so a power of 200 is sent as 128.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::min(std::max(material->Power, 0.0f), 128.0f));
    return D3D_OK;
}

void cGLDevice::ApplyAlphaFunc()
{
    // Alpha x 255 against an integer reference: half a step keeps 8-bit values on the right side.
    const float reference = static_cast<float>(m_renderStates[D3DRS_ALPHAREF] & 0xFF);
    switch (m_renderStates[D3DRS_ALPHAFUNC])
    {
    // With a reference of 128 the limit is 128.5 / 255: alpha 128 fails and 129 passes.
    case D3DCMP_GREATER: glAlphaFunc(GL_GREATER, (reference + 0.5f) / 255.0f); break;
    case D3DCMP_GREATEREQUAL: glAlphaFunc(GL_GREATER, (reference - 0.5f) / 255.0f); break;
    case D3DCMP_LESS: glAlphaFunc(GL_LESS, (reference - 0.5f) / 255.0f); break;
    case D3DCMP_LESSEQUAL: glAlphaFunc(GL_LESS, (reference + 0.5f) / 255.0f); break;
    default: glAlphaFunc(CompareFunction(m_renderStates[D3DRS_ALPHAFUNC]), reference / 255.0f); break;
    }
}

void cGLDevice::ApplyBlendFunc()
{
    // OpenGL takes both factors in one call, so a change of either sends the pair.
    glBlendFunc(BlendFactor(m_renderStates[D3DRS_SRCBLEND]), BlendFactor(m_renderStates[D3DRS_DESTBLEND]));
}

void cGLDevice::ApplyCullMode()
{
    // Stored top row first, a triangle clockwise on screen is counter-clockwise to OpenGL.
    const DWORD mode = m_renderStates[D3DRS_CULLMODE];
    if (mode == D3DCULL_CW || mode == D3DCULL_CCW)
    {
        glEnable(GL_CULL_FACE);
        // SetDefaultStates makes counter-clockwise the front. D3DCULL_CW thus drops GL_FRONT off
        // screen, where the rows are turned over, and GL_BACK in the window's own buffer;
        // D3DCULL_CCW does the reverse.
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
    // Stored before the switch, since ApplyAlphaFunc, ApplyBlendFunc and ApplyCullMode read the
    // value from here. A state without a case is kept but sends nothing to OpenGL.
    m_renderStates[state] = value;
    const auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    switch (state)
    {
    // Without a depth buffer the test stays off even when asked for.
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
    // The factor is part of the texture units' environment, which ApplyStages sends at the next
    // draw.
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
    // A plain pointer, with no reference taken here; OnTextureDestroyed clears it when the texture
    // goes away. Null is allowed and samples white. The cast requires the texture to be a
    // cGLTexture.
    m_stages[stage].texture = static_cast<cGLTexture*>(texture);
    m_bindingDirty = true;
    return D3D_OK;
}

HRESULT cGLDevice::ApplyTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    if (stage >= kStages || type >= 32)
        return D3DERR_INVALIDCALL;
    m_stages[stage].states[type] = value;
    // Sorts the state by the work that redoes it: wrap and filter settings go with the texture
    // binding, the transform flags with the texture matrix, and the rest with the combiner. Parts
    // that did not change are not sent again.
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
    // ApplyVertexFormat puts three floats of position first, so a format needs D3DFVF_XYZ; plain
    // D3DFVF_XYZRHW uses another bit and is refused.
    if (!(fvf & D3DFVF_XYZ))
        return D3DERR_INVALIDCALL;
    m_fvf = fvf;
    return D3D_OK;
}

void cGLDevice::OnTextureChanging()
{
    // Logged draws refer to a texture by pointer, so they have to be drawn before its pixels
    // change, or they would show the new ones.
    ResolveFrame();
}

void cGLDevice::OnTextureDestroyed(cGLTexture* texture)
{
    // The log is resolved first, while the texture its draws may point to still exists. Done the
    // other way round, replaying the log could put the pointer back into a stage.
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
    // Clip space is 2 wide, so with a 640 x 480 viewport half a pixel is 1/640 across and 1/480
    // down. The last row is multiplied by w, so the shift survives the perspective divide. Depth
    // becomes 2z - w: z = 0 gives -w and z = w gives w.
    D3DMATRIX fix{};
    fix.m[0][0] = 1.0f;
    fix.m[1][1] = -ySign;
    fix.m[2][2] = 2.0f;
    fix.m[3][0] = 1.0f / static_cast<float>(m_viewport.Width);
    fix.m[3][1] = ySign / static_cast<float>(m_viewport.Height);
    fix.m[3][2] = -1.0f;
    fix.m[3][3] = 1.0f;
    // Vertices are rows in this convention, so the matrix on the right acts last.
    const D3DMATRIX projection = Multiply(m_projection, fix);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&projection.m[0][0]);

    glMatrixMode(GL_TEXTURE);
    for (int i = 0; i < kStages; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        const cStage& stage = m_stages[i];
        // Just D3DTTFF_COUNT2 is carried out; with other flags the coordinates pass unchanged and
        // the stage's matrix has no effect.
        if (stage.states[D3DTSS_TEXTURETRANSFORMFLAGS] != D3DTTFF_COUNT2)
        {
            glLoadIdentity();
            continue;
        }
        // Two coordinates (u, v) go in as (u, v, 1): the third row translates.
        const D3DMATRIX& t = stage.matrix;
        // OpenGL fills two coordinates up to (u, v, 0, 1), so the translation moves from the third
        // row to the fourth: a t.m[2][0] of 0.25 adds 0.25 to u.
        const GLfloat m[16] = {t.m[0][0], t.m[0][1], 0, 0, t.m[1][0], t.m[1][1], 0, 0,
                               0,         0,         0, 0, t.m[2][0], t.m[2][1], 0, 1};
        glLoadMatrixf(m);
    }
    glMatrixMode(GL_MODELVIEW);
    m_transformsDirty = false;
}

// Acts on the texture bound to the active unit, so ApplyStages must bind it first. The white
// texture is left with the filters Init gave it.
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
    // OpenGL keeps these settings in the texture rather than the unit, so the last values sent are
    // remembered on the texture and equal ones are skipped.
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
    // Runs past the enabled stages to switch off units left from before: going from three stages
    // to one, unit 0 is kept and units 1 and 2 are disabled.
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
        // A unit just switched on is set up in full: the dirty flags may have been cleared while
        // it was off, so they say nothing about changes it missed.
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
                // GL_CONSTANT reads this colour. The plain mode above has no use for it, so it
                // goes out with the combiner alone.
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
    // With a buffer bound, OpenGL takes the pointer argument as a byte offset into it.
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
}
}  // namespace

// Attributes follow each other in the order position, normal, colour, texture coordinates, with
// absent ones taking no room. A position, a colour and two coordinates start at 0, 12 and 16. The
// stream buffer must be bound when this runs.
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
        // A draw with a colour array leaves the current colour undefined, so formats without
        // colours set white here.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    glClientActiveTexture(GL_TEXTURE0);
    if (m_fvf & D3DFVF_TEX1)
    {
        static const GLint kSizes[4] = {2, 3, 4, 1};
        // Bits 16 and 17 of the format give the size of the first coordinate set: 0 means two
        // floats, 1 three, 2 four and 3 one.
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
    // Works out places without copying, so it can run again from another start. It refills
    // m_drawFirsts in log order and returns the end of the range.
    const auto layout = [this](size_t start) {
        m_drawFirsts.clear();
        size_t offset = start;
        size_t at = 0;
        cFrameLog::cEntry e;
        while (m_log.Next(&at, &e))
            if (e.kind == LOGGED_DRAW)
            {
                const size_t stride = e.words[2];
                // Rounds up to a multiple of the stride, which must not be zero: from byte 100
                // with a stride of 24 the draw starts at 120, which is vertex 5.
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
            // Large enough for this frame, but no smaller than before and no less than 4 MiB.
            m_streamCapacity = std::max({m_streamCapacity, end, kStreamBytes});
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_streamCapacity), nullptr, GL_STREAM_DRAW);
        }
    }
    // There is nothing to copy, and mapping a range of length zero is an OpenGL error.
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
    // Draws come in the order StreamFrameVertices laid them out, so a running index finds each
    // one's place; the log must not change in between. With start 100, first vertex 5 and stride
    // 24, the copy goes to 120 - 100 = 20.
    size_t draw = 0;
    cFrameLog::cEntry e;
    while (m_log.Next(&at, &e))
        if (e.kind == LOGGED_DRAW)
            std::memcpy(out + (m_drawFirsts[draw++] * e.words[2] - start), e.data, e.size);
}

// Sends the state that changed since the last draw, then draws from the stream buffer, which
// StreamFrameVertices must have filled beforehand. The arrays point at the buffer's start, so
// first is the vertex index it worked out for this draw, not a byte offset.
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

