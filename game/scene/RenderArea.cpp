/*
 * Draws the level's cell grid as an object on layer 4; the level does the drawing.
 */
#include "game/scene/RenderArea.h"

#include "game/scene/LevelWidget.h"

namespace
{
constexpr int32_t kAreaLayer = 4;
}

cRenderArea::cRenderArea(cLevelWidget* level) : cObject(level), m_level(level)
{
    m_layer = kAreaLayer;
}

void cRenderArea::Render()
{
    m_level->DrawGrid();
}
