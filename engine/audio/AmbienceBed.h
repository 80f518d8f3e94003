#pragma once
// The bed of ambience of a screen, a sample played once now and then. Each play takes over
// the voice of the one before, which the output fades out under it, so one play passes to
// the next without a hole; when the screen goes, the bed fades away instead of playing on.

#include "engine/audio/Sound.h"

#include <memory>
#include <string>

namespace vgk
{
class cAmbienceBed
{
public:
    static constexpr unsigned kFadeOutMs = 500;

    void Play(const std::string& name);
    void FadeOut();

private:
    std::unique_ptr<cSound> m_sound;
};
}
