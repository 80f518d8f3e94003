/*
 * Constructing a widget registers it with g_game, so the game object must exist first.
 */
#include "engine/platform/Widget.h"

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"

namespace vgk
{
cWidget::cWidget(const std::string& name) : m_name(name)
{
    g_game->AddWidget(this);
}

void cWidget::Draw()
{
    g_game->GetGUI()->Render();
}
}  // namespace vgk
