// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Counts the heap allocations this thread makes while an AllocationCounter is
// alive. The benchmark binary replaces the global operator new to feed it.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter &) = delete;
    AllocationCounter &operator=(const AllocationCounter &) = delete;

    // The allocations made since this counter was created.
    [[nodiscard]] std::uint64_t count() const noexcept;

    static void noteAllocation() noexcept;

private:
    std::uint64_t m_start = 0;
};
