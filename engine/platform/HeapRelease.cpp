#include "engine/platform/HeapRelease.h"

// Any standard header tells whether the C library is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr int kLargeBlockBytes = 256 * 1024;
}  // namespace

void MapLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void ReturnFreedPages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
