#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace testing_support::detail {
bool countingAllocations = false;
int allocationsCounted = 0;
}  // namespace testing_support::detail

namespace {

void* Allocate(std::size_t size) noexcept {
    if (testing_support::detail::countingAllocations) ++testing_support::detail::allocationsCounted;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every plain form is replaced, so that whatever form the standard library allocates with,
// its memory comes back through the matching replacement (sanitizers check the pairing).
// The replacements pair malloc with free on purpose; GCC cannot see that once it inlines
// them, and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
