#pragma once
// A window function that records what reaches it and can consume chosen messages.

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowFunction.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

struct RecordedMessage
{
    std::string window;
    int message;
    int p1;
    int p2;
};

// Every recorder of a test writes into one shared journal, so the order across windows shows.
class cRecordingWF : public vgk::cWindowFunction
{
public:
    explicit cRecordingWF(std::vector<RecordedMessage>* journal) : m_journal(journal) {}

    int Call(vgk::cWindow* window, int message, int p1, int p2) override
    {
        m_journal->push_back({window->GetName(), message, p1, p2});
        if (onCall)
            onCall(window, message);
        if (consume.count(message))
            return 1;
        return vgk::cWindowFunction::Call(window, message, p1, p2);
    }

    std::set<int> consume;
    std::function<void(vgk::cWindow*, int)> onCall;

private:
    std::vector<RecordedMessage>* m_journal;
};

// Messages of one kind, in arrival order.
inline std::vector<RecordedMessage> Only(const std::vector<RecordedMessage>& journal, int message)
{
    std::vector<RecordedMessage> out;
    for (const RecordedMessage& m : journal)
        if (m.message == message)
            out.push_back(m);
    return out;
}

inline std::vector<std::string> Windows(const std::vector<RecordedMessage>& messages)
{
    std::vector<std::string> out;
    for (const RecordedMessage& m : messages)
        out.push_back(m.window);
    return out;
}

#include "engine/gui/EditCtrl.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/base/FixedStep.h"

// A slider with its own track and thumb, as the drawn slider has: SetRect places the thumb,
// SetFrame the track.
class cTestSlider : public vgk::cSliderCtrl
{
public:
    using cSliderCtrl::cSliderCtrl;
    rect GetTrackRect() const override { return track; }
    rect GetThumbRect() const override { return thumb; }
    void SetRect(float x, float y, float w, float h, int) override
    {
        thumb = {x, y, w, h};
        Refresh();
    }
    void SetFrame(float x, float y, float w, float h, float, float, int) override
    {
        track = {x, y, w, h};
        Refresh();
    }
    rect track;
    rect thumb;
};

// An edit box that keeps its text itself, as the drawn edit box keeps it in its label.
class cTestEdit : public vgk::cEditCtrl
{
public:
    using cEditCtrl::cEditCtrl;
    void SetText(std::string value, int) override { text = std::move(value); }
    std::string GetEditText() const override { return text; }
    std::string text;
};
