/*
 * Owns the samples and channels behind the handles and sums the playing channels into one stereo
 * block. A voice is listed both in the channel map and in its sample's voices, and the two must
 * change together. A voice pushed out by a newer one moves to m_released, where it fades without a
 * handle. The methods here do not lock; the caller holds the mixer's lock throughout.
 */
#include "compat/bass/BassMixer.h"

#include <algorithm>

cBassMixer& BassMixer()
{
    static cBassMixer mixer;
    return mixer;
}

// Volumes and the handle counter are left alone, so numbers from before do not come straight back
// for new things.
void cBassMixer::Clear()
{
    m_channels.clear();
    m_released.clear();
    m_samples.clear();
    m_limiter.Reset();
}

// Samples and channels draw from one counter. It skips 0 and (DWORD)-1, which the calls use for
// failure: after 0xFFFFFFFE comes 1.
DWORD cBassMixer::NextHandle()
{
    ++m_lastHandle;
    if (m_lastHandle == 0 || m_lastHandle == static_cast<DWORD>(-1))
        m_lastHandle = 1;
    return m_lastHandle;
}

HSAMPLE cBassMixer::AddSample(cBassSample sample)
{
    const HSAMPLE handle = NextHandle();
    m_samples.emplace(handle, std::move(sample));
    return handle;
}

DWORD cBassMixer::AddChannel(std::unique_ptr<cBassChannel> channel)
{
    const DWORD handle = NextHandle();
    m_channels.emplace(handle, std::move(channel));
    return handle;
}

cBassSample* cBassMixer::FindSample(HSAMPLE handle)
{
    auto it = m_samples.find(handle);
    return it == m_samples.end() ? nullptr : &it->second;
}

cBassChannel* cBassMixer::FindChannel(DWORD handle)
{
    auto it = m_channels.find(handle);
    return it == m_channels.end() ? nullptr : it->second.get();
}

void cBassMixer::RemoveSample(HSAMPLE handle)
{
    cBassSample* sample = FindSample(handle);
    if (!sample)
        return;
    // The voices go before the sample, because the list being walked is part of it.
    for (HCHANNEL voice : sample->voices)
        m_channels.erase(voice);
    // Fading voices are no longer in that list, so they are found by the sample they came from.
    m_released.erase(std::remove_if(m_released.begin(), m_released.end(),
                                    [handle](const std::unique_ptr<cBassChannel>& voice)
                                    { return voice->GetSample() == handle; }),
                     m_released.end());
    m_samples.erase(handle);
}

void cBassMixer::RemoveChannel(DWORD handle)
{
    cBassChannel* channel = FindChannel(handle);
    if (!channel)
        return;
    // Streams and modules have sample 0, which is no valid handle, so nothing is forgotten for
    // them.
    ForgetVoice(channel->GetSample(), handle);
    m_channels.erase(handle);
}

void cBassMixer::ForgetVoice(HSAMPLE sample, HCHANNEL voice)
{
    if (cBassSample* owner = FindSample(sample))
    {
        auto& voices = owner->voices;
        voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end());
    }
}

HCHANNEL cBassMixer::NewVoice(HSAMPLE handle)
{
    cBassSample* sample = FindSample(handle);
    if (!sample)
        return 0;
    if (sample->voices.size() >= sample->max)
    {
        if (!(sample->flags & BASS_SAMPLE_OVER_POS) || sample->voices.empty())
            return 0;
        // The oldest wins a tie, so voices that never started go last.
        HCHANNEL furthest = sample->voices.front();
        // With positions 0, 500 and 500 the second voice is taken, as only a greater position
        // replaces the current choice.
        for (HCHANNEL voice : sample->voices)
            if (FindChannel(voice)->GetVoicePosition() > FindChannel(furthest)->GetVoicePosition())
                furthest = voice;
        ReleaseVoice(furthest);
    }
    // Just the loop flag means something to a single voice; the rest concern the sample.
    const DWORD voiceFlags = sample->flags & BASS_SAMPLE_LOOP;
    const HCHANNEL voice =
        AddChannel(std::make_unique<cBassChannel>(handle, sample->pcm, voiceFlags));
    FindSample(handle)->voices.push_back(voice);
    return voice;
}

// Frees the voice's place and handle at once but lets a playing voice fade out, since cutting it
// off mid-wave would click. A silent one is simply destroyed.
void cBassMixer::ReleaseVoice(HCHANNEL handle)
{
    auto it = m_channels.find(handle);
    if (it == m_channels.end())
        return;
    ForgetVoice(it->second->GetSample(), handle);
    std::unique_ptr<cBassChannel> voice = std::move(it->second);
    m_channels.erase(it);
    if (!voice->IsPlaying())
        return;
    // The negative target makes the voice stop itself when the fade ends, and Mix then drops it.
    voice->Slide(-1.0f, kTakeOverFadeMs);
    m_released.push_back(std::move(voice));
}

DWORD cBassMixer::GetVolume(DWORD option) const
{
    switch (option)
    {
    case BASS_CONFIG_GVOL_SAMPLE:
        return m_sampleVolume;
    case BASS_CONFIG_GVOL_STREAM:
        return m_streamVolume;
    case BASS_CONFIG_GVOL_MUSIC:
        return m_musicVolume;
    default:
        return static_cast<DWORD>(-1);
    }
}

bool cBassMixer::SetVolume(DWORD option, DWORD value)
{
    if (value > 10000)
        return false;
    switch (option)
    {
    case BASS_CONFIG_GVOL_SAMPLE:
        m_sampleVolume = value;
        return true;
    case BASS_CONFIG_GVOL_STREAM:
        m_streamVolume = value;
        return true;
    case BASS_CONFIG_GVOL_MUSIC:
        m_musicVolume = value;
        return true;
    default:
        return false;
    }
}

void cBassMixer::Mix(float* out, int frames)
{
    // Channels add to the block, so it must start at zero; this is also the silence heard while
    // paused.
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    if (!m_initialised || m_paused)
        return;
    // Collected first, as removing a channel inside the loop would erase the map entry being
    // visited.
    std::vector<DWORD> finishedVoices;
    for (auto& [handle, channel] : m_channels)
    {
        if (!channel->IsPlaying())
            continue;
        const DWORD option = channel->GetKind() == BASS_KIND_SAMPLE   ? BASS_CONFIG_GVOL_SAMPLE
                             : channel->GetKind() == BASS_KIND_STREAM ? BASS_CONFIG_GVOL_STREAM
                                                                      : BASS_CONFIG_GVOL_MUSIC;
        // A global volume of 5000 becomes a gain of 0.5, on top of the channel's own volume.
        channel->Mix(out, frames, static_cast<float>(GetVolume(option)) / 10000.0f);
        // A voice is gone once it has played out: its handle turns stale.
        if (!channel->IsPlaying() && channel->GetKind() == BASS_KIND_SAMPLE)
            finishedVoices.push_back(handle);
    }
    for (DWORD handle : finishedVoices)
        RemoveChannel(handle);
    // Only voices of samples are ever released, so the sample volume fits them all.
    const float sampleGain = static_cast<float>(m_sampleVolume) / 10000.0f;
    for (const std::unique_ptr<cBassChannel>& voice : m_released)
        voice->Mix(out, frames, sampleGain);
    m_released.erase(std::remove_if(m_released.begin(), m_released.end(),
                                    [](const std::unique_ptr<cBassChannel>& voice)
                                    { return !voice->IsPlaying(); }),
                     m_released.end());
    // Comes last because it must see the full sum, which can exceed the range of a single channel.
    m_limiter.Process(out, frames);
}
