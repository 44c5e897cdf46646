#include "engine/physics/internal/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LANESHIFT_BULLET_ON_C_HEAP 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define LANESHIFT_BULLET_ON_C_HEAP 1
#endif
#endif

namespace engine::physics_detail {
namespace {

// Every block starts with a header naming its size class; 16 bytes keep the C heap's alignment
// for what follows.
struct Header {
  std::uint64_t mark;
  std::uint32_t sizeClass;
  std::uint32_t unused;
};
static_assert(sizeof(Header) == 16);

constexpr std::uint64_t kOurs = 0x6c616e6573686966;
constexpr int kClasses = 12;  // 16 bytes to 32 KiB, doubling
constexpr std::uint32_t kUnpooled = 0xffffffffu;

struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* freeLists[kClasses] = {};

int ClassOf(std::size_t size) {
  std::size_t capacity = 16;
  for (int c = 0; c < kClasses; ++c, capacity *= 2)
    if (size <= capacity) return c;
  return -1;
}

void* Allocate(std::size_t size) {
  const int c = ClassOf(size);
  if (c >= 0 && freeLists[c]) {
    FreeBlock* block = freeLists[c];
    freeLists[c] = block->next;
    return block;
  }
  const std::size_t payload = c >= 0 ? std::size_t{16} << c : size;
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + payload));
  if (!header) return nullptr;
  header->mark = kOurs;
  header->sizeClass = c >= 0 ? static_cast<std::uint32_t>(c) : kUnpooled;
  return header + 1;
}

void Free(void* memory) {
  if (!memory) return;
  Header* header = static_cast<Header*>(memory) - 1;
  if (header->mark != kOurs) {
    std::free(memory);  // taken from the C heap before the install
  } else if (header->sizeClass == kUnpooled) {
    header->mark = 0;
    std::free(header);
  } else {
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = freeLists[header->sizeClass];
    freeLists[header->sizeClass] = block;
  }
}

#ifndef LANESHIFT_BULLET_ON_C_HEAP
// The classes a running world churns (up to 4 KiB), and how many spare blocks each keeps.
constexpr int kSpareClasses = 9;

int SpareBlocks(int sizeClass) {
  return sizeClass < 6 ? 256 : 64;
}
#endif

}  // namespace

bool InstallBulletMemory() {
#ifdef LANESHIFT_BULLET_ON_C_HEAP
  return false;
#else
  static bool installed = false;
  if (!installed) {
    btAlignedAllocSetCustom(&Allocate, &Free);
    KeepSpareBulletBlocks();
  }
  installed = true;
  return true;
#endif
}

void KeepSpareBulletBlocks() {
#ifndef LANESHIFT_BULLET_ON_C_HEAP
  for (int c = 0; c < kSpareClasses; ++c) {
    int spare = 0;
    for (const FreeBlock* b = freeLists[c]; b && spare < SpareBlocks(c); b = b->next) ++spare;
    const int missing = SpareBlocks(c) - spare;
    if (missing <= 0) continue;
    // One slab a class; its blocks are never handed back to the C heap, like every other.
    const std::size_t stride = sizeof(Header) + (std::size_t{16} << c);
    auto* slab =
        static_cast<unsigned char*>(std::malloc(stride * static_cast<std::size_t>(missing)));
    if (!slab) return;
    for (int i = 0; i < missing; ++i) {
      auto* header = reinterpret_cast<Header*>(slab + stride * static_cast<std::size_t>(i));
      header->mark = kOurs;
      header->sizeClass = static_cast<std::uint32_t>(c);
      auto* block = reinterpret_cast<FreeBlock*>(header + 1);
      block->next = freeLists[c];
      freeLists[c] = block;
    }
  }
#endif
}

}  // namespace engine::physics_detail
