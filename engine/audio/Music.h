#pragma once
// A named music track over a tracker module or a stream of the sound manager.

#include "compat/bass/Bass.h"

#include <string>

namespace vgk
{
class cSoundManager;

class cMusic
{
public:
    enum eKind
    {
        KIND_MODULE = 0,
        KIND_STREAM = 1,
    };

    // Each track appends itself to its manager's musics (g_soundManager unless one is given).
    // Over the module buffer of that name, from order 0 or the given start order.
    cMusic(const std::string& name, const std::string& bufferName,
           cSoundManager* manager = nullptr);
    cMusic(const std::string& name, const std::string& bufferName, int startOrder,
           cSoundManager* manager = nullptr);
    // Over the stream buffer of the same name.
    explicit cMusic(const std::string& name, cSoundManager* manager = nullptr);
    cMusic(const cMusic&) = delete;
    cMusic& operator=(const cMusic&) = delete;
    virtual ~cMusic() = default;

    const std::string& GetName() const { return m_name; }
    // Handle of its buffer; 0 for the placeholder or an invalid kind.
    DWORD GetHandle() const;
    bool Play();
    bool IsPlaying() const;
    // The channel's own volume.
    bool SetVolume(float volume);
    void SetLoop();
    // In: from silence up to the global music volume; out: down to silence, then stop.
    bool Fade(float seconds, bool in);

private:
    std::string m_name;
    int m_bufferIndex = 0;
    int m_kind = KIND_MODULE;
    int m_startOrder = 0;
};
}

// Fades out whatever plays and cross-fades (1 s) into the named track, which loops.
void PlayMusic(const std::string& name);
