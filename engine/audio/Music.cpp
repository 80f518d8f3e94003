/*
 * Binds named tracks to the sound manager's module and stream buffers by index, and looks the
 * handle up again on each use instead of keeping it. A constructor resolves the buffer first and
 * then joins the manager's list, through which the track is deleted in the end. PlayMusic drives
 * the rest: it fades out what plays, then fades in, loops and starts the chosen track.
 */
#include "engine/audio/Music.h"

#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"

namespace vgk
{
namespace
{
cSoundManager* Owner(cSoundManager* manager)
{
    return manager ? manager : g_soundManager;
}

const float kCrossFadeSeconds = 1.0f;
}

cMusic::cMusic(const std::string& name, const std::string& bufferName, cSoundManager* manager)
    : cMusic(name, bufferName, 0, manager)
{
}

cMusic::cMusic(const std::string& name, const std::string& bufferName, int startOrder,
               cSoundManager* manager)
    : m_name(name), m_kind(KIND_MODULE), m_startOrder(startOrder)
{
    if (cSoundManager* owner = Owner(manager))
    {
        m_bufferIndex = owner->FindMusicBuffer(bufferName);
        owner->AddMusic(this);
    }
}

cMusic::cMusic(const std::string& name, cSoundManager* manager)
    : m_name(name), m_kind(KIND_STREAM)
{
    if (cSoundManager* owner = Owner(manager))
    {
        m_bufferIndex = owner->FindStreamBuffer(name);
        owner->AddMusic(this);
    }
}

DWORD cMusic::GetHandle() const
{
    // A name that matched no buffer also left index 0, so such a track ends here too.
    if (!g_soundManager || m_bufferIndex <= 0)
        return 0;
    const size_t index = static_cast<size_t>(m_bufferIndex);
    if (m_kind == KIND_MODULE)
    {
        const auto& buffers = g_soundManager->GetMusicBuffers();
        return index < buffers.size() ? buffers[index]->handle : 0;
    }
    if (m_kind == KIND_STREAM)
    {
        const auto& buffers = g_soundManager->GetStreamBuffers();
        return index < buffers.size() ? buffers[index]->handle : 0;
    }
    return 0;
}

bool cMusic::Play()
{
    const DWORD handle = GetHandle();
    if (handle == 0)
    {
        Log("cMusic", "^5", "Play: invalid music '%s'", m_name);
        return false;
    }
    // A track started while the window is inactive is set playing, but stays silent until
    // the output is started again.
    const bool wasPaused = g_soundManager->IsPaused();
    if (wasPaused)
        g_soundManager->SetPaused(false);
    bool started = false;
    if (m_kind == KIND_MODULE)
    {
        // The low 16 bits of a position are the order, the high ones the row. With start order 5,
        // a position of 0x000C0005 (order 5, row 12) needs no seek and play goes on from row 12;
        // from order 7 it is set to order 5, row 0.
        const DWORD startOrder = static_cast<DWORD>(m_startOrder) & 0xFFFF;
        const QWORD position = BASS_ChannelGetPosition(handle, BASS_POS_MUSIC_ORDER);
        bool placed = true;
        if ((position & 0xFFFF) != startOrder &&
            !BASS_ChannelSetPosition(handle, startOrder, BASS_POS_MUSIC_ORDER))
        {
            Log("cMusic", "^5", "Play: BASS_ChannelSetPosition");
            placed = false;
        }
        started = placed && BASS_ChannelPlay(handle, 0);
    }
    else
    {
        started = BASS_ChannelPlay(handle, 0) != 0;
    }
    // A failed start passes here as well, so the output is paused again either way.
    if (wasPaused)
        g_soundManager->SetPaused(true);
    return started;
}

bool cMusic::IsPlaying() const
{
    const DWORD handle = GetHandle();
    return handle != 0 && BASS_ChannelIsActive(handle) == BASS_ACTIVE_PLAYING;
}

bool cMusic::SetVolume(float volume)
{
    return BASS_ChannelSetAttribute(GetHandle(), BASS_ATTRIB_VOL, volume) != 0;
}

void cMusic::SetLoop()
{
    const DWORD handle = GetHandle();
    // The mask below replaces all flags at once, so the current ones are read first and written
    // back with the loop bit added.
    BASS_CHANNELINFO info{};
    if (handle && BASS_ChannelGetInfo(handle, &info))
        BASS_ChannelFlags(handle, info.flags | BASS_SAMPLE_LOOP, 0xFFFFFFFFu);
}

bool cMusic::Fade(float seconds, bool in)
{
    const DWORD handle = GetHandle();
    if (handle == 0)
        return false;
    const DWORD milliseconds = static_cast<DWORD>(seconds * 1000.0f);
    if (in)
    {
        SetVolume(0.0f);
        return BASS_ChannelSlideAttribute(handle, BASS_ATTRIB_VOL, GetMusicVolume(), milliseconds) != 0;
    }
    // The target -1 makes BASS stop the channel at the end; with 0 the track would run on unheard
    // and still count as playing.
    return BASS_ChannelSlideAttribute(handle, BASS_ATTRIB_VOL, -1.0f, milliseconds) != 0;
}
}

void PlayMusic(const std::string& name)
{
    // An empty list has to end here, because FindMusic answers 0 for no match and that is used as
    // an index below.
    if (!g_soundManager || g_soundManager->GetMusics().empty())
        return;
    const auto& musics = g_soundManager->GetMusics();
    for (size_t i = 1; i < musics.size(); ++i)
    {
        const DWORD handle = musics[i]->GetHandle();
        if (handle && BASS_ChannelIsActive(handle) == BASS_ACTIVE_PLAYING)
            musics[i]->Fade(vgk::kCrossFadeSeconds, false);
    }
    vgk::cMusic* music = musics[static_cast<size_t>(g_soundManager->FindMusic(name))];
    // The fade comes before Play so that the track starts from silence. For an unknown name this
    // is the placeholder: the old music fades out and Play only logs.
    music->Fade(vgk::kCrossFadeSeconds, true);
    music->SetLoop();
    music->Play();
}
