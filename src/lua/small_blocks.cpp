#include "orvik/lua/small_blocks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace orvik::lua {

SmallBlocks::~SmallBlocks() {
  for (void* chunk : chunks_) std::free(chunk);
}

// Taking a block is most of the allocator's work, so its common ways are kept short and inline;
// a new chunk is the rare one.
inline void* SmallBlocks::Take(size_t size) {
  if (!IsSmall(size)) [[unlikely]] {
    return std::malloc(size);
  }
  const size_t size_class = SizeClass(size);
  void*& first = free_[size_class];
  if (first != nullptr) {
    void* block = first;
    std::memcpy(&first, block, sizeof first);
    return block;
  }
  const size_t rounded = (size_class + 1) * kGranule;
  if (unused_size_ < rounded && !TakeChunk()) [[unlikely]] {
    return nullptr;
  }
  void* block = unused_;
  unused_ += rounded;
  unused_size_ -= rounded;
  return block;
}

bool SmallBlocks::TakeChunk() {
  void* chunk = std::malloc(kChunk);
  if (chunk == nullptr) return false;
  try {
    chunks_.push_back(chunk);
  } catch (const std::bad_alloc&) {  // an exception must not pass through the interpreter here
    std::free(chunk);
    return false;
  }
  unused_ = static_cast<char*>(chunk);
  unused_size_ = kChunk;
  return true;
}

inline void SmallBlocks::Give(void* block, size_t size) {
  if (!IsSmall(size)) return std::free(block);
  void*& first = free_[SizeClass(size)];
  std::memcpy(block, &first, sizeof first);
  first = block;
}

void* SmallBlocks::Allocate(void* blocks, void* block, size_t old_size, size_t new_size) {
  auto& self = *static_cast<SmallBlocks*>(blocks);
  // Without a block, the old size tells the kind of object, which does not matter here.
  if (block == nullptr) return new_size == 0 ? nullptr : self.Take(new_size);
  if (new_size == 0) {
    self.Give(block, old_size);
    return nullptr;
  }
  if (IsSmall(old_size) && IsSmall(new_size) && SizeClass(old_size) == SizeClass(new_size)) {
    return block;
  }
  if (!IsSmall(old_size) && !IsSmall(new_size)) return std::realloc(block, new_size);
  void* moved = self.Take(new_size);
  // The interpreter counts on shrinking never to fail. The block is large enough as it is, and
  // later joins a free list, which the state's close does not give back: a loss only when out of
  // memory.
  if (moved == nullptr) return new_size < old_size ? block : nullptr;
  std::memcpy(moved, block, std::min(old_size, new_size));
  self.Give(block, old_size);
  return moved;
}

}  // namespace orvik::lua
