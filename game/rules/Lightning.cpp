/*
 * Counts three timers down by one fixed step per Update: the wait for the next thunder, the gap
 * between flashes and the life of the current flash. A thunder hands out a number of flashes, and
 * Draw only reads what is left of the current one.
 */
#include "game/rules/Lightning.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/scene/RandomDraw.h"

void cLightning::Reset()
{
    m_thunderTimer = FLT_MAX;
    m_flashGap = 0.0f;
    m_flashLeft = 0.0f;
    m_flashesLeft = 0;
}

void cLightning::Update()
{
    if (m_thunderTimer > kFixedStep)
        m_thunderTimer -= kFixedStep;
    else
    {
        // The division drops the remainder, so 300 to 399 gives 3, 400 to 499 gives 4, and 5 comes
        // only from 500.
        m_flashesLeft = (RandomRaw() % 201 + 300) / 100;
        // With no gap left, the first flash starts in this same step.
        m_flashGap = 0.0f;
        m_thunderTimer = 10.0f + 5.0f * static_cast<float>(RandomRaw()) / 32768.0f;
        PlaySoundOnce("lighting");
    }

    if (m_flashGap > kFixedStep)
        m_flashGap -= kFixedStep;
    else if (m_flashesLeft > 0)
    {
        m_flashLeft = 0.12f + 0.05000000447f * static_cast<float>(RandomRaw()) / 32768.0f;
        --m_flashesLeft;
        // The gap is at least 0.2 s and a flash lasts at most about 0.17 s, so one flash has gone
        // out before the next begins.
        m_flashGap = 0.2f + 0.049999997f * static_cast<float>(RandomRaw()) / 32768.0f;
    }

    if (m_flashLeft > kFixedStep)
        m_flashLeft -= kFixedStep;
    else
        m_flashLeft = 0.0f;
}

void cLightning::Draw(cBatch* batch) const
{
    if (!(m_flashLeft > 0.0f) || !batch)
        return;
    batch->Clear();
    batch->PushQuad(nullptr, rect{0.0f, 0.0f, 1.0f, 1.0f}, rect{0.0f, 0.0f, 1024.0f, 768.0f}, kFlashColor);
    batch->Flush();
}
