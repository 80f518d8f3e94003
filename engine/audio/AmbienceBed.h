#pragma once
// The bed of ambience of a screen: a sample that loops for as long as the screen shows. A play
// while it sounds keeps it as it is, so the screen's timer only starts it again where it had
// stopped; another sample fades in over the one before as that one fades out, and when the
// screen goes the bed fades away.

#include "engine/audio/Sound.h"

#include <memory>
#include <string>

namespace vgk
{
class cAmbienceBed
{
public:
    static constexpr unsigned kFadeInMs = 1000;
    static constexpr unsigned kFadeOutMs = 500;

    void Play(const std::string& name);
    void FadeOut();

private:
    std::unique_ptr<cSound> m_sound;
    std::string m_name;
};
}
