#pragma once
// Frame animation: which frame of a sprite is shown, advanced by elapsed time.

enum eAnimMode
{
    ANIM_STOP = 0,
    ANIM_ONCE = 1,
    ANIM_ONCE_BACK = 2,
    ANIM_LOOP = 3,
    ANIM_LOOP_BACK = 4,
    ANIM_PINGPONG = 5,
};

// A plain record, copied by value.
struct cFrameCounter
{
    int mode = ANIM_STOP;
    int frame = 0;
    int frameCount = 0;
    float accumulator = 0.0f;
    float frameTime = 0.0f;
    float fps = 0.0f;
    int direction = 1;

    // Whole frames advanced by this call. An fps of zero, below zero or not finite keeps the
    // picture still; a huge step is reduced to the mode's cycle.
    int Step(float dt);
    // Prepares the counter for a mode without storing it.
    void Reset(bool rewind, int newMode);
    // Frame 0 of frameCount frames at fps in mode, rewound for that mode.
    void Start(int newFrameCount, float newFps, int newMode);
};
