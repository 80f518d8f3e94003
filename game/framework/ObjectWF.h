#pragma once
// The editor's dialog "object": name, tag and data of the selected objects. Tab moves between
// the fields, Enter gives every selected object the three values.

#include "game/framework/EditDialogWF.h"

class cObjectWF : public cEditDialogWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    void Show(vgk::cWindow* window);
    void Apply(vgk::cWindow* window);
    static void MoveFocus(vgk::cWindow* window);
};
