#pragma once
// The console's input and drawing as the engine core calls them. The console does not take
// keys or draw yet: until it does these do nothing, so the frame loop runs without it; its
// owner replaces these bodies with the real calls.

class cConsole;

bool ConsoleKeyDown(cConsole* console, int key);
bool ConsoleChar(cConsole* console, int character);
bool ConsoleDraw(cConsole* console, float dt);
