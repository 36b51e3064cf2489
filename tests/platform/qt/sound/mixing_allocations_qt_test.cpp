#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/pcm_clip.h"

// The device's thread mixes while a stream plays, and an allocation there may wait on a lock
// the game's thread holds: mixing allocates nothing. Allocations are counted on the test's own
// thread, only while it mixes.

namespace {

thread_local bool counting = false;
thread_local int allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using platform::qt::AudioMixer;
using platform::qt::PcmClip;

TEST(MixingAllocationsTest, MixingAllocatesNothing) {
  AudioMixer mixer;
  for (int volume : {100, 60, 30})
    mixer.Play(std::make_shared<const PcmClip>(std::vector<std::int16_t>(22050, 20000)), volume);
  std::vector<std::int16_t> out(4410);
  counting = true;
  for (int period = 0; period < 4; ++period) mixer.Mix(out.data(), out.size());
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(out.back(), AudioMixer::kCeiling);  // all three voices were mixed, held under the ceiling
}

}  // namespace
