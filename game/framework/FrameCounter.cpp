/*
 * Turns elapsed time into a frame index for the play modes. Start stores the frame count and rate
 * and rewinds; Step then gathers time, takes whole frames out of it and applies them as the mode
 * demands. The one-shot modes end by switching to ANIM_STOP, after which Step returns 0 until a
 * mode is set again.
 */
#include "game/framework/FrameCounter.h"

#include <climits>
#include <cmath>

namespace
{
// A cycle reduced once keeps the int arithmetic below from overflowing.
int Wrap(long long value, int count)
{
    // The remainder takes the sign of the value: stepping back from frame 0 of 4 gives -1, which
    // becomes 3.
    const long long wrapped = value % count;
    return static_cast<int>(wrapped < 0 ? wrapped + count : wrapped);
}
}  // namespace

int cFrameCounter::Step(float dt)
{
    if (mode == ANIM_STOP || frameCount < 2)
        return 0;
    // Written as a negated comparison so that a NaN frame time is refused too.
    if (!(frameTime > 0.0f) || !std::isfinite(frameTime) || !std::isfinite(dt))
        return 0;
    accumulator += dt;
    if (accumulator < frameTime)
        return 0;
    const float whole = std::floor(accumulator / frameTime);
    // Converting a float beyond the int range is undefined, hence the cap before the cast.
    const int n = whole >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
    // The rest carries over: 0.25 s at 0.1 s a frame gives 2 frames and leaves 0.05 s.
    accumulator -= whole * frameTime;
    if (!(accumulator >= 0.0f) || !std::isfinite(accumulator))
        accumulator = 0.0f;
    switch (mode)
    {
    case ANIM_ONCE:
        // Subtracting avoids the overflow of frame + n. With 5 frames, one step from frame 3 shows
        // frame 4 and keeps running; the step after that stops there.
        if (n >= frameCount - frame)
        {
            frame = frameCount - 1;
            mode = ANIM_STOP;
            Reset(false, ANIM_STOP);
        }
        else
            frame += n;
        break;
    case ANIM_ONCE_BACK:
        if (n > frame)
        {
            frame = 0;
            mode = ANIM_STOP;
            Reset(false, ANIM_STOP);
        }
        else
            frame -= n;
        break;
    case ANIM_LOOP:
        frame = Wrap(static_cast<long long>(frame) + n, frameCount);
        break;
    case ANIM_LOOP_BACK:
        frame = Wrap(static_cast<long long>(frame) - n, frameCount);
        break;
    case ANIM_PINGPONG:
    {
        // Frame and direction repeat after one trip there and back.
        const int steps = n % (2 * (frameCount - 1));
        // With 4 frames the cycle is 6 steps, 0 1 2 3 2 1 and back to 0; the direction turns on
        // reaching either end.
        for (int i = 0; i < steps; ++i)
        {
            frame += direction;
            if (frame == frameCount - 1 || frame == 0)
                direction = -direction;
        }
        break;
    }
    default:
        break;
    }
    return n;
}

void cFrameCounter::Reset(bool rewind, int newMode)
{
    switch (newMode)
    {
    case ANIM_STOP:
        accumulator = 0.0f;
        if (rewind)
            frame = 0;
        break;
    case ANIM_ONCE:
    case ANIM_LOOP:
        direction = 1;
        if (rewind)
        {
            frame = 0;
            accumulator = 0.0f;
        }
        break;
    case ANIM_ONCE_BACK:
    case ANIM_LOOP_BACK:
        direction = -1;
        if (rewind)
        {
            frame = frameCount > 0 ? frameCount - 1 : 0;
            accumulator = 0.0f;
        }
        break;
    case ANIM_PINGPONG:
        if (rewind)
        {
            direction = 1;
            frame = 0;
            accumulator = 0.0f;
        }
        break;
    default:
        break;
    }
}

void cFrameCounter::Start(int newFrameCount, float newFps, int newMode)
{
    frameCount = newFrameCount > 0 ? newFrameCount : 0;
    frame = 0;
    accumulator = 0.0f;
    fps = newFps;
    // An fps of 0 gives an infinite frame time: the first frame stays.
    frameTime = 1.0f / newFps;
    direction = 1;
    mode = newMode;
    // Must follow the defaults above, as the backward modes replace them: 8 frames start at frame
    // 7 with direction -1.
    if (newMode >= ANIM_STOP && newMode <= ANIM_PINGPONG)
        Reset(true, newMode);
}
