// Quads per second through the 2D batch (push and flush on the real device), beside SDL2's
// SDL_RenderGeometry drawing the same quads in the same run (after the device is released). Run by hand:
//   SDL_VIDEODRIVER=offscreen build/tools/bench/bench_batch [quads per frame] [frames]

#include "compat/d3d8/D3D8Testing.h"
#include "compat/win32/Win32.h"
#include "engine/render/Batch.h"
#include "engine/render/D3D8Device.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char** argv)
{
    const int quads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::printf("%d quads a frame, %d frames\n", quads, frames);
    std::printf("%-34s %14s\n", "", "quads/s");

    static const char16_t kClass[] = u"vgk_bench";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kClass, u"bench_batch", WS_POPUP, 0, 0, kWidth, kHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    CreateRender();
    DX8SetDeviceWindow(window);
    if (!window || !DX8Create() || !DX8CreateDevice())
    {
        std::fprintf(stderr, "bench_batch: no graphics device\n");
        return 1;
    }
    g_render->FullViewport() = {0, 0, kWidth, kHeight};
    g_render->SetHardwareDefaults();
    {
        cBatch batch;
        vgk::cTexture* a = MakeBatchTexture("bench_a", 200);
        vgk::cTexture* b = MakeBatchTexture("bench_b", 100);
        SetBlendMode(1, 0);
        SetDrawColor(0xFFFFFFFF);
        BenchBatch(batch, a, a, quads, 5);
        std::printf("%-34s %14.0f\n", "cBatch, pushes only", BenchPushOnly(batch, a, quads, frames));
        std::printf("%-34s %14.0f\n", "cBatch, one texture", BenchBatch(batch, a, a, quads, frames));
        std::printf("%-34s %14.0f\n", "cBatch, alternating textures",
                    BenchBatch(batch, a, b, quads, frames));
        ReleaseTextures();
        g_textureRegistry.clear();
    }
    DX8ReleaseDevice();
    DX8Destroy();
    g_render->FreeDevice();
    delete g_render;
    g_render = nullptr;
    DestroyWindow(window);

    // After the device is gone, so that the two never share a current GL context.
    SDL_Window* sdlWindow =
        SDL_CreateWindow("bench_batch SDL", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer)
    {
        std::printf("SDL renderer unavailable: %s\n", SDL_GetError());
        return 0;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    SDL_Texture* sa = MakeSdlTexture(renderer, 200);
    SDL_Texture* sb = MakeSdlTexture(renderer, 100);
    SDL_SetTextureBlendMode(sa, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(sb, SDL_BLENDMODE_BLEND);
    BenchSdl(renderer, sa, sa, quads, 5);
    std::printf("%-34s %14.0f  (%s)\n", "SDL_RenderGeometry, one texture",
                BenchSdl(renderer, sa, sa, quads, frames), info.name);
    std::printf("%-34s %14.0f  (%s)\n", "SDL_RenderGeometry, alternating",
                BenchSdl(renderer, sa, sb, quads, frames), info.name);
    SDL_DestroyTexture(sa);
    SDL_DestroyTexture(sb);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(sdlWindow);
    return 0;
}
