#pragma once

#include <cstddef>

// A cap on single allocations through operator new, for tests of readers that must size what they
// allocate by the bytes they were given: while a TAllocationCap lives, a request above its limit
// throws std::bad_alloc at once instead of allocating (as it would on a machine with that much
// memory left), and the largest request seen is kept. Linking this file replaces the global
// operator new of the test executable; without a live cap it allocates as usual.
class TAllocationCap {
public:
    explicit TAllocationCap(size_t limitBytes);
    ~TAllocationCap();
    TAllocationCap(const TAllocationCap&) = delete;
    TAllocationCap& operator=(const TAllocationCap&) = delete;

    // The largest single request made while the cap lived, refused or not.
    size_t LargestRequest() const;
};
