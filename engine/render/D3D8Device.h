#pragma once
// The device layer: loads the graphics library, creates one windowed device on the main window,
// brackets every frame and brings the device back after a loss or a resize.

#include "compat/d3d8/D3D8.h"

extern D3D8Module* g_d3d8Module;
extern IDirect3D8* g_d3d;
extern IDirect3DDevice8* g_d3dDevice;
extern D3DPRESENT_PARAMETERS g_presentParams;
extern IDirect3DSurface8* g_depthStencil;
// Set on loss, resize and display change (the window procedure sets them); consumed by Begin.
extern int g_deviceLost;
extern int g_forceReset;

// Presentation settings; nothing changes them from 0.
extern int g_cfgDepthBuffer;
extern int g_cfgStencil;
extern int g_cfgAntiAlias;
extern int g_cfgVSync;

// The device window (the main window); the shell sets it before DX8CreateDevice.
HWND DX8DeviceWindow();
void DX8SetDeviceWindow(HWND window);

bool DX8Create();
void DX8Destroy();
bool DX8CreateDevice();
bool DX8FillPresentParams();
bool d3dRecreateDepthStencil();
void DX8ReleaseDevice();
// True when the frame may be drawn (the scene has begun).
bool Begin();
void End();
void SwapBuffers();
