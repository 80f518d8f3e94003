#include "engine/platform/FramePacer.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

void cFramePacer::SetRate(int framesPerSecond)
{
    m_rate = framesPerSecond > 0 ? framesPerSecond : kDefaultRate;
}

void cFramePacer::EndFrame(LARGE_INTEGER frameStart, bool paced)
{
    LARGE_INTEGER now = 0;
    QueryPerformanceCounter(&now);
    if (!paced)
    {
        ++m_unpacedFrames;
        m_unpacedTicks += now - frameStart;
        m_deadline = now;
        return;
    }
    if (m_unpacedFrames > 0)
        ReportUnpacedRun();
    if (g_perfFrequency <= 0)
        return;
    // Deadlines follow each other a period apart, so sleeping a little long or short evens
    // out; a frame that overran starts the count again instead of hurrying the next ones.
    const LARGE_INTEGER next = m_deadline + g_perfFrequency / m_rate;
    if (now >= next)
    {
        m_deadline = now;
        return;
    }
    m_deadline = next;
    Sleep(static_cast<DWORD>((next - now) * 1000 / g_perfFrequency));
}

void cFramePacer::ReportUnpacedRun()
{
    const double milliseconds =
        g_perfFrequency > 0 ? static_cast<double>(m_unpacedTicks) * 1000.0 / static_cast<double>(g_perfFrequency) : 0.0;
    Log("cFramePacer", "^6", "Unpaced frames: %i, %.2f ms each on average.", m_unpacedFrames,
        milliseconds / m_unpacedFrames);
    m_unpacedFrames = 0;
    m_unpacedTicks = 0;
}
