#pragma once
// How much freed memory the C library's allocator keeps. Left to itself it raises its threshold
// for mapping a block apart after every large free, so pictures and sounds end up inside the
// heap, and it keeps the pages of freed memory between live blocks: over a long session the
// process grows with what it once held, not with what it holds.

// Before the first large allocation: blocks of a picture's or a sound's size are always mapped
// on their own, so freeing one gives it back at once; the heap's free top is kept for the next
// frame up to a bound.
void MapLargeBlocksApart();
// Gives the pages that freed memory holds back to the system; for moments that free a lot, as
// a screen switch does.
void ReturnFreedPages();
