// Text files with or without a byte-order mark (UTF-8, UTF-16LE) through the engine's text reader.
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "tools/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text;
    ReadText(&text, cFilePath(WriteFuzzFile("text.txt", data, size)));
    return 0;
}
