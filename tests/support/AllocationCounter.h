#pragma once

#include <cstddef>

namespace tobrik::test {

/// Counts how often this thread has called `operator new` since the counter was made. Drivers, which call `malloc` as
/// they please, stay out of the count.
class AllocationCounter final {
public:
    AllocationCounter();

    std::size_t count() const;

private:
    const std::size_t mStart;
};

} // namespace tobrik::test
