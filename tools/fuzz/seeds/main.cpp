// Writes the harnesses' seed corpora with the project's own writers and encoders, and copies a
// few small files of the generated data set. Usage: vgk_fuzz_seeds <data folder> <corpus folder>
#include "compat/bass/tests/AudioFixtures.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/tests/DataTestImages.h"
#include "game/framework/Middle.h"
#include "game/framework/Player.h"
#include "game/scene/LevelWidget.h"
#include "tools/fuzz/FuzzSupport.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Set once from the command line before the first Seed call; with it empty, Seed's paths would
// begin at the file system's root.
std::string g_out;

// Each harness has its own folder under g_out, made on first use. A name used twice for one
// harness keeps only the later bytes, so names must differ within a harness.
void Seed(const std::string& harness, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(g_out + "/" + harness);
    std::ofstream(g_out + "/" + harness + "/" + name, std::ios::binary) << bytes;
}

std::string Bytes(const std::vector<uint8_t>& data)
{
    return std::string(data.begin(), data.end());
}

// A file that cannot be opened reads as an empty string, so its seed holds nothing, or only the
// selector byte.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the selector in front as one raw byte, not as a digit. The harness takes it off again as
// data[0]: Prefixed(2, bytes) for fuzz_image gives 2 % 4 = 2, so the rest is read as picture.pvr.
// The numbers used in main must follow each harness's own choice.
std::string Prefixed(int selector, const std::string& bytes)
{
    return std::string(1, static_cast<char>(selector)) + bytes;
}

// Built as a file in the scratch folder and then read back. Every call uses the same path, and
// APPEND_STATUS_CREATE starts the archive anew, so nothing of an earlier call remains.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& members)
{
    const std::string path = FuzzFolder() + "/seed.zip";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& member : members)
    {
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip, member.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, member.second.data(), static_cast<unsigned>(member.second.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's central directory, which readers need to find the members, so
    // the file is read only after this.
    zipClose(zip, nullptr);
    return ReadAll(path);
}

std::string Png()
{
    PngPicture picture;
    picture.width = 4;
    picture.height = 2;
    picture.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    // Width 4 by height 2 by 4 channels: 32 bytes, every channel at 0x80, alpha included.
    picture.rows.assign(4 * 2 * 4, 0x80);
    return EncodePng(picture);
}

std::string Jpeg(int components)
{
    return EncodeJpeg(8, 8, components, std::vector<uint8_t>(8 * 8 * components, 0x40));
}

std::string Buffer(const cByteBuffer& buffer)
{
    return Bytes(buffer.Data());
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <data folder> <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string data = argv[1];
    g_out = argv[2];

    Seed("fuzz_image", "png", Prefixed(0, Png()));
    Seed("fuzz_image", "png_data_set", Prefixed(0, ReadAll(data + "/texture/particles/part_rain.png")));
    Seed("fuzz_image", "jpeg_rgb", Prefixed(1, Jpeg(3)));
    Seed("fuzz_image", "pvr", Prefixed(2, PvrHeader(8, 8, 25, 0) + std::string(32, '\x11')));
    Seed("fuzz_image", "alpha_grey", Prefixed(3, Jpeg(1)));

    Seed("fuzz_zip", "members", Zip({{"conf/a.txt", "text"}, {"texture/b.png", Png()}, {"c.jpg", Jpeg(1)}}));
    // With no members listed, the harness still tries its own missing.txt in the archive.
    Seed("fuzz_zip", "empty", Zip({}));

    Seed("fuzz_text", "plain", "line one\nline two\n");
    Seed("fuzz_text", "utf8_mark", "\xEF\xBB\xBFname=\xC3\xA9t\xC3\xA9\n");
    // The length is given because the text holds zero bytes, at which a bare literal would end.
    // The 10 bytes are the two of the mark and four UTF-16LE units: h, i, U+0420 and the line
    // feed.
    Seed("fuzz_text", "utf16_mark", std::string("\xFF\xFEh\0i\0\x20\x04\n\0", 10));
    Seed("fuzz_text", "nul", std::string("before\0after", 12));

    Seed("fuzz_sound", "wave", Prefixed(0, Bytes(fixtures::MakeWave(8000, 1, 200))));
    Seed("fuzz_sound", "vorbis_sample", Prefixed(1, Bytes(fixtures::MakeVorbis(8000, 1, 400))));
    Seed("fuzz_sound", "vorbis_stream", Prefixed(2, Bytes(fixtures::MakeVorbis(22050, 2, 400))));
    Seed("fuzz_sound", "module", Prefixed(3, Bytes(fixtures::MakeModule(1))));

    // From here the seeds need g_middle, so the application must be up first; those above use only
    // the encoders and the scratch folder.
    StartFuzzApp();
    Seed("fuzz_settings", "written", g_middle->FormatSettings());
    // A string for a switch, a number that fits a double but not a float, and a loop that never
    // ends by itself.
    Seed("fuzz_settings", "hostile", "runWindowed = 'yes'\nsoundVolume = 1e308\nwhile true do end\n");

    // The game's own writers: a profile and the index that lists it.
    const std::string id = g_middle->NewPlayer("Seed");
    g_middle->Logon(id);
    cPlayerBase* player = g_middle->GetActivePlayer();
    cByteBuffer profile;
    if (player)
        player->Write(profile);
    // Selector 1 has bit 0 set for middle.dat and bit 1 clear, so the harness adds the checksum
    // itself and the seed holds the bare record.
    Seed("fuzz_profile", "middle", Prefixed(1, Buffer(profile)));
    // Must come before the two reads below, which take the saved files from disk.
    g_middle->SaveProfiles();
    // Selectors 2 and 3 have bit 1 set: the bytes go in as the whole file, so these seeds are read
    // from the files and not from a buffer.
    Seed("fuzz_profile", "index_file", Prefixed(2, ReadAll(FuzzFolder() + "/app/profile/info.dat")));
    Seed("fuzz_profile", "middle_file", Prefixed(3, ReadAll(FuzzFolder() + "/app/profile/" + id + "/middle.dat")));

    cLevelWidget level;
    cByteBuffer record;
    // Written in the version the harness passes to LoadLevel, so that the record matches its
    // reader.
    level.SaveLevel(record, g_middle->GetLevelVersion());
    Seed("fuzz_level", "empty_level", Buffer(record));
    // Every level file of the data set: the played levels and the menu, map and achievements scenes.
    for (const auto& entry : std::filesystem::directory_iterator(data + "/level"))
        if (entry.path().extension() == ".lvl")
            Seed("fuzz_level", entry.path().stem().string(), ReadAll(entry.path().string()));

    Seed("fuzz_script", "sprite", Prefixed(0, ReadAll(data + "/texture/scenery/theme1_tree1.lua")));
    Seed("fuzz_script", "layout", Prefixed(1, ReadAll(data + "/gui/messagebox.lua")));

    Seed("fuzz_locale", "locale_en", ReadAll(data + "/conf/locale_en.lua"));
    for (const auto& entry : std::filesystem::directory_iterator(data + "/font/en"))
        if (entry.path().extension() == ".lua")
            Seed("fuzz_font", entry.path().stem().string(), ReadAll(entry.path().string()));
    Seed("fuzz_startup_script", "autoexec", Prefixed(0, ReadAll(data + "/conf/autoexec.lua")));
    Seed("fuzz_startup_script", "splash", Prefixed(1, ReadAll(data + "/conf/splash.lua")));
    Seed("fuzz_startup_script", "loading", Prefixed(2, ReadAll(data + "/conf/loading.lua")));

    Seed("fuzz_channel", "key", "key 13");
    // One character each of one, two and four UTF-8 bytes, 12 bytes in all and so within the 31
    // the reader takes.
    Seed("fuzz_channel", "text", "text a\xC3\xA9\xF0\x9F\x98\x80");
    Seed("fuzz_channel", "mouse_move", "mouse move 512 384");
    // Like the other two mouse seeds, this point lies outside the harness's 320 by 240 window.
    Seed("fuzz_channel", "mouse_down", "mouse down 0 767");
    Seed("fuzz_channel", "mouse_up", "mouse up 1023 0");
    // The harness waits for two raises on this input: its own and the one sent behind it as the
    // end mark.
    Seed("fuzz_channel", "raise", "raise");
    Seed("fuzz_channel", "minimize", "minimize");
    return 0;
}
