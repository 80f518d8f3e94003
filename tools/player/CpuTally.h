#pragma once
// The CPU time of this thread spent in a repeated piece of work: mean and maximum.

class cCpuTally
{
public:
    // Seconds of CPU time this thread has used.
    static double ThreadSeconds();

    void Add(double seconds);
    int GetCount() const { return m_count; }
    double GetMean() const { return m_count ? m_total / m_count : 0.0; }
    double GetMax() const { return m_max; }

private:
    double m_total = 0.0;
    double m_max = 0.0;
    int m_count = 0;
};
