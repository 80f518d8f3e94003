/*
 * Opens the default SDL audio device and lets its callback fill each block from the shared mixer.
 * Open and Close come in pairs, and m_device is 0 whenever no device is open, which makes Close
 * and SetPaused harmless then.
 */
#include "compat/bass/BassDevice.h"

#include "compat/bass/Bass.h"
#include "compat/bass/BassMixer.h"

#include <SDL.h>

namespace
{
const int kOutputRate = 44100;
const int kBlockFrames = 1024;
}

int cBassDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return BASS_ERROR_DRIVER;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBlockFrames;
    wanted.callback = &Callback;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the card wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
    {
        // SDL counts these initialisations, so a failed open gives back the one taken above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return BASS_ERROR_DEVICE;
    }
    m_device = device;
    SDL_PauseAudioDevice(device, 0);
    return BASS_OK;
}

void cBassDevice::Close()
{
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void cBassDevice::SetPaused(bool paused)
{
    if (m_device != 0)
        SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

void cBassDevice::Callback(void*, unsigned char* stream, int length)
{
    cBassMixer& mixer = BassMixer();
    std::lock_guard<std::mutex> guard(mixer.Lock());
    // SDL passes bytes, and a stereo float frame takes 8: a block of 8192 bytes is 1024 frames.
    mixer.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}
