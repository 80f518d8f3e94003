#pragma once
// A hovered object's glow runs at its speed up to its top or down to nothing, and stops there.

// The glow after a step that brought it to `glow`, held within 0 and `top`; at either end the
// speed stops.
inline float HoldGlow(float glow, float top, float& speed)
{
    if (glow > top)
    {
        speed = 0.0f;
        return top;
    }
    if (glow < 0.0f)
    {
        speed = 0.0f;
        return 0.0f;
    }
    return glow;
}
