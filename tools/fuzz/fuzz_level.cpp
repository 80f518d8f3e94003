// A level record with its grid record, read into the played level with the factory that makes
// the world's objects, as a level file is read; written back and read once more, then started
// and played for a few steps of its clock, as a level begins.
#include "engine/files/ByteBuffer.h"
#include "game/framework/Middle.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/WidgetTypes.h"
#include "tools/fuzz/FuzzSupport.h"

namespace
{
constexpr int kSteps = 30;
constexpr float kStepSeconds = 1.0f / 60.0f;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    static cVamirWidget* const level = [] {
        g_middle->Logon(g_middle->NewPlayer("Fuzz"));
        return new cVamirWidget();
    }();
    const int version = g_middle->GetLevelVersion();
    cByteBuffer buffer;
    buffer.SetData(std::vector<uint8_t>(data, data + size));
    level->LoadLevel(buffer, version);
    cByteBuffer again;
    level->SaveLevel(again, version);
    level->LoadLevel(again, version);
    // The same random sequence for every run, so a found input repeats.
    g_middle->SetSeed(1);
    level->StartLevel();
    level->SetMode(MODE_GAME);
    for (int i = 0; i < kSteps; ++i)
    {
        level->Step();
        level->Tick(kStepSeconds);
    }
    level->SetMode(MODE_NONE);
    level->ClearLevel();
    return 0;
}
