// SPDX-License-Identifier: MIT
#include "allocationcounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

thread_local int countingDepth = 0;
thread_local std::uint64_t allocations = 0;

[[nodiscard]] void *allocate(std::size_t size) noexcept
{
    AllocationCounter::noteAllocation();
    return std::malloc(size == 0 ? 1 : size);
}

[[nodiscard]] void *allocateAligned(std::size_t size, std::align_val_t alignment) noexcept
{
    AllocationCounter::noteAllocation();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

[[nodiscard]] void *orThrow(void *memory)
{
    if (memory == nullptr)
        throw std::bad_alloc{};
    return memory;
}

} // namespace

AllocationCounter::AllocationCounter() noexcept : m_start(allocations) { ++countingDepth; }

AllocationCounter::~AllocationCounter() { --countingDepth; }

std::uint64_t AllocationCounter::count() const noexcept { return allocations - m_start; }

void AllocationCounter::noteAllocation() noexcept
{
    if (countingDepth > 0)
        ++allocations;
}

// The library's other forms (arrays, nothrow, sized deletes) are defined to call
// these four, so replacing them counts every allocation.
void *operator new(std::size_t size) { return orThrow(allocate(size)); }
void *operator new(std::size_t size, std::align_val_t alignment)
{
    return orThrow(allocateAligned(size, alignment));
}
void operator delete(void *memory) noexcept { std::free(memory); }
// GCC asks for the sized form beside the plain one.
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void *memory, std::align_val_t) noexcept { std::free(memory); }
