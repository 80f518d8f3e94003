// A level record with its grid record, read by the level screen on the screen base, as the
// editor's level files are; the record is written back and read once more.
#include "engine/files/ByteBuffer.h"
#include "game/framework/Middle.h"
#include "game/scene/LevelWidget.h"
#include "tools/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    static cLevelWidget* const level = new cLevelWidget();
    const int version = g_middle->GetLevelVersion();
    cByteBuffer buffer;
    buffer.SetData(std::vector<uint8_t>(data, data + size));
    level->LoadLevel(buffer, version);
    cByteBuffer again;
    level->SaveLevel(again, version);
    level->LoadLevel(again, version);
    level->ClearLevel();
    return 0;
}
