#pragma once
// The menu, map and achievements screens keep their scene in one of the application's
// buffers: read on every activation, written back when the screen is left.

class cBaseWidget;
class cByteBuffer;

// Nothing without a buffer or an application.
void LoadSceneBuffer(cBaseWidget& screen, cByteBuffer* buffer);
void SaveSceneBuffer(cBaseWidget& screen, cByteBuffer* buffer);
// Every shown window but "level_achieve" gets the close request; never vetoes.
int CloseSceneWindows();
