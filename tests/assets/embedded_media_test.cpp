/*
 * Checks the media really embedded in the program, through the catalogue getters. Every picture
 * must exist at the size of what shows it, and every sound must last within a plausible range.
 * Every help text must be longer than 100 characters. SetUp calls ForgetAllAssets, so each test
 * loads from scratch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/sim/sim_sound.h"
#include "support/sim_fixture.h"

// The media actually embedded in the program, reached through the catalogue's getters.

namespace {

class EmbeddedMediaTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    ForgetAllAssets();
  }
};

struct PictureCase {
  const char* name;
  std::shared_ptr<platform::Picture> (*getter)();
  int width, height;
};

// The sizes of the controls and windows that show each picture.
const std::vector<PictureCase>& ShownPictures() {
  // A function-local static, built on first call, of the 33 named pictures with their expected
  // sizes.
  static const std::vector<PictureCase> pictures{
      {"TiberwickTitle", TiberwickTitle, 380, 58},
      {"Tiberwick", Tiberwick, 130, 132},
      {"pCowboy", pCowboy, 130, 195},
      {"pCowgirl", pCowgirl, 85, 128},
      {"pGame_Board", pGame_Board, 1000, 700},
      {"pGame_Board2", pGame_Board2, 1000, 700},
      {"pGame_Board3", pGame_Board3, 1000, 700},
      {"pGame_Board4", pGame_Board4, 1000, 700},
      {"pGame_Board5", pGame_Board5, 1000, 700},
      {"pGame_Board6", pGame_Board6, 1000, 700},
      {"pGame_Board7", pGame_Board7, 1000, 700},
      {"pSplash", pSplash, 1000, 270},
      {"pStart", pStart, 64, 64},
      {"pStartDepressed", pStartDepressed, 64, 64},
      {"pEasy", pEasy, 64, 64},
      {"pEasyDepressed", pEasyDepressed, 64, 64},
      {"pHard", pHard, 64, 64},
      {"pHardDepressed", pHardDepressed, 64, 64},
      {"pListen", pListen, 128, 128},
      {"pTileBackEasy", pTileBackEasy, 128, 128},
      {"pTileBackHard", pTileBackHard, 128, 128},
      {"pStar_Anim1", pStar_Anim1, 128, 128},
      {"pStar_Anim2", pStar_Anim2, 128, 128},
      {"pStar_Anim3", pStar_Anim3, 128, 128},
      {"pStar_Anim4", pStar_Anim4, 128, 128},
      {"pStar_Anim5", pStar_Anim5, 128, 128},
      {"pStar_Anim6", pStar_Anim6, 128, 128},
      {"pStar_Anim7", pStar_Anim7, 128, 128},
      {"pStar_Anim8", pStar_Anim8, 128, 128},
      {"pTimer", pTimer, 128, 64},
      {"pTries", pTries, 128, 64},
      {"pScore", pScore, 128, 64},
      {"pPlay_Again", pPlay_Again, 419, 119},
  };
  return pictures;
}

TEST_F(EmbeddedMediaTest, EveryPictureIsThereAtTheSizeOfWhatShowsIt) {
  // The table is copied so the word pictures can be appended without changing the shared table.
  std::vector<PictureCase> all = ShownPictures();
// Every word picture is 128 by 128. The expected total of 133 is the 33 named pictures plus 100
// word pictures.
#define WORD_PICTURE_CASE(name, number) all.push_back({#name, name, 128, 128});
  ASSET_WORD_PICTURES(WORD_PICTURE_CASE)
#undef WORD_PICTURE_CASE
  ASSERT_EQ(all.size(), 133u);

  for (const PictureCase& picture : all) {
    SCOPED_TRACE(picture.name);
    // An ASSERT inside the loop returns from the test body, so the first missing picture ends the
    // test.
    const auto loaded = picture.getter();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), picture.width);
    EXPECT_EQ(loaded->Height(), picture.height);
  }
}

TEST_F(EmbeddedMediaTest, EverySoundIsThereWithAPlausibleLength) {
  struct SoundCase {
    const char* name;
    std::shared_ptr<platform::Sound> (*getter)();
    std::int64_t shortestMs, longestMs;
  };
  const SoundCase sounds[] = {
      {"sndRegSuccess", sndRegSuccess, 500, 1500},
      {"sndOpeningRiff22058mono", sndOpeningRiff22058mono, 2000, 10000},
      {"sndHorse", sndHorse, 1000, 2000},
      {"sndWesternSwing22058mono", sndWesternSwing22058mono, 30000, 60000},
      {"sndStraightCountry22058mono", sndStraightCountry22058mono, 30000, 60000},
  };
  for (const SoundCase& sound : sounds) {
    SCOPED_TRACE(sound.name);
    // The cast is needed to reach LengthMs; a getter that returns no SimSound yields null and
    // fails the ASSERT.
    const auto loaded = std::dynamic_pointer_cast<platform::sim::SimSound>(sound.getter());
    ASSERT_NE(loaded, nullptr);
    // Both bounds are inclusive: 500 to 1500 ms admits a chime of exactly 1500 ms.
    EXPECT_GE(loaded->LengthMs(), sound.shortestMs);
    EXPECT_LE(loaded->LengthMs(), sound.longestMs);
  }
}

TEST_F(EmbeddedMediaTest, EveryHelpTextHasSomethingToRead) {
  const std::pair<const char*, std::string (*)()> texts[] = {
      {"ReadMeFirst0", ReadMeFirst0},       {"ReadMeFirstMac1", ReadMeFirstMac1},
      {"ReadMeFirstMac2", ReadMeFirstMac2}, {"ReadMeFirstMac3", ReadMeFirstMac3},
      {"ReadMeFirstMac4", ReadMeFirstMac4}, {"ReadMeFirstMac6", ReadMeFirstMac6},
      {"ReadMeFirst7", ReadMeFirst7},       {"ReadMeFirstMac8", ReadMeFirstMac8},
  };
  for (const auto& [name, getter] : texts) {
    SCOPED_TRACE(name);
    // The bound is unsigned to match size(); an empty string from a missing text fails here.
    EXPECT_GT(getter().size(), 100u);
  }
}

}  // namespace
