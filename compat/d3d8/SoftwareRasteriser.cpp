/*
 * Keeps one process-wide flag, set from the latest renderer string noted: true for llvmpipe or
 * softpipe, false for others and for null.
 */
#include "compat/d3d8/SoftwareRasteriser.h"

#include <cstring>

namespace
{
bool g_software = false;
}  // namespace

bool D3D8OnSoftwareRasteriser()
{
    return g_software;
}

bool IsSoftwareRenderer(const char* renderer)
{
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

void NoteRenderer(const char* renderer)
{
    g_software = IsSoftwareRenderer(renderer);
}
