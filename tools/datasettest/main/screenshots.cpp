// Pictures of the game as a player first sees it, read back from the offscreen frame: the splash
// pictures, the loading screen, the menu scene, every window over the menu, the map and the
// achievements wall, a few levels at their start and in play, and the contact sheet of the
// buildings, barriers, bridge sites, goal icons, medals and talk faces over the last level, as PNG
// files in a folder. Given levels and seconds, those levels instead, each at its start and after
// that many seconds of play.
//   vgk_screenshots <output folder> [<seconds of play> <level index>...]

#include "tools/datasettest/GameTour.h"

#include "compat/d3d8/D3D8Testing.h"
#include "compat/win32/Win32.h"
#include "engine/render/Render.h"
#include "engine/render/RenderDevice.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{
// Pixels as 0xAARRGGBB, rows from the top.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* in = &argb[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = static_cast<unsigned char>(in[x] >> (16 - 8 * c));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

// Read through the device: it draws a frame's calls only when asked for its pixels or at the
// end of the scene, so the target itself would still hold the frame before.
void Capture(const std::string& folder, const std::string& moment)
{
    cRenderDevice* device = g_render ? g_render->GetDevice() : nullptr;
    if (!device || !device->device)
        return;
    // A windowed device's back buffer is the size of the window's client area.
    RECT client{};
    GetClientRect(device->presentParams.hDeviceWindow, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    std::vector<uint32_t> pixels;
    if (width <= 0 || height <= 0 || !D3D8ReadBackBuffer(device->device, 0, 0, width, height, &pixels))
        return;
    const std::string path = folder + "/" + moment + ".png";
    if (WritePng(path, width, height, pixels))
        std::printf("%s\n", path.c_str());
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc == 3 || (argc > 3 && std::atof(argv[2]) <= 0.0))
    {
        std::fprintf(stderr, "usage: %s <output folder> [<seconds of play> <level index>...]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    char pattern[] = "/tmp/vgk-screenshots-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string root = pattern;
    cTour tour;
    tour.skipSplash = false;
    tour.secondsPerWindow = 0.6f;
    // A tutorial, the burning forest, the railway, rescues by air and sea, the seaport, the
    // mountain fires and the first river.
    tour.levels = {23, 20, 11, 13, 3, 25, 1};
    tour.secondsAtStart = 3.0f;
    tour.secondsInPlay = 3.0f;
    tour.contactSheet = true;
    if (argc > 3)
    {
        tour.secondsInPlay = static_cast<float>(std::atof(argv[2]));
        tour.levels.clear();
        for (int i = 3; i < argc; ++i)
            tour.levels.push_back(std::atoi(argv[i]));
        tour.contactSheet = false;
    }
    tour.capture = [folder](const std::string& moment) { Capture(folder, moment); };
    const int code = RunTour(tour, root);
    // The game's user folders served this run alone: the pictures are in the output folder.
    std::error_code error;
    std::filesystem::remove_all(root, error);
    if (error)
        std::fprintf(stderr, "vgk_screenshots: cannot remove %s: %s\n", root.c_str(), error.message().c_str());
    return code;
}
