/*
 * Sets LP_NUM_THREADS to the core count, capped at kRasteriserThreads, unless the environment
 * already has a value.
 */
#include "compat/d3d8/RasteriserThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

void LimitRasteriserThreads()
{
    // hardware_concurrency returns 0 when the count is unknown, which becomes 1 here.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kRasteriserThreads)).c_str(), 0);
}
