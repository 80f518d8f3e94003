#include "engine/platform/HeapPolicy.h"

#include "engine/log/Log.h"

// Any standard header tells whether the C library is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr int kLargeBlockBytes = 256 * 1024;
// Fixing the mapping threshold fixes the trim threshold too, at 128 KB: the heap's top would be
// given back and taken again every frame.
constexpr int kHeapTopBytes = 32 * 1024 * 1024;
constexpr int kRasteriserHeapTopBytes = 64 * 1024 * 1024;
}  // namespace

void SetHeapPolicy(bool softwareRasteriser)
{
    const int keptTop = softwareRasteriser ? kRasteriserHeapTopBytes : kHeapTopBytes;
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, keptTop);
#endif
    Log("Heap", "^6", "Blocks from %i KB are mapped apart; up to %i MB of freed heap top is kept",
        kLargeBlockBytes >> 10, keptTop >> 20);
}

void ReturnFreedPages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
