#pragma once
// The state behind the audio calls: every sample and channel by handle, the global volumes,
// and the mix of one block of output. The audio thread and the callers share it under one lock.

#include "compat/bass/BassChannel.h"
#include "compat/bass/Limiter.h"

#include <map>
#include <mutex>

class cBassMixer
{
public:
    std::mutex& Lock() { return m_lock; }

    // Every object and handle is forgotten; global volumes stay, as they are settings.
    void Clear();

    HSAMPLE AddSample(cBassSample sample);
    DWORD AddChannel(std::unique_ptr<cBassChannel> channel);
    cBassSample* FindSample(HSAMPLE handle);
    cBassChannel* FindChannel(DWORD handle);
    void RemoveSample(HSAMPLE handle);
    // Also takes a voice off its sample's list.
    void RemoveChannel(DWORD handle);

    // A new voice, taking over the one furthest into the sound when all are in use and the
    // sample allows it; 0 when none is free. The voice taken over is not cut: its handle turns
    // stale at once, but it fades out over kTakeOverFadeMs, so a sound that plays again runs
    // into its next play without a click or a hole.
    HCHANNEL NewVoice(HSAMPLE handle);
    static constexpr DWORD kTakeOverFadeMs = 1000;

    DWORD GetVolume(DWORD option) const;
    bool SetVolume(DWORD option, DWORD value);

    bool IsInitialised() const { return m_initialised; }
    void SetInitialised(bool on) { m_initialised = on; }
    bool IsPaused() const { return m_paused; }
    void SetPaused(bool on) { m_paused = on; }

    // Writes frames of stereo output, limited under full scale: silence unless initialised
    // and running. Voices that end are released. The caller holds the lock.
    void Mix(float* out, int frames);

private:
    DWORD NextHandle();
    void ReleaseVoice(HCHANNEL handle);
    void ForgetVoice(HSAMPLE sample, HCHANNEL voice);

    std::mutex m_lock;
    std::map<HSAMPLE, cBassSample> m_samples;
    std::map<DWORD, std::unique_ptr<cBassChannel>> m_channels;
    // Voices taken over, fading out; they have no handle any more.
    std::vector<std::unique_ptr<cBassChannel>> m_released;
    // Handles are never reused, so a stale one stays stale.
    DWORD m_lastHandle = 0;
    DWORD m_sampleVolume = 10000;
    DWORD m_streamVolume = 10000;
    DWORD m_musicVolume = 10000;
    bool m_initialised = false;
    bool m_paused = false;
    cLimiter m_limiter;
};

cBassMixer& BassMixer();
