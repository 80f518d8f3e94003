#pragma once
// A memory-output library for each test, and level measurement of what it renders.

#include "compat/bass/Bass.h"
#include "compat/bass/BassMemoryOutput.h"
#include "compat/bass/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

class cMemoryBassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BassSetMemoryOutput(true);
        ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
        for (DWORD option : {BASS_CONFIG_GVOL_SAMPLE, BASS_CONFIG_GVOL_STREAM, BASS_CONFIG_GVOL_MUSIC})
            BASS_SetConfig(option, 10000);
    }
    void TearDown() override
    {
        BASS_Free();
        BassSetMemoryOutput(false);
    }

    // The output's limiter looks ahead: what a call changes comes out this much later.
    static void Settle() { RenderPeak(cLimiter::kLatencyFrames); }

    // Renders frames and answers the largest magnitude of either side.
    static float RenderPeak(int frames)
    {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        BassRenderToMemory(out.data(), frames);
        float peak = 0.0f;
        for (float v : out)
            peak = std::max(peak, std::fabs(v));
        return peak;
    }
};
