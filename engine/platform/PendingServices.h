#pragma once
// Engine services the core calls whose owners are still being built: the console's input and
// drawing, and the sound manager. Until each arrives its call here does nothing, so the frame
// loop runs without it; the owners replace these bodies with the real calls.

class cConsole;

bool ConsoleKeyDown(cConsole* console, int key);
bool ConsoleChar(cConsole* console, int character);
bool ConsoleDraw(cConsole* console, float dt);

void StartSoundManager();
void StopSoundManager();
// Window deactivation pauses the sound output; activation resumes it.
void PauseSoundOutput(bool paused);
