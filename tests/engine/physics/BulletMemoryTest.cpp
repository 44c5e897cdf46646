#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/physics/internal/BulletMemory.h"

namespace {

TEST(BulletMemoryTest, FreedBlocksAreHandedOutAgainForTheSameSize) {
  if (!engine::physics_detail::InstallBulletMemory()) GTEST_SKIP() << "Bullet is on the C heap";
  struct Case {
    int size;
    int alignment;
  } cases[] = {{1, 16}, {100, 16}, {100, 64}, {4000, 16}, {200000, 16}};
  for (const Case& c : cases) {
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i) blocks.push_back(btAlignedAlloc(c.size, c.alignment));
    for (void* b : blocks) {
      ASSERT_NE(b, nullptr) << c.size;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % c.alignment, 0u) << c.size;
    }
    for (void* b : blocks) btAlignedFree(b);
    // Taken again in the opposite order of freeing, from the same memory (huge blocks, which go
    // straight back to the C heap, excepted).
    std::vector<void*> again;
    for (int i = 0; i < 4; ++i) again.push_back(btAlignedAlloc(c.size, c.alignment));
    if (c.size < 100000) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(again[i], blocks[3 - i]) << c.size;
    }
    for (void* b : again) btAlignedFree(b);
  }
}

}  // namespace
