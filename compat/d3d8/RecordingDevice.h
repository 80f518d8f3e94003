/*
 * Declares the interface object and the device that log calls in place of drawing. Both point to
 * the same recorder: CreateDevice hands it to the device, which hands it to its textures, so the
 * log holds their calls in the order they came. Neither object refers back to the one that made
 * it, so they can be released in any order while the recorder lives.
 */
#pragma once
// The recording variant: an interface object, devices, surfaces and textures that do no
// drawing and append every call with its arguments to a cD3D8Recorder.

#include "compat/d3d8/D3D8Testing.h"
#include "compat/d3d8/LossHooks.h"
#include "compat/d3d8/RefCounted.h"
#include "compat/d3d8/TextureMemory.h"

// The checks answer from the recorder's options as they stand at each call, so a test can change
// them between calls.
class cRecordingDirect3D : public cRefCounted<IDirect3D8>
{
public:
    explicit cRecordingDirect3D(cD3D8Recorder* recorder) : m_recorder(recorder) {}

    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override;
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
    HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                   D3DFORMAT renderTargetFormat,
                                   D3DFORMAT depthStencilFormat) override;
    HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat,
                                       BOOL windowed, D3DMULTISAMPLE_TYPE multiSample) override;
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                         D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** device) override;

private:
    // Not owned and never deleted here.
    cD3D8Recorder* m_recorder;
    // Rises with each refused CreateDevice until it reaches options.failedCreateAttempts.
    int m_failedAttempts = 0;
};

// Keeps only what later answers depend on: the present parameters, the loss state and the texture
// count. Render states, transforms and the set texture are logged but not remembered.
class cRecordingDevice : public cRefCounted<IDirect3DDevice8>
{
public:
    cRecordingDevice(cD3D8Recorder* recorder, const D3DPRESENT_PARAMETERS& params);

    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* params) override;
    HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindow,
                    const void* dirtyRegion) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface8** surface) override;
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample,
                                      IDirect3DSurface8** surface) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                          D3DPOOL pool, IDirect3DTexture8** texture) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, DWORD color, float z,
                  DWORD stencil) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT SetViewport(const D3DVIEWPORT8* viewport) override;
    HRESULT SetMaterial(const D3DMATERIAL8* material) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DTexture8* texture) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT SetVertexShader(DWORD fvf) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertexData,
                            UINT stride) override;

private:
    // Without args the text ends in empty brackets, as in "BeginScene()".
    void Record(const char* name, const std::vector<double>& args = {});

    cD3D8Recorder* m_recorder;
    // A copy, replaced only by a successful Reset.
    D3DPRESENT_PARAMETERS m_params;
    // Each device has its own loss state, while the hooks behind it are shared by the process.
    cLossState m_loss;
    // The id of the newest texture; 0 is left to mean none.
    int m_textureCount = 0;
};
