#pragma once
// A generated level record read back for the checks: its header, its objects and its grid.

#include "game/scene/ObjectRecord.h"
#include "game/scene/PathGrid.h"

#include <string>
#include <vector>

struct cFileObject
{
    int32_t type = 0;
    int32_t id = 0;
    ObjectRecord record;
};

struct cLevelFile
{
    int32_t version = 0;
    std::string name;
    int32_t lastId = 0;
    std::vector<cFileObject> objects;
    int32_t columns = 0;
    int32_t rows = 0;
    // Column-major, as recorded.
    std::vector<float> costs;
    size_t trailingBytes = 0;

    float Cost(int32_t column, int32_t row) const;
    const cFileObject* Find(int32_t id) const;
};

// False when the file cannot be read.
bool ReadLevelFile(const std::string& path, cLevelFile& level);
