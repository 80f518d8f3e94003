#pragma once
// A sound manager over the memory-rendering mixer, with a log to read its lines back.

#include "cmake/TempFolder.h"
#include "compat/bass/BassMemoryOutput.h"
#include "compat/bass/Limiter.h"
#include "compat/bass/tests/AudioFixtures.h"
#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <unistd.h>

class cSoundManagerFixture : public ::testing::Test
{
protected:
    static const int kRate = 44100;

    void SetUp() override
    {
        SetPathVariable(PATHVAR_APP, m_folder.Path());
        m_log = std::make_unique<cCapturedLog>();
        BassSetMemoryOutput(true);
        if (StartManager())
        {
            ASSERT_TRUE(CreateSoundManager());
        }
        BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 10000);
        BASS_SetConfig(BASS_CONFIG_GVOL_MUSIC, 10000);
        BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 10000);
    }
    void TearDown() override
    {
        if (g_soundManager)
            DestroySoundManager();
        BassSetMemoryOutput(false);
        m_log.reset();
    }
    virtual bool StartManager() const { return true; }

    // Registers a sample, a module or a stream the way the load queue does.
    void AddSample(const std::string& name, const std::vector<uint8_t>& file, DWORD max = 1)
    {
        const HSAMPLE handle = BASS_SampleLoad(1, file.data(), 0, static_cast<DWORD>(file.size()),
                                               max, BASS_SAMPLE_OVER_POS);
        ASSERT_NE(handle, 0u);
        new vgk::cSoundManager::cSoundBuffer(name, handle);
    }
    void AddModule(const std::string& name, const std::vector<uint8_t>& file)
    {
        const HMUSIC handle = BASS_MusicLoad(1, file.data(), 0, static_cast<DWORD>(file.size()),
                                             BASS_MUSIC_PRESCAN | BASS_MUSIC_SURROUND2 | BASS_MUSIC_RAMPS, 1);
        ASSERT_NE(handle, 0u);
        new vgk::cSoundManager::cMusicBuffer(name, handle);
    }
    // A track over a stream, which plays from memory the buffer owns.
    void AddStreamTrack(const std::string& name, const std::vector<uint8_t>& file)
    {
        void* memory = std::malloc(file.size());
        std::copy(file.begin(), file.end(), static_cast<uint8_t*>(memory));
        const HSTREAM handle = BASS_StreamCreateFile(1, memory, 0, file.size(), BASS_STREAM_PRESCAN);
        ASSERT_NE(handle, 0u);
        new vgk::cSoundManager::cStreamBuffer(name, handle, memory);
        new vgk::cMusic(name);
    }

    static std::vector<float> Render(int frames)
    {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        BassRenderToMemory(out.data(), frames);
        return out;
    }
    // The output's limiter looks ahead: what a call changes comes out this much later.
    static void Settle() { Render(cLimiter::kLatencyFrames); }
    static float Peak(int frames)
    {
        float peak = 0.0f;
        for (float v : Render(frames))
            peak = std::max(peak, std::fabs(v));
        return peak;
    }
    // The level of the last frame of a block, for flat fixtures.
    static float LevelAfter(int frames)
    {
        return Render(frames).back();
    }

    // The console lines since the start of the test that hold the sender and the text.
    int CountLog(const std::string& sender, const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : m_log->GetLines())
            if (line.find(sender) != std::string::npos && line.find(text) != std::string::npos)
                ++count;
        return count;
    }
    std::vector<std::string> Lines() const
    {
        const auto& lines = m_log->GetLines();
        return std::vector<std::string>(lines.begin(), lines.end());
    }

    const cTempFolder m_folder{"vgk-audio"};
    std::unique_ptr<cCapturedLog> m_log;
};
