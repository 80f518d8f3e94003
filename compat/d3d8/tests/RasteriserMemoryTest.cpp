// Under Mesa's software rasteriser, memory freed after a scene stays with the process for the
// next one instead of going back to the system. Each test runs in a process of its own.

#include "compat/d3d8/D3D8.h"
#include "compat/d3d8/RasteriserMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace
{
constexpr size_t kFreedBytes = size_t{48} << 20;

// Allocates and frees kFreedBytes in blocks the size of the rasteriser's scene blocks, the last
// first, as a scene does; returns the free memory the heap still holds.
size_t HeldAfterAScene()
{
    std::vector<void*> blocks;
    for (size_t bytes = 0; bytes < kFreedBytes; bytes += 64 * 1024)
    {
        void* block = std::malloc(64 * 1024 - 64);
        // Touched, as the rasteriser does, so that the pages are really there.
        std::memset(block, 1, 64);
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    return mallinfo2().fordblks;
}
}  // namespace

// The sanitizer's allocator keeps its own books: glibc's figures and settings do not apply.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGlibcHeap = false;
#else
constexpr bool kGlibcHeap = true;
#endif

TEST(RasteriserMemory, TheDeviceOnASoftwareRendererKeepsASceneOfFreedMemory)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    auto create = reinterpret_cast<PFN_Direct3DCreate8>(
        D3D8GetProcAddress(D3D8LoadLibrary("d3d8.dll"), "Direct3DCreate8"));
    ASSERT_NE(create, nullptr);
    IDirect3D8* d3d = create(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr) << SDL_GetError();
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = 64;
    params.BackBufferHeight = 64;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    params.SwapEffect = D3DSWAPEFFECT_COPY;
    params.Windowed = 1;
    IDirect3DDevice8* device = nullptr;
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params,
                                &device),
              D3D_OK);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer && std::strstr(renderer, "llvmpipe");
    const size_t held = HeldAfterAScene();
    device->Release();
    d3d->Release();
    if (!software)
        GTEST_SKIP() << "not a software renderer: " << (renderer ? renderer : "?");
    EXPECT_GE(held, kFreedBytes);
}

TEST(RasteriserMemory, AHardwareRendererLeavesTheAllocatorAsItIs)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    KeepRasteriserMemory("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    EXPECT_LT(HeldAfterAScene(), kFreedBytes);
    KeepRasteriserMemory("llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_GE(HeldAfterAScene(), kFreedBytes);
}
