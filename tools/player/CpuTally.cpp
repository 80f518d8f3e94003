/*
 * Reads the calling thread's CPU clock and folds measured durations into a running sum, maximum
 * and count.
 */
#include "tools/player/CpuTally.h"

#include <algorithm>
#include <ctime>

double cCpuTally::ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void cCpuTally::Add(double seconds)
{
    m_total += seconds;
    m_max = std::max(m_max, seconds);
    ++m_count;
}
