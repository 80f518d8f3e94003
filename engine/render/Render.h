#pragma once
// The one object through which the engine sets device states and draws: it keeps a copy of
// every state it set and skips device calls that would change nothing.

#include "engine/base/MathTypes.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VertexFormat.h"

#include <cstdint>

enum eTransformKind
{
    TRANSFORM_PROJECTION = 0,
    TRANSFORM_VIEW = 1,
    TRANSFORM_WORLD = 2,
    TRANSFORM_TEXTURE = 3,
};

struct cRenderViewport
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct cFrameCounters
{
    int32_t vertices = 0;
    int32_t primitives = 0;
    int32_t drawCalls = 0;
};

class cRender
{
public:
    static constexpr int kStageCount = 4;

    struct cStageCache
    {
        IDirect3DTexture8* texture = nullptr;
        int32_t filter = 0;
        int32_t address = D3DTADDRESS_WRAP;
        DWORD colorOp = D3DTOP_MODULATE;
        DWORD colorArg1 = D3DTA_TEXTURE;
        DWORD colorArg2 = D3DTA_CURRENT;
        DWORD alphaOp = D3DTOP_MODULATE;
        DWORD alphaArg1 = D3DTA_TEXTURE;
        DWORD alphaArg2 = D3DTA_CURRENT;
    };

    cRender();
    ~cRender();
    cRender(const cRender&) = delete;
    cRender& operator=(const cRender&) = delete;

    // The fixed device states, then SetSoftwareDefaults; after creation and after every reset.
    void SetHardwareDefaults();
    // Resets the caches to the states the device is assumed to have; no device calls.
    void SetSoftwareDefaults();

    // A width or height below 1 goes back to the full viewport.
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetClearColor(float r, float g, float b, float a);
    void SetTransform(const mat4& matrix, int32_t kind);
    // Function 0 disables the test; reference 0..1.
    void SetAlphaTest(uint32_t function, float reference);
    // Either factor 0 disables blending.
    void SetBlend(uint32_t source, uint32_t destination);
    void SetMaterialColor(float r, float g, float b, float a);
    // Null without a device, for a missing description or a format the device does not take.
    cDeviceTexture* CreateDeviceTexture(const cDeviceTexture* description);
    // Binds to the current stage; null unbinds.
    void SetTexture(const cDeviceTexture* texture);
    // A texture about to be released leaves the stage caches, so that a new texture given
    // the same interface address is not taken as bound already.
    void ForgetTexture(const IDirect3DTexture8* texture);
    void SetTextureFactor(float r, float g, float b, float a);
    void SetTextureStageOps(DWORD colorOp, DWORD colorArg1, DWORD colorArg2, DWORD alphaOp,
                            DWORD alphaArg1, DWORD alphaArg2);
    void SetVertexFormat(const cVertexFormat& format);
    // A triangle list from caller memory with the stride of the current vertex format.
    void DrawPrimitives(int32_t primitives, int32_t vertices, const void* data);

    cRenderDevice* GetDevice() const { return m_device; }
    // Frees the device record (the engine core does this before deleting the renderer).
    void FreeDevice();

    cRenderViewport& FullViewport() { return m_fullViewport; }
    const cRenderViewport& CustomViewport() const { return m_customViewport; }
    const mat4& Projection() const { return m_projection; }
    const mat4& View() const { return m_view; }
    const mat4& World() const { return m_world; }
    const cVertexFormat& VertexFormat() const { return m_vertexFormat; }
    const cStageCache& Stage(int index) const { return m_stages[index]; }
    int32_t CurrentStage() const { return m_currentStage; }

    // Per-frame counters: the engine core zeroes the current ones before a frame and copies
    // them to the last-frame ones after it.
    cFrameCounters& FrameCounters() { return m_frame; }
    cFrameCounters& LastFrameCounters() { return m_lastFrame; }

private:
    IDirect3DDevice8* Device() const { return m_device ? m_device->device : nullptr; }
    void ApplyViewport(const cRenderViewport& viewport);

    cRenderDevice* m_device = nullptr;
    cRenderViewport m_fullViewport;
    cRenderViewport m_customViewport;
    mat4 m_projection;
    mat4 m_view;
    mat4 m_world;
    cVertexFormat m_vertexFormat;
    bool m_alphaTest = false;
    uint32_t m_alphaFunction = 0;
    float m_alphaReference = 0.0f;
    bool m_blend = false;
    uint32_t m_blendSource = 0;
    uint32_t m_blendDestination = 0;
    uint32_t m_blendOp = D3DBLENDOP_ADD;
    int32_t m_currentStage = 0;
    cStageCache m_stages[kStageCount];
    cFrameCounters m_frame;
    cFrameCounters m_lastFrame;
};

extern cRender* g_render;

// Creates the renderer once; "Already exist" when it exists.
void CreateRender();
