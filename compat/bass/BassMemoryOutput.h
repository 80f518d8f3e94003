#pragma once
// For tests: the mixer renders into memory instead of a sound card, so what was played can be
// measured without a device and without the clock of an audio thread.

// Chosen before BASS_Init; stays in force until it is called again.
void BassSetMemoryOutput(bool on);
// Mixes the next frames of 44,100 Hz stereo output into out (2 x frames floats). False, with
// silence, when the library is not initialised for memory output.
bool BassRenderToMemory(float* out, int frames);
