// The profile index "info.dat" and a profile's "middle.dat". Bit 0 of the first byte picks the
// file; bit 1 writes the rest as the file itself, else as its content behind the checksum the
// game's writer adds, so that mutations reach the records and not only the checksum test.
#include "engine/files/BinaryFile.h"
#include "game/framework/Middle.h"
#include "game/framework/Player.h"
#include "tools/fuzz/FuzzSupport.h"

#include <filesystem>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzApp();
    if (size < 1)
        return 0;
    const bool index = (data[0] & 1) == 0;
    const bool raw = (data[0] & 2) != 0;
    const std::string name = index ? "app/profile/info.dat" : "app/profile/plr001/middle.dat";
    const std::string path = WriteFuzzFile(name, data + 1, size - 1);
    if (!raw)
    {
        cByteBuffer buffer;
        buffer.SetData(std::vector<uint8_t>(data + 1, data + size));
        WriteBinary(&buffer, cFilePath(path), true);
    }
    if (index)
        g_middle->ReadProfileIndex();
    else
    {
        cPlayer player("plr001");
        player.Load();
    }
    // A damaged index is kept aside and told: neither the copies nor the notices may pile up.
    g_middle->PostNotice("");
    std::filesystem::remove_all(FuzzFolder() + "/app/profile");
    return 0;
}
