#pragma once

namespace testing_support {

namespace detail {
extern bool countingAllocations;
extern int allocationsCounted;
}  // namespace detail

// The heap allocations made while `work` runs, anywhere in the process (the engine and the
// standard library included). A test executable that calls it builds
// tests/support/AllocationCounter.cpp, which replaces the global operator new: that is the
// one way to see them all.
template <class Work>
int AllocationsDuring(Work&& work) {
    detail::allocationsCounted = 0;
    detail::countingAllocations = true;
    work();
    detail::countingAllocations = false;
    return detail::allocationsCounted;
}

}  // namespace testing_support
