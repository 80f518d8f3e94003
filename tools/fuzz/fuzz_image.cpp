// PNG, JPEG and PVR pictures through the engine's image reader, chosen by the first byte; the
// rest is the file.
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/files/Image.h"
#include "tools/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const names[] = {"picture.png", "picture.jpg", "picture.pvr", "picture.alpha"};
    const std::string path = WriteFuzzFile(names[data[0] % 4], data + 1, size - 1);
    cImage image;
    ReadImage(&image, cFilePath(path));
    return 0;
}
