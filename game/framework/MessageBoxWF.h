#pragma once
// The window "messagebox": icon, title, text, one or two buttons, the result of the button
// that closed it, and the command the application runs once the box has gone. While shown it
// pauses the current screen.

#include "game/framework/BaseWF.h"

#include <string>

class cMessageBoxWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    // The setters answer 1 and do nothing until the box's window is known, else 0.
    virtual int SetIcon(const std::string& image, const std::string& icon);
    // Into "text", or else split at "\n" over the labels "line0", "line1", ...
    virtual int SetText(const std::string& text, const std::string& title);
    // An empty cancel caption hides "cancel".
    virtual int SetButtons(const std::string& ok, const std::string& cancel);
    virtual int SetCommand(const std::string& command);
    virtual const std::string& GetCommand() const { return m_command; }
    // 0 closed by "ok", 1 by "cancel"; kept between uses.
    virtual int GetResult() const { return m_result; }

private:
    int m_result = 1;
    std::string m_command;
    vgk::cWindow* m_window = nullptr;
};
