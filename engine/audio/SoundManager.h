#pragma once
// Owner of every loaded sample, tracker module and stream under a name, of the music tracks,
// and of the two global volumes (effects and music).

#include "compat/bass/Bass.h"

#include <map>
#include <string>
#include <vector>

namespace vgk
{
class cMusic;

class cSoundManager
{
public:
    // Each buffer appends itself to its manager (g_soundManager unless one is given), which
    // owns it from then on. Index 0 of every list is the "unnamed" placeholder with handle 0.
    class cSoundBuffer
    {
    public:
        cSoundBuffer(const std::string& name, HSAMPLE handle, cSoundManager* manager = nullptr);
        virtual ~cSoundBuffer();
        HSAMPLE handle;
        std::string name;
    };

    class cMusicBuffer
    {
    public:
        cMusicBuffer(const std::string& name, HMUSIC handle, cSoundManager* manager = nullptr);
        virtual ~cMusicBuffer();
        HMUSIC handle;
        std::string name;
    };

    // The stream plays from memory (from malloc), which the buffer frees after the stream.
    class cStreamBuffer
    {
    public:
        cStreamBuffer(const std::string& name, HSTREAM handle, void* memory,
                      cSoundManager* manager = nullptr);
        virtual ~cStreamBuffer();
        HSTREAM handle;
        std::string name;
        void* memory;
    };

    cSoundManager() = default;
    cSoundManager(const cSoundManager&) = delete;
    cSoundManager& operator=(const cSoundManager&) = delete;
    virtual ~cSoundManager();

    bool Init();
    bool Free();
    // Kind 1 effects, 2 music (modules and streams); volume 0..1.
    void SetVolume(float volume, int kind);

    int FindSoundBuffer(const std::string& name) const;
    int FindMusicBuffer(const std::string& name) const;
    int FindStreamBuffer(const std::string& name) const;
    int FindMusic(const std::string& name) const;

    const std::vector<cSoundBuffer*>& GetSoundBuffers() const { return m_soundBuffers; }
    const std::vector<cMusicBuffer*>& GetMusicBuffers() const { return m_musicBuffers; }
    const std::vector<cStreamBuffer*>& GetStreamBuffers() const { return m_streamBuffers; }
    const std::vector<cMusic*>& GetMusics() const { return m_musics; }
    void AddMusic(cMusic* music) { m_musics.push_back(music); }

    // The shell pauses the output while the main window is inactive and starts it again when
    // the window is active.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

    // A one-shot started again within 100 ms of its last start would play twice over itself,
    // so it sounds once: false while the name's sample, or another take of it (the same name
    // but for the digits it ends with), started less than that ago.
    bool StartsAnew(const std::string& name);
    // The engine calls it as each fixed step begins.
    void NextStep();
    // Effects that ring at once would pile up: while a one-shot started last plays, the older
    // ones still ringing are ducked by 6 dB, and they come back up once it ends.
    void StartedOver(HCHANNEL oneShot);

    float GetMinDistance() const { return m_minDistance; }
    float GetMaxDistance() const { return m_maxDistance; }

private:
    std::vector<cSoundBuffer*> m_soundBuffers;
    std::vector<cMusicBuffer*> m_musicBuffers;
    std::vector<cStreamBuffer*> m_streamBuffers;
    std::vector<cMusic*> m_musics;
    struct cRinging
    {
        HCHANNEL voice;
        bool ducked;
    };
    void Duck();

    std::map<std::string, long long> m_lastStartStep;
    std::vector<cRinging> m_ringing;  // oldest first
    long long m_step = 0;
    bool m_paused = false;
    float m_minDistance = -1.0f;
    float m_maxDistance = -1.0f;
};
}

extern vgk::cSoundManager* g_soundManager;

bool CreateSoundManager();
bool DestroySoundManager();
// The global volumes 0..1; 0 when the library answers nothing sensible.
float GetSoundVolume();
float GetMusicVolume();
