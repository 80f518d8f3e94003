// The allocator's settings hold for the whole process, so each check runs in a fresh child
// process (a death test that runs this binary again): no earlier test's allocations or
// settings reach it, and the order the tests run in does not matter.

#include "engine/platform/HeapPolicy.h"

#include <gtest/gtest.h>

// Any standard header tells whether the C library is glibc.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
#ifdef __GLIBC__
// The sanitizer's allocator keeps its own books: glibc's figures and settings do not apply.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGlibcHeap = false;
#else
constexpr bool kGlibcHeap = true;
#endif

constexpr size_t kPicture = 1024 * 768 * 4;
// More than the bound kept without a software rasteriser, less than the one kept with it.
constexpr size_t kSceneBytes = size_t{48} << 20;
// Mesa's scene blocks.
constexpr size_t kSceneBlock = 64 * 1024;

// Seen from outside, so the compiler keeps each block.
void* volatile g_block = nullptr;

// The allocator's own figures: bytes in mapped blocks, the main heap's size, its free bytes.
size_t MappedBytes()
{
    return mallinfo2().hblkhd;
}

size_t HeapBytes()
{
    return mallinfo2().arena;
}

size_t FreeHeapBytes()
{
    return mallinfo2().fordblks;
}

// As the game sets it: at the start, then for the device's rasteriser.
void SetAsTheGameDoes(bool softwareRasteriser)
{
    SetHeapPolicy(false);
    if (softwareRasteriser)
        SetHeapPolicy(true);
}

// Runs the check in a fresh process; the check answers what went wrong, empty when nothing.
void ExpectInFreshProcess(std::string (*check)(bool), bool softwareRasteriser)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetAsTheGameDoes(softwareRasteriser);
            const std::string fault = check(softwareRasteriser);
            std::fputs(fault.c_str(), stderr);
            std::_Exit(fault.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << (softwareRasteriser ? "under a software rasteriser" : "under a hardware renderer");
}

// Allocates and frees kSceneBytes in blocks the size of Mesa's scene blocks, the last first, as
// a drawn scene does; answers the free memory the heap still holds.
size_t HeldAfterAScene()
{
    std::vector<void*> blocks;
    // Taken first, so that no block of the list lies above the scene's and keeps its memory
    // from the heap's top.
    blocks.reserve(kSceneBytes / kSceneBlock);
    for (size_t bytes = 0; bytes < kSceneBytes; bytes += kSceneBlock)
    {
        void* block = std::malloc(kSceneBlock - 64);
        // Touched, as the rasteriser does, so that the pages are really there.
        std::memset(block, 1, 64);
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    return FreeHeapBytes();
}

// Without the fixed threshold the first large free raises it, and the second block of the same
// size comes from the heap, where its pages stay after it is freed. Pictures are made after a
// screen switch has given the freed pages back; a scene drawn before that shows that the
// rasteriser's memory does not change where they go.
std::string PicturesAreMappedApart(bool)
{
    HeldAfterAScene();
    ReturnFreedPages();
    for (int i = 0; i < 3; ++i)
    {
        const size_t before = MappedBytes();
        g_block = std::malloc(kPicture);
        if (!g_block)
            return "no memory";
        std::memset(g_block, i, kPicture);
        const size_t held = MappedBytes();
        std::free(g_block);
        if (held < before + kPicture)
            return "picture block " + std::to_string(i) + " came from the heap";
        if (MappedBytes() != before)
            return "picture block " + std::to_string(i) + " was not given back when freed";
    }
    return {};
}

// Under a software rasteriser a scene's freed memory stays for the next scene; otherwise the
// heap keeps what is left of it after the top above its bound went back. The allocator's own
// headers take a little of each block.
std::string ASceneStaysOnlyForASoftwareRasteriser(bool softwareRasteriser)
{
    const size_t held = HeldAfterAScene();
    if (softwareRasteriser && held < kSceneBytes / 16 * 15)
        return "the scene's memory went back: " + std::to_string(held >> 20) + " MB kept";
    if (!softwareRasteriser && held >= kSceneBytes / 2)
        return "a scene's memory was kept: " + std::to_string(held >> 20) + " MB";
    ReturnFreedPages();
    if (FreeHeapBytes() >= kSceneBytes / 2)
        return "returning the freed pages left " + std::to_string(FreeHeapBytes() >> 20) + " MB";
    return {};
}

// A frame's scratch memory in blocks below the mapping threshold: freed, it stays at the heap's
// top for the next frame instead of going back to the system at once; a screen switch's
// ReturnFreedPages gives it back.
std::string FreedHeapTopStaysUntilPagesAreReturned(bool)
{
    ReturnFreedPages();
    constexpr size_t kBlock = 64 * 1024;
    constexpr size_t kScratch = 4 * 1024 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(kScratch / kBlock);
    const size_t before = HeapBytes();
    for (size_t held = 0; held < kScratch; held += kBlock)
    {
        blocks.push_back(std::malloc(kBlock));
        if (!blocks.back())
            return "no memory";
        std::memset(blocks.back(), 1, kBlock);
    }
    if (HeapBytes() < before + kScratch / 2)
        return "the blocks did not come from the heap";
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    if (HeapBytes() < before + kScratch / 2)
        return "the free top was given back at once";
    ReturnFreedPages();
    if (HeapBytes() >= before + kScratch / 2)
        return "the free top was not given back";
    return {};
}

TEST(HeapPolicy, PictureBlocksAreMappedApartWhateverTheRasteriser)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    for (bool software : {false, true})
        ExpectInFreshProcess(PicturesAreMappedApart, software);
}

TEST(HeapPolicy, ASceneOfFreedMemoryStaysOnlyUnderASoftwareRasteriser)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    for (bool software : {false, true})
        ExpectInFreshProcess(ASceneStaysOnlyForASoftwareRasteriser, software);
}

TEST(HeapPolicy, FreedHeapTopStaysUntilPagesAreReturned)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    for (bool software : {false, true})
        ExpectInFreshProcess(FreedHeapTopStaysUntilPagesAreReturned, software);
}
#endif
}  // namespace
