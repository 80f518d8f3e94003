/*
 * Creates the grid together with its holder and clears it on request.
 */
#include "game/scene/PathFinder.h"

cPathFinder::cPathFinder() : m_grid(std::make_unique<cPathGrid>()) {}

cPathFinder::~cPathFinder() = default;

void cPathFinder::Clear()
{
    m_grid->ResetSearch();
    m_grid->ClearCosts();
}
