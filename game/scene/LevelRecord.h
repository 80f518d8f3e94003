#pragma once
// The header of a level record: version, level name, last id and object count. Each object
// follows as its type number, its id and the object's own record.

#include <cstdint>
#include <string>

class cByteBuffer;

void WriteLevelHeader(cByteBuffer& buffer, int32_t version, const std::string& levelName,
                      int32_t lastId, int32_t count);
void WriteObjectHeader(cByteBuffer& buffer, int32_t type, int32_t id);
