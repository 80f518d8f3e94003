#pragma once
// A shown, active window over a real GUI manager with a real batch, a test font and pointer
// helpers in GUI units (the client is 1024 x 768, so units are pixels with y flipped).

#include "GuiTestSupport.h"

#include "engine/base/TextUtils.h"
#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"

#include <gtest/gtest.h>

#include <string>

// Lower-case letters, digits, the blank, "_" and a few signs, each 10 wide; font height 20.
inline void MakeTestFont(const char* name)
{
    vgk::cFont* font = RegisterFont(name);
    font->Init(name, "", 0, 20.0f);
    std::string symbols = "abcdefghijklmnopqrstuvwxyz0123456789 _=()'.,`~";
    symbols += "\xC2\xA8\xC2\xB8"; // diaeresis and cedilla
    const char* pos = symbols.data();
    const char* end = pos + symbols.size();
    while (pos < end)
    {
        const char* start = pos;
        Utf8Next(pos, end);
        font->AddSymbol(10.0f, std::string_view(start, static_cast<size_t>(pos - start)),
                        rect{0.0f, 0.0f, 8.0f, 16.0f}, 0.0f, 10.0f);
    }
}

class SysCtrlTest : public ::testing::Test
{
protected:
    SysCtrlTest() : gui(1024.0f, 768.0f, &batch)
    {
        MakeTestFont("test_font");
        gui.SetClientRect(0, 0, 1024, 768);
        wf = new cRecordingWF(&journal);
        w = gui.CreateWnd("w", wf);
        w->SetActive(true);
        gui.ShowWnd("w");
    }

    // GUI units, y up.
    bool Move(int x, int y) { return gui.OnMouseMove(x, 768 - y); }
    bool Press(int x, int y) { return gui.OnMouseButton(x, 768 - y, 0, 0); }
    bool Release(int x, int y) { return gui.OnMouseButton(x, 768 - y, 0, 1); }
    // Moves there, presses and releases.
    void Click(int x, int y)
    {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // Delivers what the controls posted; answers the messages of one kind that arrived.
    std::vector<RecordedMessage> Posted(int message)
    {
        journal.clear();
        gui.Update(kFixedStep);
        return Only(journal, message);
    }

    cBatch batch;
    std::vector<RecordedMessage> journal;
    cGUI gui;
    cRecordingWF* wf = nullptr;
    vgk::cWindow* w = nullptr;
};
