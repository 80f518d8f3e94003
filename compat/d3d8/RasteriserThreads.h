#pragma once
// The thread count of Mesa's software rasteriser, which otherwise starts one thread per core. A
// 2D frame of this game keeps no more than a few busy, and on a loaded machine every further
// thread only adds waiting at the end of each frame. Called before the first OpenGL window; a
// count the user gives in LP_NUM_THREADS is kept. Hardware drivers ignore it.

constexpr unsigned kRasteriserThreads = 3;

void LimitRasteriserThreads();
