#pragma once
// Counts heap allocations made by the program, so a benchmark can report allocations per frame.
// Include from exactly one source file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

// The replacement operators pair malloc with free themselves; g++ cannot see that through operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace hl::bench {
inline std::atomic<long long> gAllocations{0};
}  // namespace hl::bench

void* operator new(std::size_t size) {
  hl::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
