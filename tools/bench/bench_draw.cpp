// The draw path on the same frames three ways: the graphics device's DrawPrimitiveUP, plain
// OpenGL client vertex arrays, and SDL2's SDL_RenderGeometry. Each frame draws the same
// textured, coloured, alpha-blended sprite quads and reads one pixel back, so that every path
// has finished its frame before the clock stops. The three run in turn several times, and the
// device's figures against the others are medians of the runs' ratios. Run by hand:
//   SDL_VIDEODRIVER=offscreen build/tools/bench/bench_draw [quads] [frames] [runs]

#include "compat/d3d8/D3D8.h"
#include "compat/d3d8/D3D8Testing.h"
#include "tools/bench/Median.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTextureSize = 32;
constexpr int kQuadsPerDraw = 500;  // a texture run of the batch

// The device and OpenGL read this layout in place: 12 bytes of position, 4 of colour, 8 of texture
// coordinates, 24 in all. Reordering fields means changing the vertex format in RunDevice too.
struct Vertex
{
    float x, y, z;
    uint32_t color;  // ARGB, stored B, G, R, A
    float u, v;
};

// x and y are the corner nearest the origin, which is the bottom left, since y runs up in these
// coordinates.
struct Sprite
{
    float x, y, size;
    uint32_t color;
};

// The seed is fixed, so the same count gives the same sprites on every run of the program.
std::vector<Sprite> MakeSprites(int count)
{
    std::vector<Sprite> sprites(static_cast<size_t>(count));
    uint32_t seed = 12345;
    // The product wraps at 32 bits by design. The low bits of such a generator repeat after short
    // periods, so the lowest eight are dropped, leaving 24.
    const auto next = [&seed] { return (seed = seed * 69069 + 1) >> 8; };
    for (Sprite& s : sprites)
    {
        s.size = 8.0f + static_cast<float>(next() % 25);
        // x ends at 991 at most, so a 32-pixel sprite reaches 1023; the frame's shift of up to 15
        // can then carry it a little past the right edge.
        s.x = static_cast<float>(next() % (kWidth - 32));
        s.y = static_cast<float>(next() % (kHeight - 32));
        // The top byte fixes alpha at 128 of 255, so overlapping sprites really blend with what
        // lies below.
        s.color = 0x80000000u | (next() & 0x00FFFFFFu);
    }
    return sprites;
}

// The quads of one frame, moved a little each frame so that no frame is a copy of the last.
void FillVertices(const std::vector<Sprite>& sprites, int frame, std::vector<Vertex>* out)
{
    // Six vertices a quad, as two triangles without indices. The size is the same every frame, so
    // the vector allocates on the first call and is reused afterwards.
    out->resize(sprites.size() * 6);
    Vertex* v = out->data();
    // The remainder keeps the sign of the frame: warm-up frame -10 shifts by -10, frame 15 by 15,
    // and frame 16 starts again at 0.
    const float shift = static_cast<float>(frame % 16);
    for (const Sprite& s : sprites)
    {
        const float x = s.x + shift, y = s.y, w = s.size;
        *v++ = {x, y, 0, s.color, 0, 0};
        *v++ = {x + w, y, 0, s.color, 1, 0};
        *v++ = {x, y + w, 0, s.color, 0, 1};
        *v++ = {x, y + w, 0, s.color, 0, 1};
        *v++ = {x + w, y, 0, s.color, 1, 0};
        *v++ = {x + w, y + w, 0, s.color, 1, 1};
    }
}

// A white disc on a transparent square. White leaves the vertex colour unchanged when the two are
// multiplied.
std::vector<uint32_t> TexturePixels()
{
    std::vector<uint32_t> pixels(kTextureSize * kTextureSize);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x)
        {
            const int dx = x - kTextureSize / 2, dy = y - kTextureSize / 2;
            // With the centre at 16, the pixel at x 16, y 30 gives 14 * 14 = 196, below 225, and
            // is opaque; y 31 gives 225 and is transparent.
            const uint32_t alpha = dx * dx + dy * dy < 15 * 15 ? 255 : 0;
            // Transparent pixels stay white as well, so linear filtering across the rim blends
            // alpha without darkening the colour.
            pixels[y * kTextureSize + x] = (alpha << 24) | 0x00FFFFFF;
        }
    return pixels;
}

double Seconds(Uint64 start)
{
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Returns the seconds of the timed frames, without set-up, warm-up or release, or -1.0 if the
// interface or the device can't be made.
double RunDevice(const std::vector<Sprite>& sprites, int frames)
{
    auto create = reinterpret_cast<PFN_Direct3DCreate8>(
        D3D8GetProcAddress(D3D8LoadLibrary("d3d8.dll"), "Direct3DCreate8"));
    IDirect3D8* d3d = create ? create(D3D_SDK_VERSION) : nullptr;
    if (!d3d)
        return -1.0;
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = kWidth;
    params.BackBufferHeight = kHeight;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    // In Direct3D this swap effect leaves the back buffer's content in place after Present, and
    // the loop below reads its pixel after presenting.
    params.SwapEffect = D3DSWAPEFFECT_COPY;
    params.Windowed = 1;
    IDirect3DDevice8* device = nullptr;
    if (FAILED(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                 &params, &device)))
        return -1.0;

    IDirect3DTexture8* texture = nullptr;
    device->CreateTexture(kTextureSize, kTextureSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
    D3DLOCKED_RECT locked{};
    texture->LockRect(0, &locked, nullptr, 0);
    const std::vector<uint32_t> pixels = TexturePixels();
    // All 1024 pixels are written as one run, which relies on a locked row being exactly 32 * 4 =
    // 128 bytes long.
    std::copy(pixels.begin(), pixels.end(), static_cast<uint32_t*>(locked.pBits));
    texture->UnlockRect(0);

    // Direct3D multiplies row vectors, so the translation sits in the last row. x 0 maps to -1 and
    // 1024 to 1; y 0 maps to -1, the bottom, and 768 to 1; z 0 lands at 0.5, inside the 0 to 1
    // depth range.
    D3DMATRIX projection{};
    projection.m[0][0] = 2.0f / kWidth;
    projection.m[1][1] = 2.0f / kHeight;
    projection.m[2][2] = -0.00390625f;
    projection.m[3][0] = -1.0f;
    projection.m[3][1] = -1.0f;
    projection.m[3][2] = 0.5f;
    projection.m[3][3] = 1.0f;
    device->SetTransform(D3DTS_PROJECTION, &projection);
    // The engine's half-unit view offset, as its 2D set-up gives it.
    D3DMATRIX view{};
    for (int i = 0; i < 4; ++i)
        view.m[i][i] = 1.0f;
    // Direct3D 8 has pixel centres at whole coordinates. Half a unit left and half a unit up
    // brings texels and pixels into line.
    view.m[3][0] = -0.5f;
    view.m[3][1] = 0.5f;
    device->SetTransform(D3DTS_VIEW, &view);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Lighting is on by default and would compute a colour from normals and materials, which these
    // vertices don't have.
    device->SetRenderState(D3DRS_LIGHTING, 0);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Stage 0 multiplies colour by default but takes alpha from the texture alone. Without this
    // line the discs would be opaque instead of half transparent.
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    // Names the fields of Vertex in their order in memory.
    device->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    device->SetTexture(0, texture);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> probe;
    Uint64 start = 0;
    // Frames -10 to -1 do the full work unclocked, so first-use costs such as buffer growth stay
    // out of the figure.
    for (int frame = -10; frame < frames; ++frame)
    {
        if (frame == 0)
            start = SDL_GetPerformanceCounter();
        FillVertices(sprites, frame, &vertices);
        device->BeginScene();
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF203040, 1.0f, 0);
        for (size_t first = 0; first < sprites.size(); first += kQuadsPerDraw)
        {
            // The last draw takes what is left: 1200 quads go out as 500, 500 and 200.
            const size_t quads = std::min<size_t>(kQuadsPerDraw, sprites.size() - first);
            // The count is in triangles, so a full draw of 500 quads passes 1000.
            device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(quads * 2), &vertices[first * 6],
                                    sizeof(Vertex));
        }
        device->EndScene();
        device->Present(nullptr, nullptr, nullptr, nullptr);
        D3D8ReadBackBuffer(device, 0, 0, 1, 1, &probe);
    }
    const double seconds = Seconds(start);
    // Unbinds the texture before its release, so the device no longer refers to it; the device
    // then goes before the interface that made it.
    device->SetTexture(0, nullptr);
    texture->Release();
    device->Release();
    d3d->Release();
    return seconds;
}

// Sets up the same picture with fixed-function OpenGL, as the baseline without the device layer.
// Returns seconds, or -1.0 without a window or context.
double RunOpenGL(const std::vector<Sprite>& sprites, int frames)
{
    // SDL takes these attributes into account when the window and context are made, so they come
    // first. Version 2.1 still has the matrix stack and client arrays used below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        return -1.0;
    // With a swap interval of 1 the loop would wait for the display and measure its refresh rate.
    SDL_GL_SetSwapInterval(0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<uint32_t> pixels = TexturePixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSize, kTextureSize, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter wants mipmaps; with just level 0 uploaded the texture would be
    // incomplete and not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts y 0 at the bottom, as the device's projection does. OpenGL's pixel centres lie at
    // halves, so no view offset is needed.
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    std::vector<Vertex> vertices;
    uint32_t probe = 0;
    Uint64 start = 0;
    for (int frame = -10; frame < frames; ++frame)
    {
        if (frame == 0)
            start = SDL_GetPerformanceCounter();
        FillVertices(sprites, frame, &vertices);
        // These are 32, 48 and 64 out of 256, which round to the same bytes as the device's
        // 0xFF203040.
        glClearColor(0.125f, 0.1875f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        for (size_t first = 0; first < sprites.size(); first += kQuadsPerDraw)
        {
            const size_t quads = std::min<size_t>(kQuadsPerDraw, sprites.size() - first);
            const Vertex* v = &vertices[first * 6];
            // The pointers refer to the program's own memory, which glDrawArrays reads, so the
            // vector must not be resized in between. They are moved to the draw's first vertex,
            // hence the start index 0 below.
            glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &v->x);
            // GL_BGRA in place of a component count makes OpenGL take the bytes in their stored
            // order, with no conversion pass.
            glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->color);
            glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads * 6));
        }
        SDL_GL_SwapWindow(window);
        glReadPixels(0, 0, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &probe);
    }
    const double seconds = Seconds(start);
    glDeleteTextures(1, &texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return seconds;
}

// Writes the renderer's name through name on success; on failure it returns -1.0 and leaves the
// caller's text alone.
double RunSdlRenderer(const std::vector<Sprite>& sprites, int frames, const char** name)
{
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Without an accelerated renderer, whatever SDL offers is accepted, possibly software, which
    // is why the name is reported.
    if (!renderer && window)
        renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        return -1.0;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    *name = info.name;
    // SDL reads this hint when a texture is created, so it must be set before the next call.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTextureSize, kTextureSize);
    const std::vector<uint32_t> pixels = TexturePixels();
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    std::vector<Vertex> vertices;
    std::vector<SDL_Vertex> geometry;
    uint32_t probe = 0;
    const SDL_Rect one{0, 0, 1, 1};
    Uint64 start = 0;
    for (int frame = -10; frame < frames; ++frame)
    {
        if (frame == 0)
            start = SDL_GetPerformanceCounter();
        FillVertices(sprites, frame, &vertices);
        // SDL's vertices: y down, colour as bytes R, G, B, A.
        geometry.resize(vertices.size());
        // The conversion runs inside the timed part and counts as a cost of this path. y 100
        // becomes 668.
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            const Vertex& v = vertices[i];
            geometry[i].position = SDL_FPoint{v.x, static_cast<float>(kHeight) - v.y};
            // The casts keep the lowest byte: 0x80112233 gives red 0x11, green 0x22, blue 0x33 and
            // alpha 0x80.
            geometry[i].color = SDL_Color{static_cast<Uint8>(v.color >> 16), static_cast<Uint8>(v.color >> 8),
                                          static_cast<Uint8>(v.color), static_cast<Uint8>(v.color >> 24)};
            geometry[i].tex_coord = SDL_FPoint{v.u, v.v};
        }
        SDL_SetRenderDrawColor(renderer, 32, 48, 64, 255);
        SDL_RenderClear(renderer);
        for (size_t first = 0; first < sprites.size(); first += kQuadsPerDraw)
        {
            const size_t quads = std::min<size_t>(kQuadsPerDraw, sprites.size() - first);
            // Without an index list SDL takes the vertices three by three, so the count is in
            // vertices, 3000 for a full draw.
            SDL_RenderGeometry(renderer, texture, &geometry[first * 6], static_cast<int>(quads * 6), nullptr, 0);
        }
        // Reading comes before presenting here, because SDL treats the back buffer as invalid
        // afterwards. It also makes SDL carry out its queued draws.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &probe, 4);
        SDL_RenderPresent(renderer);
    }
    const double seconds = Seconds(start);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return seconds;
}

// A negative time marks a path that couldn't start. 0.6 seconds for 300 frames of 4000 quads
// prints 2 ms and 2000000 quads/s.
void Report(const char* path, double seconds, int frames, int quads)
{
    if (seconds < 0)
    {
        std::printf("%-34s unavailable\n", path);
        return;
    }
    const double perFrame = seconds * 1000.0 / frames;
    std::printf("%-34s %8.3f ms/frame  %10.0f quads/s\n", path, perFrame, quads * frames / seconds);
}

// Every run's seconds of the three paths, and the device's speed against the other two.
struct cRuns
{
    // One entry a run, with -1.0 kept for a failed one.
    std::vector<double> device, gl, sdl;
    // The other path's time over the device's, so above 1 the device is faster. Runs where either
    // failed add nothing.
    std::vector<double> againstGl, againstSdl;
};
}  // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that isn't a number, which becomes 1 here, so later divisions never
    // meet a zero count.
    const int quads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4000;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<Sprite> sprites = MakeSprites(quads);
    std::printf("%d quads (8 to 32 pixels, textured, coloured, alpha-blended) in draws of %d, %d frames, "
                "%dx%d, video driver %s, medians of %d runs\n",
                quads, kQuadsPerDraw, frames, kWidth, kHeight, SDL_GetCurrentVideoDriver(), runs);
    const char* rendererName = "?";
    cRuns all;
    for (int i = 0; i < runs; ++i)
    {
        // The paths take turns at going first, so that none always meets a machine the one
        // before it has warmed.
        double seconds[3] = {-1.0, -1.0, -1.0};
        for (int k = 0; k < 3; ++k)
        {
            // Run 0 goes 0, 1, 2, run 1 goes 1, 2, 0 and run 2 goes 2, 0, 1. Results are stored by
            // path, not by turn.
            const int path = (i + k) % 3;
            if (path == 0)
                seconds[0] = RunDevice(sprites, frames);
            else if (path == 1)
                seconds[1] = RunOpenGL(sprites, frames);
            else
                seconds[2] = RunSdlRenderer(sprites, frames, &rendererName);
        }
        all.device.push_back(seconds[0]);
        all.gl.push_back(seconds[1]);
        all.sdl.push_back(seconds[2]);
        // Both times come from the same run, so a slow spell of the machine tends to cancel out:
        // 0.9 s against 0.6 s gives 1.5.
        if (seconds[0] > 0 && seconds[1] > 0)
            all.againstGl.push_back(seconds[1] / seconds[0]);
        if (seconds[0] > 0 && seconds[2] > 0)
            all.againstSdl.push_back(seconds[2] / seconds[0]);
    }
    Report("DrawPrimitiveUP (compat/d3d8)", MedianOf(all.device), frames, quads);
    Report("OpenGL client vertex arrays", MedianOf(all.gl), frames, quads);
    char label[64];
    std::snprintf(label, sizeof(label), "SDL_RenderGeometry (%s)", rendererName);
    Report(label, MedianOf(all.sdl), frames, quads);
    if (!all.againstGl.empty())
        std::printf("DrawPrimitiveUP against OpenGL, median of the runs' ratios: %.2f x\n",
                    MedianOf(all.againstGl));
    if (!all.againstSdl.empty())
        std::printf("DrawPrimitiveUP against SDL, median of the runs' ratios: %.2f x\n",
                    MedianOf(all.againstSdl));
    SDL_Quit();
    return 0;
}
