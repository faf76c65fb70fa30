/*
 * Routes every global new through Allocate, which uses malloc and, while a cap's non-zero limit is
 * set, records the largest request and throws for any request above the limit. All the deletes use
 * free to match malloc.
 */
#include "support/TAllocationCap.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// 0 while no cap lives.
std::atomic<size_t> g_limit{0};
std::atomic<size_t> g_largest{0};

void* Allocate(size_t size) {
    const size_t limit = g_limit.load(std::memory_order_relaxed);
    if (limit != 0) {
        size_t largest = g_largest.load(std::memory_order_relaxed);
        // Raises the recorded maximum without a lock; a failed exchange reloads largest, so the
        // loop ends once a value at least this large is stored. The size is recorded before the
        // limit check, so refused requests count too.
        while (size > largest && !g_largest.compare_exchange_weak(largest, size)) {
        }
        if (size > limit)
            throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

TAllocationCap::TAllocationCap(size_t limitBytes) {
    g_largest = 0;
    g_limit = limitBytes;
}

TAllocationCap::~TAllocationCap() {
    g_limit = 0;
}

size_t TAllocationCap::LargestRequest() const {
    return g_largest.load();
}

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
