// Quads per second through the 2D batch (push and flush on the real device), beside SDL2's
// SDL_RenderGeometry drawing the same quads, filtered the same way, in the same run (after the
// device is released). Each case runs several times; the median is shown. Run by hand:
//   SDL_VIDEODRIVER=offscreen build/tools/bench/bench_batch [quads per frame] [frames] [runs]

#include "compat/d3d8/D3D8Testing.h"
#include "compat/d3d8/RasteriserThreads.h"
#include "compat/d3d8/SoftwareRasteriser.h"
#include "compat/win32/Win32.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/render/Batch.h"
#include "engine/render/D3D8Device.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"
#include "tools/bench/Median.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Small quads keep the fill rate of a software rasteriser out of the comparison.
constexpr float kQuadSide = 4.0f;
// What one flush can hold: 65,535 vertices of one texture, or 500 runs of alternating ones.
constexpr int kQuadsPerFlush = 10922;
constexpr int kAlternatingPerFlush = 500;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Moved a little each frame, so that no frame is a copy of the last (the device does not draw
// those again).
rect QuadAt(int i, int frame)
{
    return rect{static_cast<float>((i * 37) % (kWidth - 16) + frame % 8),
                static_cast<float>((i * 53) % (kHeight - 16)), kQuadSide, kQuadSide};
}

// Waits for the device by reading one pixel back, so that every run ends with the GPU idle.
void SyncBatch()
{
    std::vector<uint32_t> pixel;
    D3D8ReadBackBuffer(g_d3dDevice, 0, 0, 1, 1, &pixel);
}

double BenchBatch(cBatch& batch, vgk::cTexture* a, vgk::cTexture* b, int quads, int frames)
{
    const rect uv{0, 0, 1, 1};
    // A full batch (or one out of runs) is drawn and emptied, as the GUI does between windows.
    const int perFlush = a != b ? kAlternatingPerFlush : kQuadsPerFlush;
    const auto start = Clock::now();
    for (int f = 0; f < frames; ++f)
    {
        Begin();
        Begin2D(kWidth, kHeight, true);
        batch.Clear();
        for (int i = 0; i < quads; ++i)
        {
            batch.PushQuad(i % 2 ? b : a, uv, QuadAt(i, f), 0xFFFFFFFF);
            if ((i + 1) % perFlush == 0)
            {
                batch.Flush();
                batch.Clear();
            }
        }
        batch.Flush();
        End();
        SwapBuffers();
    }
    SyncBatch();
    return static_cast<double>(quads) * frames / Seconds(start);
}

// Pushes alone, nothing drawn: what the batch itself costs.
double BenchPushOnly(cBatch& batch, vgk::cTexture* texture, int quads, int frames)
{
    const rect uv{0, 0, 1, 1};
    const int perClear = std::min(quads, kQuadsPerFlush);
    const auto start = Clock::now();
    for (int f = 0; f < frames; ++f)
    {
        batch.Clear();
        for (int i = 0; i < quads; ++i)
        {
            if (i % perClear == 0)
                batch.Clear();
            batch.PushQuad(texture, uv, QuadAt(i, f), 0xFFFFFFFF);
        }
    }
    const double seconds = Seconds(start);
    // Keeps the compiler from dropping the pushes.
    if (batch.GetRun(0).count < 0)
        std::printf("?\n");
    return static_cast<double>(quads) * frames / seconds;
}

void AppendQuad(std::vector<SDL_Vertex>& out, const rect& r)
{
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v0{{r.x, r.y}, white, {0, 0}};
    const SDL_Vertex v1{{r.x + r.w, r.y}, white, {1, 0}};
    const SDL_Vertex v2{{r.x, r.y + r.h}, white, {0, 1}};
    const SDL_Vertex v3{{r.x + r.w, r.y + r.h}, white, {1, 1}};
    out.insert(out.end(), {v0, v1, v2, v2, v1, v3});
}

double BenchSdl(SDL_Renderer* renderer, SDL_Texture* a, SDL_Texture* b, int quads, int frames)
{
    const bool alternate = a != b;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(quads) * 6);
    const auto start = Clock::now();
    for (int f = 0; f < frames; ++f)
    {
        SDL_RenderClear(renderer);
        if (alternate)
        {
            for (int i = 0; i < quads; ++i)
            {
                vertices.clear();
                AppendQuad(vertices, QuadAt(i, f));
                SDL_RenderGeometry(renderer, i % 2 ? b : a, vertices.data(), 6, nullptr, 0);
            }
        }
        else
        {
            vertices.clear();
            for (int i = 0; i < quads; ++i)
                AppendQuad(vertices, QuadAt(i, f));
            SDL_RenderGeometry(renderer, a, vertices.data(), static_cast<int>(vertices.size()),
                               nullptr, 0);
        }
        SDL_RenderPresent(renderer);
    }
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return static_cast<double>(quads) * frames / Seconds(start);
}

SDL_Texture* MakeSdlTexture(SDL_Renderer* renderer, uint8_t shade)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, 64, 64);
    // The engine's textures without mipmaps filter linearly.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<uint32_t> pixels(64 * 64, 0xFF000000u | shade * 0x010101u);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 64 * 4);
    return texture;
}

vgk::cTexture* MakeBatchTexture(const char* name, uint8_t shade)
{
    cImage image(PF_R8G8B8A8, 64, 64, 1);
    std::fill(image.GetLevel(0), image.GetLevel(0) + image.LevelSize(0), shade);
    return RegisterTexture(name, image);
}

// The two ways the quads' textures come: all one, or a switch before every quad.
enum class eCase
{
    one,
    alternating
};

// One run of one case on a device of its own, with the pushes alone first when pushOnly is
// given; false without a device.
bool RunBatch(int quads, int frames, eCase which, double* rate, double* pushOnly)
{
    static const char16_t kClass[] = u"vgk_bench";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kClass, u"bench_batch", WS_POPUP, 0, 0, kWidth, kHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    CreateRender();
    DX8SetDeviceWindow(window);
    const bool ok = window && DX8Create() && DX8CreateDevice();
    if (ok)
    {
        // The allocator as the game sets it for this device.
        SetHeapPolicy(D3D8OnSoftwareRasteriser());
        g_render->FullViewport() = {0, 0, kWidth, kHeight};
        g_render->SetHardwareDefaults();
        cBatch batch;
        vgk::cTexture* a = MakeBatchTexture("bench_a", 200);
        vgk::cTexture* b = which == eCase::alternating ? MakeBatchTexture("bench_b", 100) : a;
        SetBlendMode(1, 0);
        SetDrawColor(0xFFFFFFFF);
        BenchBatch(batch, a, b, quads, 5);
        if (pushOnly)
            *pushOnly = BenchPushOnly(batch, a, quads, frames);
        *rate = BenchBatch(batch, a, b, quads, frames);
        ReleaseTextures();
        g_textureRegistry.clear();
    }
    DX8ReleaseDevice();
    DX8Destroy();
    g_render->FreeDevice();
    delete g_render;
    g_render = nullptr;
    DestroyWindow(window);
    return ok;
}

// One run of one case on SDL's renderer, never while the device lives, so that the two never
// share a current GL context; false without a renderer.
bool RunSdl(int quads, int frames, eCase which, double* rate, std::string* name)
{
    SDL_Window* window = SDL_CreateWindow("bench_batch SDL", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer)
    {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        *name = info.name;
        SDL_Texture* a = MakeSdlTexture(renderer, 200);
        SDL_Texture* b = which == eCase::alternating ? MakeSdlTexture(renderer, 100) : a;
        SDL_SetTextureBlendMode(a, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(b, SDL_BLENDMODE_BLEND);
        BenchSdl(renderer, a, b, quads, 5);
        *rate = BenchSdl(renderer, a, b, quads, frames);
        if (b != a)
            SDL_DestroyTexture(b);
        SDL_DestroyTexture(a);
        SDL_DestroyRenderer(renderer);
    }
    else
    {
        *name = SDL_GetError();
    }
    if (window)
        SDL_DestroyWindow(window);
    return renderer != nullptr;
}

// Every run's figures of one case, the batch's and SDL's measured back to back.
struct cCaseRuns
{
    std::vector<double> batch;
    std::vector<double> sdl;
    std::vector<double> ratios;
};

} // namespace

int main(int argc, char** argv)
{
    const int quads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    // As the game does; SDL's renderer shares the setting.
    LimitRasteriserThreads();
    std::printf("%d quads a frame, %d frames, medians of %d runs, each case the batch and SDL back to "
                "back\n",
                quads, frames, runs);
    // Each ratio comes from a pair of runs back to back, so that a change in the machine's load
    // meets both alike; which of the pair goes first changes from run to run, as the second of
    // two runs meets a machine the first has warmed.
    std::vector<double> pushOnly;
    cCaseRuns one, alternating;
    std::string sdlName;
    bool haveSdl = true;
    for (int i = 0; i < runs; ++i)
    {
        for (eCase which : {eCase::one, eCase::alternating})
        {
            cCaseRuns& runsOf = which == eCase::one ? one : alternating;
            double pushes = 0.0;
            double batchRate = 0.0;
            double sdlRate = 0.0;
            const bool sdlFirst = i % 2 == 1;
            if (sdlFirst && haveSdl)
                haveSdl = RunSdl(quads, frames, which, &sdlRate, &sdlName);
            if (!RunBatch(quads, frames, which, &batchRate, which == eCase::one ? &pushes : nullptr))
            {
                std::fprintf(stderr, "bench_batch: no graphics device\n");
                return 1;
            }
            if (!sdlFirst && haveSdl)
                haveSdl = RunSdl(quads, frames, which, &sdlRate, &sdlName);
            if (which == eCase::one)
                pushOnly.push_back(pushes);
            runsOf.batch.push_back(batchRate);
            if (!haveSdl)
                continue;
            runsOf.sdl.push_back(sdlRate);
            runsOf.ratios.push_back(batchRate / sdlRate);
        }
    }
    std::printf("%-34s %14s\n", "", "quads/s");
    std::printf("%-34s %14.0f\n", "cBatch, pushes only", MedianOf(pushOnly));
    std::printf("%-34s %14.0f\n", "cBatch, one texture", MedianOf(one.batch));
    std::printf("%-34s %14.0f\n", "cBatch, alternating textures", MedianOf(alternating.batch));
    if (!haveSdl)
    {
        std::printf("SDL renderer unavailable: %s\n", sdlName.c_str());
        return 0;
    }
    std::printf("%-34s %14.0f  (%s)\n", "SDL_RenderGeometry, one texture", MedianOf(one.sdl), sdlName.c_str());
    std::printf("%-34s %14.0f  (%s)\n", "SDL_RenderGeometry, alternating", MedianOf(alternating.sdl),
                sdlName.c_str());
    std::printf("cBatch against SDL_RenderGeometry, median of the runs' ratios: one texture %.2f x, "
                "alternating %.2f x\n",
                MedianOf(one.ratios), MedianOf(alternating.ratios));
    return 0;
}
