// CPU time per frame of the weather set with its four pools full (rain 550, snow 550, stars
// 1000, shine 30): every system updated and its quads pushed through the batch, beside a plain
// loop that only integrates as many particles and writes their quads into the batch. The two
// run in turns, frame by frame, and each reports its median frame, so that other work on the
// machine weighs on both alike. Run:
//   build/tools/bench/bench_particles [frames]

#include "engine/render/Batch.h"
#include "game/framework/ParticleManager.h"
#include "tools/bench/Median.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace
{
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPoolTotal = 550 + 550 + 1000 + 30;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The weather set kept full: two streams each of rain and snow, bursts of stars, fast rays.
class cWeatherFrame
{
public:
    cWeatherFrame()
    {
        m_manager.Init(&m_batch);
        for (int i = 0; i < 2; ++i)
        {
            m_manager.AddRain({512.0f, 384.0f}, 512.0f);
            m_manager.AddSnow({512.0f, 384.0f}, 512.0f);
        }
        m_manager.AddShine({0.0f, 768.0f}, 768.0f, 60.0f, 5.0f, 8.0f);
    }

    // The bursts that keep the stars full, outside the timed part.
    void Prepare(int frame)
    {
        if (frame % 10 == 0)
            m_manager.AddStars(200, {512.0f, 384.0f}, 300.0f, 0xFFFFFFFFu);
    }
    void Run()
    {
        m_manager.Update(kFrame);
        m_batch.Clear();
        cParticleBuffer* systems[] = {&m_manager.GetRain(), &m_manager.GetSnow(),
                                      &m_manager.GetStars(), &m_manager.GetShine()};
        for (cParticleBuffer* system : systems)
        {
            system->TakeAxes(m_view);
            system->PushToBatch();
        }
    }
    // The same frame, each system's update and the pushes timed apart.
    void RunTimedParts(std::vector<double> parts[5])
    {
        cParticleBuffer* systems[] = {&m_manager.GetRain(), &m_manager.GetSnow(),
                                      &m_manager.GetStars(), &m_manager.GetShine()};
        double start = ThreadSeconds();
        for (int i = 0; i < 4; ++i)
        {
            if (i == 0)
                m_manager.GetRain().Update(kFrame);
            else if (i == 1)
                m_manager.GetSnow().Update(kFrame);
            else if (i == 2)
                m_manager.GetStars().Update(kFrame);
            else
                m_manager.GetShine().Update(kFrame);
            const double now = ThreadSeconds();
            parts[i].push_back(now - start);
            start = now;
        }
        m_batch.Clear();
        for (cParticleBuffer* system : systems)
        {
            system->TakeAxes(m_view);
            system->PushToBatch();
        }
        parts[4].push_back(ThreadSeconds() - start);
    }
    int32_t Quads()
    {
        return m_manager.GetRain().GetQuadCount() + m_manager.GetSnow().GetQuadCount() +
               m_manager.GetStars().GetQuadCount() + m_manager.GetShine().GetQuadCount();
    }

private:
    cParticleManager m_manager;
    cBatch m_batch;
    mat4 m_view;
};

// Integrates and writes one axis-aligned white quad per particle straight into the batch.
class cPlainFrame
{
public:
    explicit cPlainFrame(int32_t count) : m_particles(static_cast<size_t>(count))
    {
        for (size_t i = 0; i < m_particles.size(); ++i)
            m_particles[i] = {static_cast<float>(i % 1024), static_cast<float>(i % 768), 1.0f,
                              -2.0f, 0.0f, -1.0f, 3.0f, 1e9f};
    }
    void Run()
    {
        m_batch.Clear();
        cBatchVertex* v = m_batch.Push(nullptr, static_cast<int32_t>(m_particles.size()) * 6);
        for (Particle& p : m_particles)
        {
            p.life -= kFrame;
            p.vx += p.ax * kFrame;
            p.vy += p.ay * kFrame;
            p.x += p.vx * kFrame;
            p.y += p.vy * kFrame;
            const float x0 = p.x - p.size, y0 = p.y - p.size;
            const float x1 = p.x + p.size, y1 = p.y + p.size;
            v[0] = {x0, y0, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f};
            v[1] = {x1, y0, 0.0f, 0xFFFFFFFFu, 1.0f, 0.0f};
            v[2] = {x0, y1, 0.0f, 0xFFFFFFFFu, 0.0f, 1.0f};
            v[3] = {x0, y1, 0.0f, 0xFFFFFFFFu, 0.0f, 1.0f};
            v[4] = {x1, y0, 0.0f, 0xFFFFFFFFu, 1.0f, 0.0f};
            v[5] = {x1, y1, 0.0f, 0xFFFFFFFFu, 1.0f, 1.0f};
            v += 6;
        }
    }
    float Check() const { return m_batch.GetVertices()[0].x; }

private:
    struct Particle
    {
        float x, y, vx, vy, ax, ay, size, life;
    };
    std::vector<Particle> m_particles;
    cBatch m_batch;
};
}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
    cWeatherFrame weather;
    for (int f = 0; f < 600; ++f)
    {
        weather.Prepare(f);
        weather.Run();
    }
    const int32_t quads = weather.Quads();
    cPlainFrame plain(quads);

    std::vector<double> weatherTimes;
    std::vector<double> plainTimes;
    for (int f = 0; f < frames; ++f)
    {
        weather.Prepare(f);
        double start = ThreadSeconds();
        weather.Run();
        weatherTimes.push_back(ThreadSeconds() - start);
        start = ThreadSeconds();
        plain.Run();
        plainTimes.push_back(ThreadSeconds() - start);
    }
    if (plain.Check() == 12345.0f)
        std::printf("?\n");
    const double weatherMedian = MedianOf(weatherTimes);
    const double plainMedian = MedianOf(plainTimes);
    std::printf("%d frames, %d quads a frame (pools hold %d)\n", frames, quads, kPoolTotal);
    std::printf("%-40s %10.2f us\n", "weather set: update and push", weatherMedian * 1e6);
    std::printf("%-40s %10.2f us\n", "plain loop: integrate and write", plainMedian * 1e6);
    std::printf("%-40s %10.2f\n", "ratio (aim: 1.5 or less)", weatherMedian / plainMedian);

    std::vector<double> parts[5];
    for (int f = 0; f < frames; ++f)
    {
        weather.Prepare(f);
        weather.RunTimedParts(parts);
    }
    const char* names[5] = {"  rain update (streaks)", "  snow update (turned, faded)",
                            "  stars update (colour gradient)", "  shine update (rays)",
                            "  copies into the batch"};
    for (int i = 0; i < 5; ++i)
        std::printf("%-40s %10.2f us\n", names[i], MedianOf(parts[i]) * 1e6);
    return 0;
}
