#pragma once
// Small grids written as text, row 0 first: '.' kind 0, '-' kind 1, 'x' kind 2, '#' blocked,
// 'o' kind 0 with an object standing on it. And an application object for the generator.

#include "game/framework/Middle.h"
#include "game/scene/LevelGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void FillGrid(cLevelGrid& grid, const std::vector<std::string>& rows)
{
    const int32_t columns = static_cast<int32_t>(rows.front().size());
    grid.GetGrid().Resize(columns, static_cast<int32_t>(rows.size()));
    for (int32_t row = 0; row < static_cast<int32_t>(rows.size()); ++row)
        for (int32_t column = 0; column < columns; ++column)
        {
            const char mark = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
            const int32_t kind = mark == '-' ? 1 : mark == 'x' ? 2 : mark == '#' ? -1 : 0;
            grid.SetCellKind({column, row}, kind);
            grid.SetCellBlocked({column, row}, mark == 'o');
        }
}

inline std::string CellsText(const std::vector<GridCell>& cells)
{
    std::string text;
    for (const GridCell& cell : cells)
        text += "(" + std::to_string(cell.column) + "," + std::to_string(cell.row) + ")";
    return text;
}

class cTestMiddle : public cMiddle
{
public:
    cPlayerBase* CreatePlayer(const std::string&) override { return nullptr; }
    int GetVersion() override { return 0; }
    int GetLevelVersion() override { return 100; }
};
