#pragma once
// The typing logic of an edit box: characters appended up to a maximum length, Backspace,
// Enter, and the notifications. A text selected whole (a default put in for the user) is
// replaced by the first character typed and cleared by Backspace. The drawn edit box keeps
// the text in its label.

#include "engine/gui/Ctrl.h"

namespace vgk
{

class cEditCtrl : public cCtrl
{
public:
    using cCtrl::cCtrl;

    int OnMessage(int message, int p1, int p2) override;
    // The drawn edit box keeps its text elsewhere.
    void SetText(std::string, int) override {}
    const char* GetClassName() const override { return "cEditCtrl"; }

    virtual std::string GetEditText() const { return std::string(); }
    // In characters.
    virtual void SetMaxLength(unsigned length) { m_maxLength = length; }
    virtual unsigned GetMaxLength() const { return m_maxLength; }
    // Until the next character, Backspace or the loss of the focus.
    void SelectAll() { m_allSelected = true; }
    bool IsAllSelected() const { return m_allSelected; }

private:
    unsigned m_maxLength = 256;
    bool m_allSelected = false;
};

} // namespace vgk
