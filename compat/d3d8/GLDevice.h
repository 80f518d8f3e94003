#pragma once
// The device over an OpenGL 2.1 compatibility context: fixed-function states, an off-screen
// back buffer copied to the window on Present, triangle lists streamed from caller memory.

#include "compat/d3d8/FrameDamage.h"
#include "compat/d3d8/FrameLog.h"
#include "compat/d3d8/LossHooks.h"
#include "compat/d3d8/RefCounted.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Window;
class cGLTexture;

class cGLDevice : public cRefCounted<IDirect3DDevice8>
{
public:
    // window null: the device makes a hidden window of its own.
    static cGLDevice* Create(SDL_Window* window, const D3DPRESENT_PARAMETERS& params);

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

    // Back-buffer pixels, top-left origin, as 0xAARRGGBB.
    void ReadBackBuffer(int x, int y, int width, int height, std::vector<uint32_t>* pixels);

    // Texture objects tell the device before their pixels change, when they bind themselves and
    // when they go away.
    void OnTextureChanging();
    void OnTextureBindingChanged() { m_bindingDirty = true; }
    void OnTextureDestroyed(cGLTexture* texture);

    // Whether the frame is drawn off screen and copied at Present.
    bool IsBackBufferOffscreen() const;

    // Tests: always draw into the off-screen buffer.
    static bool s_forceOffscreenBackBuffer;
    // Tests: decode DXT on the CPU even where the OpenGL offers S3TC (textures made from now on).
    static bool s_forceDxtDecoding;

protected:
    ~cGLDevice() override;

private:
    static constexpr int kStages = 4;

    struct cStage
    {
        cGLTexture* texture = nullptr;
        DWORD states[32] = {};
        D3DMATRIX matrix{};
    };

    cGLDevice() = default;
    void LogCall(eLoggedCall kind, std::initializer_list<uint32_t> words, const void* data = nullptr,
             size_t size = 0);
    // The states the logged calls read, as applied.
    struct cAppliedStates
    {
        DWORD renderStates[256];
        cStage stages[kStages];
        D3DMATRIX world;
        D3DMATRIX view;
        D3DMATRIX projection;
        D3DVIEWPORT8 viewport;
        D3DMATERIAL8 material;
        DWORD fvf;
    };

    // Draws the logged calls where they can differ from the last frame; true when it drew.
    bool ResolveFrame();
    // The rectangles where the log may draw differently from what the back buffer holds.
    const std::vector<cPixelRect>& LogDamage();
    // Applies the logged calls; without the draws' first vertices, only the states.
    void ReplayLog(const std::vector<size_t>* firsts);
    cAppliedStates AppliedStates() const;
    void RestoreStates(const cAppliedStates& states);
    // Every state a logged call reads, as bytes.
    std::vector<uint8_t> StateBytes() const;
    HRESULT ApplyClear(DWORD count, const D3DRECT* rects, DWORD flags, DWORD color, float z, DWORD stencil);
    HRESULT ApplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix);
    HRESULT ApplyViewport(const D3DVIEWPORT8* viewport);
    HRESULT ApplyMaterial(const D3DMATERIAL8* material);
    HRESULT ApplyRenderState(D3DRENDERSTATETYPE state, DWORD value);
    HRESULT ApplyTexture(DWORD stage, IDirect3DTexture8* texture);
    HRESULT ApplyTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value);
    HRESULT ApplyVertexShader(DWORD fvf);
    void ApplyDraw(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT stride, size_t first);
    bool Init(SDL_Window* window, const D3DPRESENT_PARAMETERS& params);
    bool CreateBackBuffer(const D3DPRESENT_PARAMETERS& params);
    void DestroyBackBuffer();
    bool SwapsKeepBackBuffer();
    void SwapAndThrottle();
    // The first storage row of a band of rows given from the top.
    int StorageY(int top, int height) const;
    void Scissor(const cPixelRect& rect);
    void SetDefaultStates();
    void ApplyTransforms();
    void ApplyStages();
    void ApplySamplers(int stage);
    void ApplyAlphaFunc();
    void ApplyBlendFunc();
    void ApplyCullMode();
    void ApplyVertexFormat(UINT stride);
    const std::vector<size_t>& StreamFrameVertices();
    // The logged draws' vertices at their places in a stream range that begins at start.
    void CopyDrawVertices(uint8_t* out, size_t start) const;

    SDL_Window* m_window = nullptr;
    bool m_ownWindow = false;
    void* m_context = nullptr;
    D3DPRESENT_PARAMETERS m_params{};
    cLossState m_loss;
    bool m_compression = false;
    bool m_fences = false;
    bool m_mapBufferRange = false;
    bool m_topDown = true;  // the off-screen buffer, stored top row first, is in use
    int m_probedWidth = 0;  // the size SwapsKeepBackBuffer last answered for
    int m_probedHeight = 0;
    bool m_swapKeeps = false;
    void* m_frameFence = nullptr;  // the previous frame's sync object, while it is in flight
    bool m_drawnSincePresent = true;
    int m_presentedWidth = -1;  // the drawable at the last present
    int m_presentedHeight = -1;

    unsigned m_framebuffer = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_depthBuffer = 0;
    int m_width = 0;
    int m_height = 0;
    unsigned m_whiteTexture = 0;
    unsigned m_streamBuffer = 0;
    size_t m_streamCapacity = 0;
    size_t m_streamOffset = 0;
    std::vector<uint8_t> m_staging;     // the frame's vertices, where the stream buffer cannot be mapped
    std::vector<size_t> m_drawFirsts;

    DWORD m_renderStates[256] = {};
    cStage m_stages[kStages];
    D3DMATRIX m_world{};
    D3DMATRIX m_view{};
    D3DMATRIX m_projection{};
    D3DVIEWPORT8 m_viewport{};
    D3DMATERIAL8 m_material{};
    DWORD m_fvf = 0;
    DWORD m_arraysFvf = 0;  // the format and stride the vertex arrays are set up for
    UINT m_arraysStride = 0;
    bool m_transformsDirty = true;
    bool m_stagesDirty = true;
    bool m_bindingDirty = true;
    int m_enabledUnits = 0;

    cFrameLog m_log;
    cFrameLog m_lastLog;               // the calls last resolved
    std::vector<uint8_t> m_logStart;   // the states when the log began
    std::vector<uint8_t> m_lastStart;
    D3DVIEWPORT8 m_logViewport{};      // the viewport the logged calls leave
    DWORD m_loggedFvf = 0;
    bool m_logCleared = false;  // the log clears the whole target before it draws
    bool m_logDrew = false;
    bool m_lastCleared = false;
    bool m_canRepeat = false;   // the back buffer holds what the last log drew
    cFrameDamage m_damage;
    std::vector<cPixelRect> m_wholeScreen;
    cPixelRect m_frameScissor;  // while a frame is drawn over its damage only
};
