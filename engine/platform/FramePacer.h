#pragma once
// Paces the frame loop: outside loading a frame ends by sleeping until one display period after
// the previous one, so an idle screen draws no more often than the display shows. Frames that
// run unpaced are counted, and their run is reported once paced frames resume.

#include "compat/win32/Win32.h"

class cFramePacer
{
public:
    static constexpr int kDefaultRate = 60;

    // Frames a second; 0 or less when the display does not say: the default rate.
    void SetRate(int framesPerSecond);
    int GetRate() const { return m_rate; }

    // Called once a frame has been presented; frameStart is the counter when it began.
    // Unpaced frames return at once; a paced one sleeps out the rest of its period.
    void EndFrame(LARGE_INTEGER frameStart, bool paced);

private:
    void ReportUnpacedRun();

    int m_rate = kDefaultRate;
    LARGE_INTEGER m_deadline = 0;  // when the last paced frame's period ended
    int m_unpacedFrames = 0;
    LARGE_INTEGER m_unpacedTicks = 0;
};
