#pragma once
// The base of the editor's text dialogs: the character of the key that opened the dialog is
// not typed into its first field, and Esc closes it without applying anything.

#include "engine/gui/WindowFunction.h"

namespace vgk
{
class cEditCtrl;
}

class cEditDialogWF : public vgk::cWindowFunction
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

protected:
    // Drops the next typed character.
    void SwallowNextChar() { m_swallow = true; }
    static vgk::cEditCtrl* GetEdit(vgk::cWindow* window, const char* name);

private:
    bool m_swallow = false;
};
