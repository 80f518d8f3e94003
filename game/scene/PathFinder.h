#pragma once
// The level screen's holder of its cell grid.

#include "game/scene/PathGrid.h"

#include <memory>

class cPathFinder
{
public:
    cPathFinder();
    cPathFinder(const cPathFinder&) = delete;
    cPathFinder& operator=(const cPathFinder&) = delete;
    virtual ~cPathFinder();

    // A fresh search state and every base and dynamic cost 0; tags stay.
    void Clear();

    cPathGrid& GetGrid() { return *m_grid; }
    const cPathGrid& GetGrid() const { return *m_grid; }

private:
    std::unique_ptr<cPathGrid> m_grid;
};
