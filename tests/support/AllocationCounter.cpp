#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace tobrik::test {
namespace {

thread_local std::size_t sNumAllocations = 0;

} // namespace

AllocationCounter::AllocationCounter() : mStart(sNumAllocations) {}

std::size_t AllocationCounter::count() const {
    return sNumAllocations - mStart;
}

} // namespace tobrik::test

// AddressSanitizer brings its own version of each form, so all that can meet one another are replaced. It still
// watches the memory, through malloc.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++tobrik::test::sNumAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
