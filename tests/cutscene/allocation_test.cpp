/*
 * Replaces the global operator new with a counting one and uses the count to require that a frame
 * in which the stage logs nothing allocates nothing.
 */
#include <cstdlib>
#include <new>

#include "cutscene/playing.h"

namespace {
size_t allocations = 0;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size);
}
// Goes through the nothrow form, so that an allocation is counted once whichever of the two is
// called.
void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace orvik::cutscene {
namespace {

TEST(Player, AllocatesNothingInAFrameInWhichNothingHappens) {
  for (const char* fixture : {"set", "motion", "events"}) {
    bool logged = false;
    host::LoggingStage stage([&](const std::string&) { logged = true; });
    Player player(Fixture(fixture), stage, NumberedLine);
    // A count of zero here would let the test pass without measuring anything.
    ASSERT_GT(allocations, 0) << "the counter is not in place";
    size_t in_quiet_frames = 0;
    while (player.playing()) {
      logged = false;
      const size_t before = allocations;
      player.Advance(1.0 / 60);
      // The stage's callback sets `logged` during Advance; the allocations of such a frame are
      // left out.
      if (!logged) in_quiet_frames += allocations - before;
    }
    EXPECT_EQ(in_quiet_frames, 0) << fixture;
  }
}

}  // namespace
}  // namespace orvik::cutscene
