// A ZIP archive: the first members it lists are opened and read through the engine's file layer, as
// text and as a picture.
#include "engine/files/DataManager.h"
#include "engine/files/File.h"
#include "engine/files/Image.h"
#include "tools/fuzz/FuzzSupport.h"

#include <unzip.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string archive = WriteFuzzFile("data.zip", data, size);
    // The names come from minizip itself; the engine's own reader then opens each of them.
    std::vector<std::string> members;
    if (unzFile zip = unzOpen(archive.c_str()))
    {
        for (int at = unzGoToFirstFile(zip); at == UNZ_OK && members.size() < 4; at = unzGoToNextFile(zip))
        {
            unz_file_info info;
            char name[256];
            if (unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) == UNZ_OK)
                members.push_back(name);
        }
        unzClose(zip);
    }
    members.push_back("missing.txt");
    for (const std::string& member : members)
    {
        const cFilePath path(archive + "/" + member);
        cFile file;
        if (file.Open(path, "rb") == FILE_OPENED)
        {
            std::vector<uint8_t> bytes;
            file.ReadAll(bytes, 1u << 24);
            file.Close();
        }
        std::string text;
        ReadText(&text, path);
        cImage image;
        ReadImage(&image, path);
    }
    return 0;
}
