#pragma once
// The editor's dialog "freeze": per layer, whether its objects are frozen (not selectable) and
// whether they are hidden. The boxes reach the screen when the dialog disappears.

#include "engine/gui/WindowFunction.h"

namespace vgk
{
class cCheckBoxSysCtrl;
}

class cFreezeWF : public vgk::cWindowFunction
{
public:
    static constexpr int kLayers = 10;

    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    void ReadScreen();
    void WriteScreen();

    vgk::cCheckBoxSysCtrl* m_freeze[kLayers] = {};
    vgk::cCheckBoxSysCtrl* m_hide[kLayers] = {};
};
