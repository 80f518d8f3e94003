/*
 * Gives each sound a voice of its own from a named sample, on which the play, loop and fade calls
 * act. Channel 0 marks a sound without a voice, because none was found or because a fade let it
 * go. PlaySoundOnce relies on a one-shot voice outliving its local object, while a looping voice
 * still held is stopped with it.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"

namespace vgk
{
namespace
{
bool Loops(HCHANNEL channel)
{
    BASS_CHANNELINFO info{};
    return BASS_ChannelGetInfo(channel, &info) && (info.flags & BASS_SAMPLE_LOOP);
}
}

cSound::cSound(const std::string& name)
{
    const int index = g_soundManager ? g_soundManager->FindSoundBuffer(name) : 0;
    // The name "unnamed" is index 0 itself and goes unlogged; another name that lands there had no
    // match or no manager.
    if (index != 0)
        Init(index);
    else if (name != "unnamed")
        Log("cSound", "^5", "constructor: sound buffer not found '%s'", name);
}

void cSound::Init(int bufferIndex)
{
    m_bufferIndex = bufferIndex;
    const cSoundManager::cSoundBuffer* buffer =
        g_soundManager->GetSoundBuffers()[static_cast<size_t>(bufferIndex)];
    m_channel = BASS_SampleGetChannel(buffer->handle, 0);
    if (m_channel == 0)
    {
        Log("cSound", "^5", "Init: BASS_SampleGetChannel '%s'", buffer->name);
        return;
    }
    // Distances go to 3D samples alone; BASS takes -1 here as "leave as it is", which is also
    // where the manager's distances start.
    BASS_SAMPLE info{};
    if (BASS_SampleGetInfo(buffer->handle, &info) && (info.flags & BASS_SAMPLE_3D) &&
        !BASS_ChannelSet3DAttributes(m_channel, 0, g_soundManager->GetMinDistance(),
                                     g_soundManager->GetMaxDistance(), -1, -1, -1.0f))
        Log("cSound", "^5", "Init: BASS_ChannelSet3DAttributes '%s'", buffer->name);
}

cSound::~cSound()
{
    if (m_channel && Loops(m_channel) && BASS_ChannelStop(m_channel))
        m_channel = 0;
}

bool cSound::Play()
{
    if (m_channel)
        return BASS_ChannelPlay(m_channel, 0) != 0;
    // Logged once per sound, so a caller that keeps retrying does not flood the log.
    if (!m_reported)
    {
        Log("cSound", "^5", "Play: invalid sound (id = %i)", m_bufferIndex);
        m_reported = true;
    }
    return false;
}

bool cSound::PlayOver()
{
    if (!Play())
        return false;
    g_soundManager->StartedOver(m_channel);
    return true;
}

bool cSound::IsPlaying() const
{
    return m_channel && BASS_ChannelIsActive(m_channel) == BASS_ACTIVE_PLAYING;
}

void cSound::SetLoop()
{
    BASS_CHANNELINFO info{};
    if (m_channel && BASS_ChannelGetInfo(m_channel, &info))
        BASS_ChannelFlags(m_channel, info.flags | BASS_SAMPLE_LOOP, 0xFFFFFFFFu);
}

void cSound::FadeIn(unsigned milliseconds)
{
    if (m_channel && BASS_ChannelSetAttribute(m_channel, BASS_ATTRIB_VOL, 0.0f))
        BASS_ChannelSlideAttribute(m_channel, BASS_ATTRIB_VOL, 1.0f, milliseconds);
}

void cSound::FadeOut(unsigned milliseconds)
{
    if (m_channel)
        BASS_ChannelSlideAttribute(m_channel, BASS_ATTRIB_VOL, -1.0f, milliseconds);
    // From here on the sound is spent: Play fails and IsPlaying is false, even while the voice
    // still fades.
    m_channel = 0;
}

void cSound::StopAndDelete()
{
    if (m_channel && BASS_ChannelStop(m_channel))
        m_channel = 0;
    delete this;
}
}

void PlaySoundOnce(const std::string& name)
{
    if (g_soundManager && !g_soundManager->StartsAnew(name))
        return;
    vgk::cSound sound(name);
    sound.PlayOver();
}

vgk::cSound* PlaySoundLoop(const std::string& name)
{
    // An unknown name still gives a sound, one without a voice, and the caller has to end it all
    // the same.
    vgk::cSound* sound = new vgk::cSound(name);
    sound->SetLoop();
    sound->Play();
    return sound;
}
