/*
 * Animates and draws a medal and answers the mouse hovering over it. Init prepares the pictures
 * and two silent star trails; the screen then sets the index and the done flag and may start the
 * stars. Update moves the glow and the trails, and Render reads the result. The index leads both
 * to the achievement table and to the player's list of new medals, so hovering can show the hint
 * and mark the medal as seen.
 */
#include "game/scene/Achieve.h"

#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "engine/render/TextLayout.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/AchieveBaseWidget.h"
#include "game/scene/GlowPulse.h"
#include "game/scene/ParticleEffect.h"

#include <cmath>

namespace
{
constexpr float kTwoPi = 6.2831855f;

cAchieveBaseWidget* AsAchieveScreen(cBaseWidget* owner)
{
    return dynamic_cast<cAchieveBaseWidget*>(owner);
}
}  // namespace

cAchieve::cAchieve(cBaseWidget* owner)
    : cObject(owner), m_hint(owner), m_starsA(std::make_unique<cParticleEffect>()),
      m_starsB(std::make_unique<cParticleEffect>())
{
}

cAchieve::~cAchieve() = default;

// Checks the index against the table at each call and returns null for kNoAchievement or without
// g_middle, so callers must test the result.
const cAchievementInfo* cAchieve::GetInfo() const
{
    if (!g_middle || m_index < 0 || m_index >= static_cast<int32_t>(g_middle->GetAchievements().size()))
        return nullptr;
    return &g_middle->GetAchievements()[m_index];
}

void cAchieve::Init(const std::string& typeName)
{
    cObject::Init(typeName);
    m_medal.SetSprite(typeName, ANIM_LOOP, false);
    m_question.SetSprite("achieve_question", ANIM_LOOP, false);
    AddAnimation("base", "achieve_base");
    PlayAnimation("base", ANIM_STOP);
    cBatch* batch = GetOwnerBatch();
    for (cParticleEffect* stars : {m_starsA.get(), m_starsB.get()})
    {
        stars->Create(batch, "stars_tail");
        // The trails stay off until StartStars, so a medal that is not new shows none.
        stars->SetEmitting(false);
    }
}

void cAchieve::StartStars()
{
    for (cParticleEffect* stars : {m_starsA.get(), m_starsB.get()})
    {
        stars->SetEmitting(true);
        stars->SetPosition(GetPosition());
    }
}

void cAchieve::StopStars()
{
    m_starsA->SetEmitting(false);
    m_starsB->SetEmitting(false);
}

void cAchieve::Update()
{
    cObject::Update();
    // The speed is per second, so a step adds its share. Hovering sets 5 and leaving sets -2: the
    // glow comes faster than it goes.
    SetGlow(HoldGlow(GetGlow() + m_glowSpeed / kStepsPerSecond, 0.3f, m_glowSpeed));
    m_phase += kFixedStep;
    // Phase is an angle in radians; going back to 0 drops less than one step's turn.
    if (m_phase >= kTwoPi)
        m_phase = 0.0f;
    const vec2 p = GetPosition();
    // The trails stand opposite each other on a circle of radius 50: at phase 0 one is 50 to the
    // right of the medal, the other 50 to the left.
    const vec2 offset{std::cos(m_phase) * 50.0f, std::sin(m_phase) * 50.0f};
    m_starsA->SetPosition(vec2{p.x + offset.x, p.y + offset.y});
    m_starsB->SetPosition(vec2{p.x - offset.x, p.y - offset.y});
    m_starsA->Update(kFixedStep);
    m_starsB->Update(kFixedStep);
}

void cAchieve::Render()
{
    cObject::Render();
    cBatch* batch = GetOwnerBatch();
    const vec2 p = GetPosition();
    (m_done ? m_medal : m_question).Draw(batch, p, GetColor());
    // Another kind of owner gives null here, and the medal is then drawn without points.
    cAchieveBaseWidget* screen = AsAchieveScreen(m_owner);
    const vgk::cFont* font = screen ? screen->GetMedalFont() : nullptr;
    const cAchievementInfo* info = GetInfo();
    if (font && info && batch)
    {
        const std::string text = Format("%i", info->points);
        const rect size = MeasureText(font, text, true);
        // A font can only have come from the screen, so screen is not null here.
        const vec2 offset = screen->GetMedalTextOffset();
        // Centres the measured box, taking off its own left offset: with p.x 500, width 40, size.x
        // 2 and no offset the text starts at 478.
        batch->PushText(font, text, vec2{p.x - size.w / 2.0f - size.x + offset.x, p.y - size.h / 2.0f + offset.y},
                        0xFFFFFFFFu);
    }
    if (m_owner)
    {
        m_starsA->Draw(m_owner->GetViewMatrix());
        m_starsB->Draw(m_owner->GetViewMatrix());
    }
}

int32_t cAchieve::OnMessage(int32_t message, intptr_t)
{
    switch (message)
    {
    case OBJMSG_HOVER_ENTER:
    {
        if (m_done)
            m_glowSpeed = 5.0f;
        const cAchievementInfo* info = GetInfo();
        if (info)
        {
            cAchieveBaseWidget* screen = AsAchieveScreen(m_owner);
            const vec2 offset = screen ? screen->GetMedalTextOffset() : vec2{};
            const std::string text = Format("^AAFFAAFF%s^^\n%s", LocaleString(info->id),
                                            WithAwardAmount(info->id, LocaleString(info->descriptionKey)));
            m_hint.Show(text, vec2{GetPosition().x + offset.x, GetPosition().y + offset.y});
        }
        // One look is enough: the stars stop, and clearing the flag keeps the next StartLevel from
        // starting them again.
        StopStars();
        cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
        // The player's list can be shorter than the table, so it has its own bound; info being set
        // already rules out a negative index.
        if (info && player && m_index < static_cast<int32_t>(player->achievementNew.size()))
            player->achievementNew[m_index] = 0;
        break;
    }
    case OBJMSG_HOVER_LEAVE:
        m_glowSpeed = -2.0f;
        m_hint.Remove();
        break;
    default:
        break;
    }
    return 0;
}
