/*
 * Turns a type string into one small behaviour and runs it step by step. Init splits the string,
 * adds the animations, fills the parameters that kind uses and sets m_kind, on which Update, Tick,
 * OnMessage, GetQuad and Render then branch. Update moves the shared state (sway phase, texture
 * offset, oscillators, timers) by one fixed step, and the render methods turn that state into
 * corners. The random and coffee kinds also depend on the animation end message, which starts
 * their next run. m_phase serves two purposes: a sway position for trees, snowmen and bats, and a
 * pause in seconds for the coffee cup.
 */
#include "game/scene/Decor.h"

#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/render/Batch.h"
#include "game/scene/RandomDraw.h"

#include <cmath>

namespace
{
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

// A missing piece reads as an empty text, a missing number as 0.
const std::string& Piece(const std::vector<std::string>& pieces, size_t index)
{
    // Static, so that the reference returned for a missing piece stays valid after the call.
    static const std::string empty;
    return index < pieces.size() ? pieces[index] : empty;
}
float Number(const std::vector<std::string>& pieces, size_t index)
{
    return StrToFloat(Piece(pieces, index));
}
}  // namespace

// Turns the half-size vectors (-p, q) and (p, q) about the centre c for the top corners and leaves
// the bottom ones alone. For bounds 0, 0, 100, 80 with angle 0 and squash 0.5, q is 20 and c is
// (50, 20), so the top corners land at (0, 40) and (100, 40).
void GetSwayCorners(const rect& b, float angle, float squash, vec2 out[4])
{
    const float p = b.w / 2.0f;
    const float q = b.h * squash / 2.0f;
    const vec2 c{b.x + p, b.y + q};
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    out[0] = {b.x, b.y};
    out[1] = {b.x + b.w, b.y};
    out[2] = {c.x - p * cs - q * sn, c.y + q * cs - p * sn};
    out[3] = {c.x + p * cs - q * sn, c.y + q * cs + p * sn};
}

void cDecor::Init(const std::string& typeName)
{
    // Kept even when the text names no kind; m_kind then stays as it was.
    m_typeName = typeName;
    // Without "=" the text names no kind.
    if (typeName.find('=') == std::string::npos)
        return;
    const std::pair<std::string, std::string> parts = SplitPair(typeName, "=");
    const std::string& kind = parts.first;
    const std::string& params = parts.second;
    // These four kinds take the whole parameter text as the sprite of "main" and differ in play
    // mode and state.
    if (kind == "simple" || kind == "anim" || kind == "vx5_coffee" || kind == "wq4_bat")
    {
        AddAnimation("main", params);
        if (kind == "simple")
        {
            PlayAnimation("main", ANIM_STOP);
            m_kind = DECOR_SIMPLE;
        }
        else if (kind == "anim")
        {
            PlayAnimation("main", ANIM_LOOP);
            m_kind = DECOR_ANIM;
        }
        else if (kind == "vx5_coffee")
        {
            PlayAnimation("main", ANIM_ONCE);
            SetFadeTime(0.3f);
            m_kind = DECOR_COFFEE;
        }
        else
        {
            PlayAnimation("main", ANIM_ONCE);
            // About 3.2 degrees to either side, in radians as std::cos and std::sin expect.
            m_swayMin = -kPi / 56.0f;
            m_swayMax = kPi / 56.0f;
            m_swaySpeed = 0.3f;
            m_phase = RandomFraction();
            // Shorter than the later periods of 15 to 30 s, so the first flutter comes sooner
            // after loading.
            m_flutterTimer = 4.0f + 4.0f * RandomFraction();
            m_kind = DECOR_BAT;
        }
    }
    else if (kind == "fade")
    {
        const std::pair<std::string, std::string> fade = SplitPair(params, ";");
        AddAnimation("main", fade.first);
        PlayAnimation("main", ANIM_LOOP);
        SetFadeTime(StrToFloat(fade.second));
        m_kind = DECOR_FADE;
    }
    else if (kind == "rand")
    {
        const std::vector<std::string> pieces = SplitString(params, ";");
        // A second Init would otherwise append to the old table and shift the indices away from
        // the "rand%i" names.
        m_weightStarts.clear();
        float sum = 0.0f;
        for (size_t i = 0; i < pieces.size(); i += 2)
        {
            // The start is stored before its own weight is added: "a;30;b;70" gives the starts 0
            // and 30, with a as rand0 and b as rand1.
            m_weightStarts.push_back(sum);
            AddAnimation(Format("rand%i", static_cast<int>(i / 2)), pieces[i]);
            sum += Number(pieces, i + 1);
        }
        // Needs the finished table and all the animations added above.
        PickRandomAnimation();
        m_kind = DECOR_RAND;
    }
    else if (kind == "offset")
    {
        const std::vector<std::string> pieces = SplitString(params, ";");
        AddAnimation("main", Piece(pieces, 0));
        m_scrollX = Number(pieces, 1);
        m_scrollY = Number(pieces, 2);
        PlayAnimation("main", ANIM_STOP);
        m_kind = DECOR_OFFSET;
    }
    else if (kind == "tree" || kind == "snowman")
    {
        // The pieces are sprite, lowest angle, highest angle and sway speed, the angles in radians
        // and the speed in phase units a second.
        const std::vector<std::string> pieces = SplitString(params, ";");
        AddAnimation("main", Piece(pieces, 0));
        m_swayMin = Number(pieces, 1);
        m_swayMax = Number(pieces, 2);
        m_swaySpeed = Number(pieces, 3);
        m_phase = RandomFraction();
        PlayAnimation("main", ANIM_STOP);
        m_kind = kind == "tree" ? DECOR_TREE : DECOR_SNOWMAN;
    }
    else if (kind == "wave")
    {
        const std::vector<std::string> pieces = SplitString(params, ";");
        AddAnimation("main", Piece(pieces, 0));
        for (size_t i = 0; i < 3; ++i)
        {
            // Speed and amplitude come in pairs after the sprite: pieces 1 and 2, then 3 and 4,
            // then 5 and 6.
            m_oscillators[i].speed = Number(pieces, 1 + 2 * i);
            m_oscillators[i].amplitude = Number(pieces, 2 + 2 * i);
        }
        for (DecorOscillator& oscillator : m_oscillators)
            oscillator.phase = kTwoPi * RandomFraction();
        PlayAnimation("main", ANIM_LOOP);
        m_kind = DECOR_WAVE;
    }
}

// Runs the phase back and forth between 0 and 1. At speed 0.3 and 30 steps a second a step is
// 0.01, so 0.995 goes to 1.005, is clamped to 1 and the speed becomes -0.3. The clamp matters: a
// phase left outside the range could flip the speed again on the next step.
void cDecor::StepSway()
{
    m_phase += m_swaySpeed / kStepsPerSecond;
    if (m_phase > 1.0f)
    {
        m_phase = 1.0f;
        m_swaySpeed = -m_swaySpeed;
    }
    else if (m_phase < 0.0f)
    {
        m_phase = 0.0f;
        m_swaySpeed = -m_swaySpeed;
    }
}

void cDecor::Update()
{
    switch (m_kind)
    {
    case DECOR_ANIM:
        // Only the frame counter moves here; the base update is not run for this kind.
        m_counter.Step(kFixedStep);
        break;
    case DECOR_FADE:
    case DECOR_RAND:
        cObject::Update();
        break;
    case DECOR_OFFSET:
    {
        // At 100 an axis starts again from 0, which keeps a growing offset from losing float
        // precision. At 0.02 a second that takes 5000 s.
        vec2 offset{m_textureOffset.x + m_scrollX / kStepsPerSecond, m_textureOffset.y + m_scrollY / kStepsPerSecond};
        if (offset.x >= 100.0f)
            offset.x = 0.0f;
        if (offset.y >= 100.0f)
            offset.y = 0.0f;
        SetTextureOffset(offset);
        break;
    }
    case DECOR_TREE:
    case DECOR_SNOWMAN:
        StepSway();
        break;
    case DECOR_BAT:
        StepSway();
        m_flutterTimer -= kFixedStep;
        // A new period of 15 to 30 s begins at the calm speed, and clearing the flag arms the next
        // flutter.
        if (m_flutterTimer <= 0.0f)
        {
            m_swaySpeed = 0.3f;
            m_flutterFlag = 0;
            m_flutterTimer = 15.0f + 15.0f * RandomFraction();
        }
        // The fast flutter of the last 2 s of every period.
        if (m_flutterTimer < 2.0f && m_flutterFlag == 0)
        {
            // Set once per period, guarded by the flag. StepSway turns the sign at each end, so
            // writing +20 on every step would undo the turn and hold the phase at 1.
            m_swaySpeed = 20.0f;
            m_flutterFlag = 1;
        }
        break;
    case DECOR_WAVE:
        cObject::Update();
        for (DecorOscillator& oscillator : m_oscillators)
        {
            oscillator.phase += oscillator.speed / kStepsPerSecond;
            if (oscillator.phase >= kTwoPi)
                oscillator.phase = 0.0f;
        }
        // The third oscillator only sets the angle; the other two are read in GetQuad.
        m_angle = std::cos(m_oscillators[2].phase) * m_oscillators[2].amplitude;
        break;
    case DECOR_COFFEE:
        cObject::Update();
        // Above zero only during the pause set in OnMessage. When it runs out, the forward run
        // starts again and its end message carries the cycle on.
        if (m_phase > 0.0f)
        {
            m_phase -= kFixedStep;
            if (m_phase <= 0.0f)
            {
                m_phase = 0.0f;
                SetAnimationMode(ANIM_ONCE, true);
            }
        }
        break;
    default:
        break;
    }
}

// Only the two kinds that set a fade time in Init pass the frame time to the base.
void cDecor::Tick(float dt)
{
    if (m_kind == DECOR_FADE || m_kind == DECOR_COFFEE)
        cObject::Tick(dt);
}

int32_t cDecor::OnMessage(int32_t message, intptr_t data)
{
    // For this message data is compared with the play modes, so it tells which run has ended.
    if (message != OBJMSG_ANIM_END)
        return 0;
    if (m_kind == DECOR_RAND)
    {
        PickRandomAnimation();
    }
    else if (m_kind == DECOR_COFFEE)
    {
        // Forward, backward, then a pause before the next forward run.
        if (data == ANIM_ONCE)
            SetAnimationMode(ANIM_ONCE_BACK, false);
        else if (data == ANIM_ONCE_BACK)
            m_phase = 7.0f + 3.0f * RandomFraction();
    }
    return 0;
}

// Draws v from a scale of 100 and takes the last entry whose start is not above it. With starts 0
// and 30, v = 20 plays rand0 and v = 65 plays rand1. Weights are therefore percentages: if they
// add up to less than 100, the last entry gets the rest. An empty table plays nothing.
void cDecor::PickRandomAnimation()
{
    const float v = 100.0f * RandomFraction();
    // The test comes before the decrement, so the unsigned index is valid in the body and reaches
    // 0.
    for (size_t i = m_weightStarts.size(); i-- > 0;)
    {
        if (m_weightStarts[i] <= v)
        {
            PlayAnimation(Format("rand%i", static_cast<int>(i)), ANIM_ONCE);
            return;
        }
    }
}

void cDecor::Render()
{
    if (m_kind == DECOR_SIMPLE)
        cObject::Render();
    else if (m_kind == DECOR_TREE || m_kind == DECOR_SNOWMAN || m_kind == DECOR_BAT)
        RenderSwaying();
    else
        RenderTransformed();
}

// Shifts all four corners by the same amount, so the wave moves without changing shape and its
// stored position stays put. The cosine and sine make it circle: equal phases and speeds trace an
// ellipse.
void cDecor::GetQuad(vec2 out[4], int32_t frame) const
{
    cObject::GetQuad(out, frame);
    if (m_kind != DECOR_WAVE)
        return;
    const float dx = std::cos(m_oscillators[1].phase) * m_oscillators[1].amplitude;
    const float dy = std::sin(m_oscillators[0].phase) * m_oscillators[0].amplitude;
    for (int i = 0; i < 4; ++i)
        out[i] = {out[i].x + dx, out[i].y + dy};
}

void cDecor::RenderSwaying()
{
    const int32_t frame = DrawnFrame();
    cBatch* batch = GetOwnerBatch();
    // The frame has to be checked before it indexes the uv table below.
    if (frame < 0 || !batch)
        return;
    cBatchVertex* v = batch->Push(m_animation->texture, 6);
    if (!v)
        return;
    // Phase 0 gives the lowest angle and 1 the highest; a bat at 0.5 hangs straight.
    const float angle = m_swayMin + (m_swayMax - m_swayMin) * m_phase;
    // The snowman squashes at both ends of its sway and stretches in the middle.
    const float squash =
        m_kind == DECOR_SNOWMAN ? 1.0f + std::cos(kTwoPi * m_phase - kPi) / 30.0f : 1.0f;
    vec2 c[4];
    // For a snowman the squash runs from about 0.967 at phases 0 and 1 to about 1.033 at 0.5.
    GetSwayCorners(GetBounds(-1), angle, squash, c);
    const rect& uv = m_animation->uv[frame];
    const uint32_t color = GetColor();
    const float u1 = uv.x + uv.w;
    const float v1 = uv.y + uv.h;
    v[0] = {c[0].x, c[0].y, 0.0f, color, uv.x, uv.y};
    v[1] = {c[1].x, c[1].y, 0.0f, color, u1, uv.y};
    v[2] = {c[2].x, c[2].y, 0.0f, color, uv.x, v1};
    // The second triangle reuses the diagonal from top left to bottom right, so the two halves
    // meet without a gap.
    v[3] = v[2];
    v[4] = v[1];
    v[5] = {c[3].x, c[3].y, 0.0f, color, u1, v1};
}
