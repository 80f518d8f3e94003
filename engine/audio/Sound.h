#pragma once
// A playable effect: its own voice of a named sample.

#include "compat/bass/Bass.h"

#include <string>

namespace vgk
{
class cSound
{
public:
    explicit cSound(const std::string& name);
    cSound(const cSound&) = delete;
    cSound& operator=(const cSound&) = delete;
    // Stops the voice only when it loops: a one-shot voice plays out on its own.
    virtual ~cSound();

    bool Play();
    // Plays it as an effect that ducks those still ringing under it.
    bool PlayOver();
    // True while the voice is playing.
    bool IsPlaying() const;
    void SetLoop();
    // From silence to full volume over the time, from the next play on.
    void FadeIn(unsigned milliseconds);
    // Fades the voice to silence over the time, then it stops; the sound lets go of it, so
    // that its end does not cut the fade short.
    void FadeOut(unsigned milliseconds);
    // For sounds made with new: stops the voice and deletes the sound.
    void StopAndDelete();

private:
    void Init(int bufferIndex);

    HCHANNEL m_channel = 0;
    int m_bufferIndex = 0;
    bool m_reported = false;
};
}

// Plays an effect once, over those still ringing; started again within 100 ms, it still
// sounds once.
void PlaySoundOnce(const std::string& name);
// A new looping sound, owned by the caller, who ends it with StopAndDelete.
vgk::cSound* PlaySoundLoop(const std::string& name);
