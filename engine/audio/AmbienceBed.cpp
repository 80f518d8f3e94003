#include "engine/audio/AmbienceBed.h"

namespace vgk
{
void cAmbienceBed::Play(const std::string& name)
{
    m_sound = std::make_unique<cSound>(name);
    m_sound->Play();
}

void cAmbienceBed::FadeOut()
{
    if (m_sound)
        m_sound->FadeOut(kFadeOutMs);
    m_sound.reset();
}
}
