#pragma once
// The popup an object of a screen shows while the pointer is over it: one at a time, taken off
// the screen as the pointer leaves or the object goes.

#include "game/scene/BaseWidget.h"
#include "game/scene/HintPopup.h"

#include <string>

class cHoverHint
{
public:
    explicit cHoverHint(cBaseWidget* screen) : m_screen(screen) {}
    ~cHoverHint() { Remove(); }
    cHoverHint(const cHoverHint&) = delete;
    cHoverHint& operator=(const cHoverHint&) = delete;

    HintHandle GetHandle() const { return m_handle; }
    // Shows the text at the point; a popup already up stays as it is.
    void Show(const std::string& text, const vec2& point)
    {
        if (!m_handle && m_screen)
            m_handle = m_screen->AddHintAt(text, point);
    }
    void Remove()
    {
        if (m_handle && m_screen)
            m_screen->RemoveHint(m_handle);
        m_handle = 0;
    }

private:
    cBaseWidget* m_screen;
    HintHandle m_handle = 0;
};
