#pragma once
// Device loss as the hooks make every device report it.

#include "compat/d3d8/D3D8Testing.h"

class cLossState
{
public:
    HRESULT OnPresent();
    HRESULT OnTestCooperativeLevel();
    // False when the hooks make this reset fail; otherwise the device is usable again.
    bool OnReset();
    bool IsLost() const { return m_lost; }

private:
    bool m_lost = false;
};
