#include "engine/platform/HeapRelease.h"

#include <gtest/gtest.h>

// Any standard header tells whether the C library is glibc.
#include <cstdlib>
#include <cstring>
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

// Seen from outside, so the compiler keeps each block.
void* volatile g_block = nullptr;

// The allocator's own figures: bytes in mapped blocks, and the main heap's size.
size_t MappedBytes()
{
    return mallinfo2().hblkhd;
}

size_t HeapBytes()
{
    return mallinfo2().arena;
}

// Without the fixed threshold the first large free raises it, and the second block of the same
// size comes from the heap, where its pages stay after it is freed.
TEST(HeapRelease, EveryLargeBlockIsMappedApart)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    MapLargeBlocksApart();
    constexpr size_t kPicture = 1024 * 768 * 4;
    for (int i = 0; i < 3; ++i)
    {
        const size_t before = MappedBytes();
        g_block = std::malloc(kPicture);
        ASSERT_NE(g_block, nullptr);
        std::memset(g_block, i, kPicture);
        EXPECT_GE(MappedBytes(), before + kPicture) << "block " << i;
        std::free(g_block);
        EXPECT_EQ(MappedBytes(), before) << "block " << i;
    }
    ReturnFreedPages();
}

// A frame's scratch memory in blocks below the mapping threshold: freed, it stays at the heap's
// top for the next frame instead of going back to the system at once; a screen switch's
// ReturnFreedPages gives it back.
TEST(HeapRelease, FreedHeapTopStaysUntilPagesAreReturned)
{
    if (!kGlibcHeap)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    MapLargeBlocksApart();
    ReturnFreedPages();
    constexpr size_t kBlock = 64 * 1024;
    constexpr size_t kScratch = 4 * 1024 * 1024;
    const size_t before = HeapBytes();
    std::vector<void*> blocks;
    for (size_t held = 0; held < kScratch; held += kBlock)
    {
        blocks.push_back(std::malloc(kBlock));
        ASSERT_NE(blocks.back(), nullptr);
        std::memset(blocks.back(), 1, kBlock);
    }
    ASSERT_GE(HeapBytes(), before + kScratch / 2) << "the blocks did not come from the heap";
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    EXPECT_GE(HeapBytes(), before + kScratch / 2) << "the free top was given back at once";
    ReturnFreedPages();
    EXPECT_LT(HeapBytes(), before + kScratch / 2) << "the free top was not given back";
}
#endif
}  // namespace
