#include "engine/audio/SoundManager.h"

#include "engine/audio/Music.h"
#include "engine/base/FixedStep.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

vgk::cSoundManager* g_soundManager = nullptr;

namespace vgk
{
namespace
{
const char* const kPlaceholder = "unnamed";
// The fixed steps within which a sound does not start again: 100 ms.
constexpr long long kRestartSteps = static_cast<long long>(0.1f / kFixedStep + 0.5f);
// An older effect under a newer one plays at half its level, reached over a few ms so that
// the step makes no click.
constexpr float kDuckGain = 0.5f;
constexpr DWORD kDuckMs = 20;

template <typename T>
int FindByName(const std::vector<T*>& entries, const std::string& name)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->name == name)
            return static_cast<int>(i);
    return 0;
}

template <typename T>
void DeleteAll(std::vector<T*>& entries)
{
    for (T* entry : entries)
        delete entry;
    entries.clear();
}
}

cSoundManager::~cSoundManager()
{
    Free();
}

bool cSoundManager::Init()
{
    new cSoundBuffer(kPlaceholder, 0, this);
    new cMusicBuffer(kPlaceholder, 0, this);
    new cStreamBuffer(kPlaceholder, 0, nullptr, this);
    new cMusic(kPlaceholder, kPlaceholder, this);
    if (!BASS_Init(-1, 44100, 0, nullptr, nullptr))
    {
        Log("cSoundManager", "^5", "Init: BASS_Init, code: %i", BASS_ErrorGetCode());
        return false;
    }
    m_paused = false;
    BASS_Start();
    return true;
}

bool cSoundManager::StartsAnew(const std::string& name)
{
    // A name without a sample sounds nothing to stack: its player reports it every time.
    if (FindSoundBuffer(name) == 0)
        return true;
    const std::string sound = name.substr(0, name.find_last_not_of("0123456789") + 1);
    const auto last = m_lastStartStep.find(sound);
    if (last != m_lastStartStep.end() && m_step - last->second < kRestartSteps)
        return false;
    m_lastStartStep[sound] = m_step;
    return true;
}

void cSoundManager::NextStep()
{
    ++m_step;
    Duck();
}

void cSoundManager::StartedOver(HCHANNEL oneShot)
{
    m_ringing.push_back({oneShot, false});
    Duck();
}

void cSoundManager::Duck()
{
    m_ringing.erase(std::remove_if(m_ringing.begin(), m_ringing.end(),
                                   [](const cRinging& r) {
                                       return BASS_ChannelIsActive(r.voice) != BASS_ACTIVE_PLAYING;
                                   }),
                    m_ringing.end());
    for (size_t i = 0; i < m_ringing.size(); ++i)
    {
        cRinging& ringing = m_ringing[i];
        const bool ducked = i + 1 < m_ringing.size();
        if (ducked == ringing.ducked)
            continue;
        ringing.ducked = ducked;
        BASS_ChannelSlideAttribute(ringing.voice, BASS_ATTRIB_VOL, ducked ? kDuckGain : 1.0f, kDuckMs);
    }
}

bool cSoundManager::Free()
{
    m_ringing.clear();
    DeleteAll(m_musics);
    DeleteAll(m_musicBuffers);
    DeleteAll(m_soundBuffers);
    DeleteAll(m_streamBuffers);
    if (!BASS_Free())
    {
        Log("cSoundManager", "^5", "Free: BASS_Free");
        return false;
    }
    return true;
}

void cSoundManager::SetVolume(float volume, int kind)
{
    if (!(volume >= 0.0f && volume <= 1.0f))
    {
        Log("cSoundManager", "^5", "SetVolume: volume invalid");
        // Out of range is clamped rather than ignored, so a stray slider or settings value
        // still takes effect; a value that is no number at all changes nothing.
        if (std::isnan(volume))
            return;
        volume = std::min(std::max(volume, 0.0f), 1.0f);
    }
    // Rounded, not truncated: 0.7 kept as 0.699999 in the settings file must come back as 7000,
    // or the volume would creep down at every restart.
    const DWORD value = static_cast<DWORD>(volume * 10000.0f + 0.5f);
    const DWORD failed = static_cast<DWORD>(-1);
    if (kind == 1)
    {
        if (BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, value) == failed)
            Log("cSoundManager", "^5", "SetVolume: BASS_SetConfig( BASS_CONFIG_GVOL_SAMPLE )");
    }
    else if (kind == 2)
    {
        if (BASS_SetConfig(BASS_CONFIG_GVOL_MUSIC, value) == failed ||
            BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, value) == failed)
            Log("cSoundManager", "^5", "SetVolume: BASS_SetConfig( BASS_CONFIG_GVOL_MUSIC )");
        for (size_t i = 1; i < m_musics.size(); ++i)
            if (m_musics[i]->IsPlaying())
                m_musics[i]->SetVolume(volume);
    }
}

int cSoundManager::FindSoundBuffer(const std::string& name) const
{
    return FindByName(m_soundBuffers, name);
}

int cSoundManager::FindMusicBuffer(const std::string& name) const
{
    return FindByName(m_musicBuffers, name);
}

int cSoundManager::FindStreamBuffer(const std::string& name) const
{
    return FindByName(m_streamBuffers, name);
}

int cSoundManager::FindMusic(const std::string& name) const
{
    for (size_t i = 0; i < m_musics.size(); ++i)
        if (m_musics[i]->GetName() == name)
            return static_cast<int>(i);
    return 0;
}

void cSoundManager::SetPaused(bool paused)
{
    m_paused = paused;
    if (paused)
        BASS_Pause();
    else
        BASS_Start();
}
}

bool CreateSoundManager()
{
    if (g_soundManager)
    {
        Log("CreateSoundManager", "^5", "Manager already exists");
        return false;
    }
    g_soundManager = new vgk::cSoundManager();
    // A manager whose library failed stays, with its placeholders, so every sound call
    // afterwards fails softly.
    if (!g_soundManager->Init())
    {
        Log("CreateSoundManager", "^5", "Init");
        return false;
    }
    Log("CreateSoundManager", "^6", "Ok");
    return true;
}

bool DestroySoundManager()
{
    if (!g_soundManager)
    {
        Log("DestroySoundManager", "^5", "Manager does not exist");
        return false;
    }
    delete g_soundManager;
    g_soundManager = nullptr;
    Log("DestroySoundManager", "^6", "Ok");
    return true;
}

namespace
{
float VolumeOf(DWORD option)
{
    const DWORD value = BASS_GetConfig(option);
    return value > 10000 ? 0.0f : static_cast<float>(value) / 10000.0f;
}
}

float GetSoundVolume()
{
    return VolumeOf(BASS_CONFIG_GVOL_SAMPLE);
}

float GetMusicVolume()
{
    return VolumeOf(BASS_CONFIG_GVOL_MUSIC);
}
