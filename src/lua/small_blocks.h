#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace orvik::lua {

// The interpreter's allocator for one state. It makes and drops a great many small objects
// (tables, strings, closures), which a free list for each size serves faster than malloc does.
// Their room comes from large chunks that are given back only when the state closes; larger
// blocks go to malloc.
class SmallBlocks {
 public:
  SmallBlocks() = default;
  SmallBlocks(const SmallBlocks&) = delete;
  SmallBlocks& operator=(const SmallBlocks&) = delete;
  ~SmallBlocks();

  // A lua_Alloc, with a SmallBlocks as `blocks`.
  static void* Allocate(void* blocks, void* block, size_t old_size, size_t new_size);

 private:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kLargest = 1024;
  static constexpr size_t kChunk = size_t{1} << 20;

  static bool IsSmall(size_t size) { return size <= kLargest; }
  static size_t SizeClass(size_t size) { return (size - 1) / kGranule; }

  void* Take(size_t size);
  // Makes a new chunk the unused room, and answers false when there is no memory for it.
  bool TakeChunk();
  void Give(void* block, size_t size);

  // Each free block holds the address of the next.
  std::array<void*, kLargest / kGranule> free_{};
  std::vector<void*> chunks_;
  char* unused_ = nullptr;
  size_t unused_size_ = 0;
};

}  // namespace orvik::lua
