/*
 * Turns the process-wide hooks into loss codes: a loss raised at Present, by a test or by a
 * failing reset lasts until OnReset succeeds.
 */
#include "compat/d3d8/LossHooks.h"

D3D8LossHooks& D3D8GetLossHooks()
{
    static D3D8LossHooks hooks;
    return hooks;
}

HRESULT cLossState::OnPresent()
{
    D3D8LossHooks& hooks = D3D8GetLossHooks();
    if (hooks.lossAtNextPresent)
    {
        hooks.lossAtNextPresent = false;
        m_lost = true;
    }
    return m_lost ? D3DERR_DEVICELOST : D3D_OK;
}

HRESULT cLossState::OnTestCooperativeLevel()
{
    D3D8LossHooks& hooks = D3D8GetLossHooks();
    if (hooks.notResetAtNextTest)
    {
        hooks.notResetAtNextTest = false;
        m_lost = true;
        return D3DERR_DEVICENOTRESET;
    }
    if (!m_lost)
        return D3D_OK;
    // With lostTests 1 a lost device answers DEVICELOST once, then DEVICENOTRESET until it is
    // reset. The count falls only while the device is lost.
    if (hooks.lostTests > 0)
    {
        --hooks.lostTests;
        return D3DERR_DEVICELOST;
    }
    return D3DERR_DEVICENOTRESET;
}

bool cLossState::OnReset()
{
    D3D8LossHooks& hooks = D3D8GetLossHooks();
    if (hooks.failResets > 0)
    {
        --hooks.failResets;
        m_lost = true;
        return false;
    }
    m_lost = false;
    return true;
}
