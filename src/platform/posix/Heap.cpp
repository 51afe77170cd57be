#include "platform/posix/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace tobrik::platform {
namespace {

constexpr int HUGE_PAGE = 2 << 20; // bytes

// About what the game needs on its way to the main menu. It costs nothing until it is used.
constexpr int RESERVE = 128 * HUGE_PAGE;

} // namespace

void prepareHeap() {
    // One heap for all threads and all sizes, which keeps what is freed for the next picture. A sanitizer's declines.
    if (!mallopt(M_ARENA_MAX, 1) || !mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * RESERVE)) {
        return;
    }
    // The advice stays with the addresses after the block has gone back to the heap.
    if (void* const block = std::aligned_alloc(HUGE_PAGE, RESERVE)) {
        madvise(block, RESERVE, MADV_HUGEPAGE);
        std::free(block);
    }
}

} // namespace tobrik::platform
