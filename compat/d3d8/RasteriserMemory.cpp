#include "compat/d3d8/RasteriserMemory.h"

#include <cstring>
#include <malloc.h>

namespace
{
// Above two of the rasteriser's scenes, which it holds at most, of a busy 2D frame.
constexpr int kKeptBytes = 64 << 20;
// The ceiling of glibc's adaptive mmap threshold on 64-bit systems.
constexpr int kHeapBlockBytes = 32 << 20;
}  // namespace

void KeepRasteriserMemory(const char* renderer)
{
    static bool kept = false;
    if (kept || !renderer)
        return;
    if (!std::strstr(renderer, "llvmpipe") && !std::strstr(renderer, "softpipe"))
        return;
    kept = true;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
}
