/*
 * Answers Direct3D 8 calls without drawing: a call is written as text into the recorder, then
 * answered from the recorder's options or from cLossState. D3D8CreateRecording makes the interface
 * object, its CreateDevice makes devices, and these make textures and depth surfaces. Interface,
 * devices and textures share one recorder that none of them owns, so it must outlive them. Calls
 * are logged before their outcome is decided, so failed ones appear in the log too.
 */
#include "compat/d3d8/RecordingDevice.h"

#include "compat/d3d8/DepthSurface.h"

#include <cmath>
#include <cstdio>

namespace
{
// Backs its locks with real memory, so a caller can write pixels as on a drawing device. Only
// locks and unlocks are logged; GetLevelCount leaves no trace.
class cRecordingTexture : public cRefCounted<IDirect3DTexture8>
{
public:
    cRecordingTexture(cD3D8Recorder* recorder, int id, UINT width, UINT height, UINT levels,
                      D3DFORMAT format)
        : m_recorder(recorder), m_id(id), m_memory(width, height, levels, format)
    {
    }

    // The number that stands for this texture in the log, since a pointer would differ from run to
    // run.
    int Id() const { return m_id; }
    DWORD GetLevelCount() override { return m_memory.LevelCount(); }
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT*, DWORD flags) override
    {
        m_recorder->calls.push_back(D3D8CallText("LockRect", {double(m_id), double(level), double(flags)}));
        return m_memory.Lock(level, locked);
    }
    HRESULT UnlockRect(UINT level) override
    {
        m_recorder->calls.push_back(D3D8CallText("UnlockRect", {double(m_id), double(level)}));
        // Checks the level's range only: an unlock without a lock before it also succeeds.
        return level < m_memory.LevelCount() ? D3D_OK : D3DERR_INVALIDCALL;
    }

private:
    cD3D8Recorder* m_recorder;
    int m_id;
    cTextureMemory m_memory;
};

// Sixteen values, row by row, so a translation kept in the fourth row comes out as values 13 to
// 15.
std::vector<double> MatrixArgs(const D3DMATRIX& matrix)
{
    std::vector<double> args;
    for (const auto& row : matrix.m)
        for (float value : row)
            args.push_back(value);
    return args;
}

std::vector<double> ColorArgs(const D3DCOLORVALUE& c)
{
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

// Counts calls whose text starts with the prefix. "SetTexture" also matches SetTextureStageState,
// while "SetTexture(" matches SetTexture alone; an empty prefix counts all calls.
size_t cD3D8Recorder::Count(const std::string& prefix) const
{
    size_t count = 0;
    for (const std::string& call : calls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            ++count;
    return count;
}

// Builds the one text form that the log uses: the name, then the arguments in brackets, parted by
// a comma and a space. A name "Clear" with 1 and 0.5 gives "Clear(1, 0.5)", and no arguments give
// "Clear()".
std::string D3D8CallText(const char* name, const std::vector<double>& args)
{
    std::string text = std::string(name) + "(";
    for (size_t i = 0; i < args.size(); ++i)
    {
        char buffer[32];
        const double value = args[i];
        // Whole numbers are printed as integers, so flags and colours keep all their digits:
        // 4278190080 would come out as 4.27819008e+09 otherwise. The limit keeps the cast in range
        // and sends infinity to the other branch. Nine significant digits are enough to tell any
        // two floats apart.
        if (value == std::floor(value) && std::fabs(value) < 1e15)
            std::snprintf(buffer, sizeof(buffer), "%lld", static_cast<long long>(value));
        else
            std::snprintf(buffer, sizeof(buffer), "%.9g", value);
        text += (i ? ", " : "") + std::string(buffer);
    }
    return text + ")";
}

// The object starts with one reference, which belongs to the caller.
IDirect3D8* D3D8CreateRecording(cD3D8Recorder* recorder)
{
    return new cRecordingDirect3D(recorder);
}

// ---- Interface object ----------------------------------------------------------------------

HRESULT cRecordingDirect3D::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode)
{
    m_recorder->calls.push_back(D3D8CallText("GetAdapterDisplayMode", {double(adapter)}));
    const D3D8RecordingOptions& options = m_recorder->options;
    *mode = D3DDISPLAYMODE{options.desktopWidth, options.desktopHeight, 60, options.desktopFormat};
    return D3D_OK;
}

HRESULT cRecordingDirect3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                              DWORD usage, D3DRESOURCETYPE resourceType,
                                              D3DFORMAT checkFormat)
{
    m_recorder->calls.push_back(D3D8CallText(
        "CheckDeviceFormat", {double(adapter), double(type), double(adapterFormat), double(usage),
                              double(resourceType), double(checkFormat)}));
    // The arguments do not affect the answer; one option decides it for all formats.
    return m_recorder->options.failDepthFormatCheck ? D3DERR_NOTAVAILABLE : D3D_OK;
}

HRESULT cRecordingDirect3D::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type,
                                                   D3DFORMAT adapterFormat,
                                                   D3DFORMAT renderTargetFormat,
                                                   D3DFORMAT depthStencilFormat)
{
    m_recorder->calls.push_back(D3D8CallText(
        "CheckDepthStencilMatch", {double(adapter), double(type), double(adapterFormat),
                                   double(renderTargetFormat), double(depthStencilFormat)}));
    return m_recorder->options.failDepthMatchCheck ? D3DERR_NOTAVAILABLE : D3D_OK;
}

HRESULT cRecordingDirect3D::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type,
                                                       D3DFORMAT surfaceFormat, BOOL windowed,
                                                       D3DMULTISAMPLE_TYPE multiSample)
{
    m_recorder->calls.push_back(D3D8CallText(
        "CheckDeviceMultiSampleType",
        {double(adapter), double(type), double(surfaceFormat), double(windowed), double(multiSample)}));
    return m_recorder->options.failMultiSampleCheck ? D3DERR_NOTAVAILABLE : D3D_OK;
}

HRESULT cRecordingDirect3D::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND, DWORD behaviorFlags,
                                         D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** device)
{
    m_recorder->calls.push_back(
        D3D8CallText("CreateDevice", {double(adapter), double(type), double(behaviorFlags)}));
    // Fails the first failedCreateAttempts calls on this interface object: with 2, the third call
    // makes the device. A new interface object starts counting again.
    if (m_failedAttempts < m_recorder->options.failedCreateAttempts)
    {
        ++m_failedAttempts;
        *device = nullptr;
        return D3DERR_NOTAVAILABLE;
    }
    *device = new cRecordingDevice(m_recorder, *params);
    return D3D_OK;
}

// ---- Device --------------------------------------------------------------------------------

cRecordingDevice::cRecordingDevice(cD3D8Recorder* recorder, const D3DPRESENT_PARAMETERS& params)
    : m_recorder(recorder), m_params(params)
{
}

// All device methods log through here, before they do anything else.
void cRecordingDevice::Record(const char* name, const std::vector<double>& args)
{
    m_recorder->calls.push_back(D3D8CallText(name, args));
}

HRESULT cRecordingDevice::TestCooperativeLevel()
{
    Record("TestCooperativeLevel");
    return m_loss.OnTestCooperativeLevel();
}

HRESULT cRecordingDevice::Reset(D3DPRESENT_PARAMETERS* params)
{
    Record("Reset", {double(params->BackBufferWidth), double(params->BackBufferHeight),
                     double(params->BackBufferFormat), double(params->EnableAutoDepthStencil),
                     double(params->AutoDepthStencilFormat)});
    // A failed reset keeps the old parameters, though the log already shows the ones asked for.
    if (!m_loss.OnReset())
        return D3DERR_DEVICELOST;
    // GetDepthStencilSurface answers from these from now on.
    m_params = *params;
    return D3D_OK;
}

HRESULT cRecordingDevice::Present(const RECT*, const RECT*, HWND, const void*)
{
    Record("Present");
    return m_loss.OnPresent();
}

HRESULT cRecordingDevice::GetDepthStencilSurface(IDirect3DSurface8** surface)
{
    Record("GetDepthStencilSurface");
    *surface = nullptr;
    // The output was nulled above, so a caller that ignores the error code holds no stale pointer.
    // On success the new surface's one reference goes to the caller.
    if (!m_params.EnableAutoDepthStencil || m_recorder->options.failDepthSurface)
        return D3DERR_NOTFOUND;
    *surface = new cDepthSurface(m_recorder->options.desktopWidth,
                                     m_recorder->options.desktopHeight,
                                     m_params.AutoDepthStencilFormat);
    return D3D_OK;
}

HRESULT cRecordingDevice::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE multiSample,
                                                    IDirect3DSurface8** surface)
{
    Record("CreateDepthStencilSurface", {double(width), double(height), double(format), double(multiSample)});
    *surface = nullptr;
    // The same option fails this call and GetDepthStencilSurface, with different error codes.
    if (m_recorder->options.failDepthSurface)
        return D3DERR_INVALIDCALL;
    *surface = new cDepthSurface(width, height, format);
    return D3D_OK;
}

HRESULT cRecordingDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage,
                                        D3DFORMAT format, D3DPOOL pool, IDirect3DTexture8** texture)
{
    Record("CreateTexture", {double(width), double(height), double(levels), double(usage),
                             double(format), double(pool)});
    *texture = nullptr;
    // cTextureMemory would raise a size of 0 to 1, so empty sizes have to be refused here. Ids are
    // counted up after this check, so refused calls use none and textures are numbered 1, 2, 3
    // without gaps.
    if (!cTextureMemory::IsKnownFormat(format) || width == 0 || height == 0)
        return D3DERR_INVALIDCALL;
    *texture = new cRecordingTexture(m_recorder, ++m_textureCount, width, height, levels, format);
    return D3D_OK;
}

HRESULT cRecordingDevice::BeginScene()
{
    Record("BeginScene");
    return D3D_OK;
}

HRESULT cRecordingDevice::EndScene()
{
    Record("EndScene");
    return D3D_OK;
}

HRESULT cRecordingDevice::Clear(DWORD count, const D3DRECT*, DWORD flags, DWORD color, float z,
                                DWORD stencil)
{
    // Rectangles are logged by count only, not by their coordinates.
    Record("Clear", {double(count), double(flags), double(color), z, double(stencil)});
    return D3D_OK;
}

HRESULT cRecordingDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    // The state comes first, then the sixteen matrix values: 17 arguments in all.
    std::vector<double> args{double(state)};
    const std::vector<double> values = MatrixArgs(*matrix);
    args.insert(args.end(), values.begin(), values.end());
    Record("SetTransform", args);
    return D3D_OK;
}

HRESULT cRecordingDevice::SetViewport(const D3DVIEWPORT8* v)
{
    Record("SetViewport", {double(v->X), double(v->Y), double(v->Width), double(v->Height), v->MinZ, v->MaxZ});
    return D3D_OK;
}

HRESULT cRecordingDevice::SetMaterial(const D3DMATERIAL8* material)
{
    std::vector<double> args;
    // The order here is the order in the log: four colours of four values each, then the power, so
    // Power is argument 17.
    for (const D3DCOLORVALUE* c : {&material->Diffuse, &material->Ambient, &material->Specular,
                                   &material->Emissive})
    {
        const std::vector<double> values = ColorArgs(*c);
        args.insert(args.end(), values.begin(), values.end());
    }
    args.push_back(material->Power);
    Record("SetMaterial", args);
    return D3D_OK;
}

HRESULT cRecordingDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    Record("SetRenderState", {double(state), double(value)});
    return D3D_OK;
}

HRESULT cRecordingDevice::SetTexture(DWORD stage, IDirect3DTexture8* texture)
{
    // The cast needs a texture made by a recording device. Id 0 means no texture, as real ids
    // start at 1. No reference is taken and no pointer kept.
    const int id = texture ? static_cast<cRecordingTexture*>(texture)->Id() : 0;
    Record("SetTexture", {double(stage), double(id)});
    return D3D_OK;
}

HRESULT cRecordingDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    Record("SetTextureStageState", {double(stage), double(type), double(value)});
    return D3D_OK;
}

HRESULT cRecordingDevice::SetVertexShader(DWORD fvf)
{
    Record("SetVertexShader", {double(fvf)});
    return D3D_OK;
}

HRESULT cRecordingDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void*,
                                          UINT stride)
{
    // The vertices are neither read nor logged, so two draws that differ only in their vertex data
    // give the same text.
    Record("DrawPrimitiveUP", {double(type), double(primitiveCount), double(stride)});
    return D3D_OK;
}
