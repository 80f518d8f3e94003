#include "engine/platform/HeapRelease.h"

// Any standard header tells whether the C library is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr int kLargeBlockBytes = 256 * 1024;
// Fixing the mapping threshold fixes the trim threshold too, at 128 KB: the heap's top would be
// given back and taken again every frame, as a frame's scratch memory (the rasteriser's among it)
// runs to megabytes. Up to this much the free top stays for the next frame; a screen switch
// gives it back (ReturnFreedPages).
constexpr int kHeapTopBytes = 32 * 1024 * 1024;
}  // namespace

void MapLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapTopBytes);
#endif
}

void ReturnFreedPages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
