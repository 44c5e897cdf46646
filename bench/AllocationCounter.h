#pragma once
// Counts the heap allocations of the whole process, C and C++ alike (Bullet's, the standard
// library's, the game's), by standing in for glibc's malloc family and passing each call on to
// glibc. A benchmark reads the count before and after the frames it measures and reports the
// difference per frame. Include it in one source file of an executable only. Where it cannot
// stand in (another C library, or a sanitizer that owns malloc) nothing is counted and
// AllocationsCounted() is false.
#include <cstddef>
#include <cstdint>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define LANESHIFT_COUNTS_ALLOCATIONS 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#undef LANESHIFT_COUNTS_ALLOCATIONS
#endif
#endif

namespace allocation_counter {
inline std::uint64_t count = 0;
}  // namespace allocation_counter

inline std::uint64_t AllocationCount() {
  return __atomic_load_n(&allocation_counter::count, __ATOMIC_RELAXED);
}

#ifdef LANESHIFT_COUNTS_ALLOCATIONS
inline constexpr bool AllocationsCounted() {
  return true;
}

inline void CountAllocation() {
  __atomic_add_fetch(&allocation_counter::count, 1, __ATOMIC_RELAXED);
}

// glibc's own entry points, under the names it exports for exactly this use.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void __libc_free(void* block) noexcept;

void* malloc(std::size_t size) noexcept {
  CountAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  CountAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
  CountAllocation();
  return __libc_realloc(block, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
  CountAllocation();
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *block = p;
  return 0;
}
void free(void* block) noexcept {
  __libc_free(block);
}
}
#else
inline constexpr bool AllocationsCounted() {
  return false;
}
#endif
