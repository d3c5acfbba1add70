#include "platform/runtime/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumbrook {

namespace {

// Pictures' pixels are megabytes; the game's everyday records are far smaller.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

} // namespace

void giveLargeBlocksBack() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the library from raising it after each large block is freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

} // namespace lumbrook
