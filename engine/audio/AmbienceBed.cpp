/*
 * Holds one looping voice at a time and swaps it by name; the outgoing voice is let go mid-fade,
 * so replacing its object does not cut it.
 */
#include "engine/audio/AmbienceBed.h"

namespace vgk
{
void cAmbienceBed::Play(const std::string& name)
{
    if (m_sound && m_name == name && m_sound->IsPlaying())
        return;
    // The bed before goes as this one comes.
    if (m_sound)
        m_sound->FadeOut(kFadeInMs);
    m_name = name;
    m_sound = std::make_unique<cSound>(name);
    m_sound->SetLoop();
    m_sound->FadeIn(kFadeInMs);
    m_sound->Play();
}

void cAmbienceBed::FadeOut()
{
    if (m_sound)
        m_sound->FadeOut(kFadeOutMs);
    m_sound.reset();
}
}
