#pragma once
// Mesa's software rasteriser takes the memory of each scene in 64 KiB blocks and frees it when
// the scene is drawn. With the allocator's defaults that memory goes back to the system over
// and over, and every page of the next scene faults in again: with many small draws, as a batch
// of alternating textures makes, that costs more than the draws. Keeping freed memory for reuse
// (up to a few scenes' worth) and large blocks on the heap, as the allocator's own adaptive
// limits settle at, removes that. Once per process, and only under a software renderer.

// renderer: the OpenGL renderer string.
void KeepRasteriserMemory(const char* renderer);
