#pragma once
// What tests can ask of the graphics device beyond the engine's calls: device loss on demand,
// a recording device, and the pixels of the OpenGL back buffer.

#include "compat/d3d8/D3D8.h"

#include <cstdint>
#include <string>
#include <vector>

// Device loss does not happen here by itself; these make the next calls of any device report it.
struct D3D8LossHooks
{
    bool lossAtNextPresent = false;   // the next Present answers D3DERR_DEVICELOST
    bool notResetAtNextTest = false;  // the next TestCooperativeLevel answers D3DERR_DEVICENOTRESET
    int lostTests = 0;                // while lost, this many tests answer D3DERR_DEVICELOST first
    int failResets = 0;               // this many Reset calls fail
};
D3D8LossHooks& D3D8GetLossHooks();

// The recording variant: every call with its arguments, in order, e.g. "SetRenderState(27, 1)".
struct D3D8RecordingOptions
{
    D3DFORMAT desktopFormat = D3DFMT_X8R8G8B8;
    UINT desktopWidth = 1024;
    UINT desktopHeight = 768;
    int failedCreateAttempts = 0;  // CreateDevice fails this many times first
    bool failDepthFormatCheck = false;
    bool failDepthMatchCheck = false;
    bool failMultiSampleCheck = false;
    bool failDepthSurface = false;  // GetDepthStencilSurface and CreateDepthStencilSurface fail
};

class cD3D8Recorder
{
public:
    std::vector<std::string> calls;
    D3D8RecordingOptions options;

    void Clear() { calls.clear(); }
    // Calls whose text begins with prefix.
    size_t Count(const std::string& prefix) const;
};

// The interface object of the recording variant; it and its devices append to recorder.
IDirect3D8* D3D8CreateRecording(cD3D8Recorder* recorder);

// The text a call is recorded as: name(arg, arg, ...), floats in %g.
std::string D3D8CallText(const char* name, const std::vector<double>& args);

// Devices made or reset from now on draw into an off-screen buffer even where the window's own
// back buffer keeps its pixels across a swap. IsOffscreen tells which one a device uses.
void D3D8ForceOffscreenBackBuffer(bool on);
bool D3D8BackBufferIsOffscreen(IDirect3DDevice8* device);

// DXT textures made from now on are decoded on the CPU, as on an OpenGL without S3TC.
void D3D8ForceDxtDecoding(bool on);

// Reads a rectangle of the OpenGL device's back buffer, top-left origin, as 0xAARRGGBB values
// row by row from the top. False for any other device.
bool D3D8ReadBackBuffer(IDirect3DDevice8* device, int x, int y, int width, int height,
                        std::vector<uint32_t>* pixels);
