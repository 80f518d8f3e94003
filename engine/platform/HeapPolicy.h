#pragma once
// The one owner of the C library allocator's settings; nothing else in the program sets them.
//
// Left to itself glibc raises its threshold for mapping a block apart after every large free,
// so pictures and sounds end up inside the heap, and it keeps the pages of freed memory between
// live blocks: over a long session the process grows with what it once held, not with what it
// holds. So:
// - Blocks of 256 KB and more (a picture, a sound) are mapped on their own whenever the heap's
//   free memory cannot hold them, as after a screen switch, where a screen's pictures and sounds
//   are made: freeing one gives it back at once, whatever the renderer. (The allocator takes a
//   block from a free heap top that holds it before it maps one.)
// - The heap's free top is kept for the next frame, as a frame's scratch memory runs to
//   megabytes: up to 32 MB, or up to 64 MB under a software rasteriser. Mesa's rasteriser takes
//   each scene's memory in 64 KiB blocks (below the mapping bound, so from the heap) and frees
//   it once the scene is drawn; two scenes of a busy frame fit in 64 MB. A scene above the
//   bound goes back to the system, and every page of the next one faults in again.
// - A moment that frees a lot, as a screen switch, gives the freed pages back (ReturnFreedPages).

// At the start, before the first large allocation, with false; again once the device tells
// whether it draws through a software rasteriser. Logs the bounds it set.
void SetHeapPolicy(bool softwareRasteriser);
// Gives the pages that freed memory holds back to the system.
void ReturnFreedPages();
