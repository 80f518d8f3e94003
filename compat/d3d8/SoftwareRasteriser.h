#pragma once
// Whether the device draws through Mesa's software rasteriser. What that changes is decided
// above the device (the allocator's settings, engine/platform/HeapPolicy.h); which renderer
// strings name one is known here only.

// For the OpenGL of the last device made; false before the first.
bool D3D8OnSoftwareRasteriser();

// renderer: an OpenGL renderer string, or null.
bool IsSoftwareRenderer(const char* renderer);
// The device tells the renderer of each OpenGL context it makes.
void NoteRenderer(const char* renderer);
