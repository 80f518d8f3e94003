#include "engine/platform/HeapRelease.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace
{
// Seen from outside, so the compiler keeps each block.
void* volatile g_block = nullptr;

// The allocator's own figure of mapped blocks.
size_t MappedBytes()
{
    return mallinfo2().hblkhd;
}

// Without the fixed threshold the first large free raises it, and the second block of the same
// size comes from the heap, where its pages stay after it is freed.
TEST(HeapRelease, EveryLargeBlockIsMappedApart)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer has an allocator of its own";
#endif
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
}  // namespace
