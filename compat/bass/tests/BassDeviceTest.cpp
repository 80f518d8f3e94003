/*
 * Starts the library on drivers picked through SDL_AUDIODRIVER: the dummy one, which must work,
 * and a name that must make BASS_Init fail. The variable has to be set before BASS_Init, and the
 * object that set it restores it when the test body ends. No fixture cleans up here, so the test
 * that starts the library also frees it.
 */
#include "compat/bass/Bass.h"
#include "compat/bass/BassMemoryOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// Sets SDL's audio driver for one test and puts the old one back.
class cAudioDriver
{
public:
    explicit cAudioDriver(const char* name)
    {
        // Copied into a string because the setenv below may overwrite what getenv's pointer refers
        // to.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            m_old = old, m_hadOld = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~cAudioDriver()
    {
        if (m_hadOld)
            setenv("SDL_AUDIODRIVER", m_old.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string m_old;
    bool m_hadOld = false;
};

TEST(BassDeviceTest, DummyDriverRunsTheRealOutput)
{
    cAudioDriver driver("dummy");
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    // The device drives the mixer; memory rendering is refused.
    float out[4] = {1, 1, 1, 1};
    // The two stereo frames start as ones, so the zero below shows that the refused call still
    // cleared the buffer.
    EXPECT_FALSE(BassRenderToMemory(out, 2));
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_TRUE(BASS_Pause());
    EXPECT_TRUE(BASS_Start());
    EXPECT_TRUE(BASS_Free());
}

TEST(BassDeviceTest, NoSoundCardFailsInitAndEverythingAfter)
{
    cAudioDriver driver("no-such-driver");
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    const int code = BASS_ErrorGetCode();
    EXPECT_TRUE(code == BASS_ERROR_DRIVER || code == BASS_ERROR_DEVICE) << code;
    const char data[] = "RIFF";
    EXPECT_EQ(BASS_StreamCreateFile(1, data, 0, sizeof data, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    EXPECT_FALSE(BASS_Start());
    EXPECT_FALSE(BASS_Free());
    // The global volumes are settings and still answer.
    EXPECT_EQ(BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 2500), 2500u);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_SAMPLE), 2500u);
}

TEST(BassDeviceTest, OnlyTheDefaultDeviceExists)
{
    EXPECT_FALSE(BASS_Init(3, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
}
}
