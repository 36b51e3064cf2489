#include <gtest/gtest.h>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/sim/sim_picture.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "windows/wSplash.h"

namespace {

class EndOfGameTest : public GameFixture {
 protected:
  wMain& EndedGame(const char* skill) {
    wMain& game = OpenGame(skill);
    game.mEndGame();
    return game;
  }
  void Tick() { sim.Advance(100); }
};

TEST_F(EndOfGameTest, FramesAndColoursOfTheFirstSixteenTicks) {
  const platform::Color W = platform::RGB(255, 255, 255), B = platform::RGB(0, 0, 0),
                        R = platform::RGB(255, 0, 0);
  const platform::Color colours[16] = {W, B, B, B, B, R, R, W, W, B, B, B, B, R, R, W};
  const std::shared_ptr<platform::Picture> stars[8] = {pStar_Anim1(), pStar_Anim2(), pStar_Anim3(),
                                                       pStar_Anim4(), pStar_Anim5(), pStar_Anim6(),
                                                       pStar_Anim7(), pStar_Anim8()};
  for (const char* skill : {"easy", "hard"}) {
    wMain& game = EndedGame(skill);
    bool hard = std::string(skill) == "hard";
    platform::Color timeColour = game.stTime().TextColor();
    for (int tick = 1; tick <= 16; ++tick) {
      Tick();
      EXPECT_EQ(game.iEndGameCounter, tick % 8);
      auto frame = std::dynamic_pointer_cast<platform::sim::SimPicture>(game.cvStarAnim1().Backdrop());
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->Width(), 128);
      ASSERT_EQ(frame->Drawings().size(), 1u);
      EXPECT_EQ(frame->Drawings()[0].source, stars[tick % 8]) << tick;
      for (auto* star : {&game.cvStarAnim2(), &game.cvStarAnim3(), &game.cvStarAnim4()})
        EXPECT_EQ(star->Backdrop(), game.cvStarAnim1().Backdrop());
      EXPECT_EQ(game.stScore().TextColor(), colours[tick - 1]) << skill << tick;
      EXPECT_EQ(game.stGuesses().TextColor(), colours[tick - 1]);
      EXPECT_EQ(game.stTime().TextColor(), hard ? colours[tick - 1] : timeColour);
    }
    game.Close();
  }
}

TEST_F(EndOfGameTest, StarsRiseAndReturn) {
  wMain& game = EndedGame("easy");
  platform::Canvas* stars[4] = {&game.cvStarAnim1(), &game.cvStarAnim2(), &game.cvStarAnim3(),
                                &game.cvStarAnim4()};
  Tick();
  EXPECT_EQ(stars[0]->Top(), 690);
  EXPECT_EQ(stars[1]->Top(), 685);
  EXPECT_EQ(stars[2]->Top(), 725);
  EXPECT_EQ(stars[3]->Top(), 719);
  // {star, tick, top after it}, in tick order: the clock only goes forward.
  const int returns[][3] = {{1, 29, -155}, {1, 30, 715},  {0, 35, -160}, {0, 36, 715}, {3, 45, -161},
                            {3, 46, 715},  {2, 59, -145}, {2, 60, 715},  {3, 90, 715}, {2, 119, 715}};
  int tick = 1;
  for (const auto& r : returns) {
    ASSERT_LE(tick, r[1]) << "the rows are not in tick order";
    while (tick < r[1]) {
      Tick();
      ++tick;
    }
    EXPECT_EQ(stars[r[0]]->Top(), r[2]) << "star " << r[0] + 1 << " tick " << r[1];
  }
  for (auto* star : stars) EXPECT_NE(star->Left(), 291);
}

TEST_F(EndOfGameTest, PlayAgainRisesToItsRest) {
  wMain& game = EndedGame("hard");
  Tick();
  EXPECT_TRUE(game.cvPlayAgain().Visible());
  EXPECT_EQ(game.cvPlayAgain().Left(), 291);
  EXPECT_EQ(game.cvPlayAgain().Top(), 705);
  for (int tick = 2; tick <= 30; ++tick) Tick();
  EXPECT_EQ(game.cvPlayAgain().Top(), 415);
  int refreshes = game.cvPlayAgain().RefreshCount();
  for (int tick = 31; tick <= 40; ++tick) Tick();
  EXPECT_EQ(game.cvPlayAgain().Top(), 415);
  EXPECT_EQ(game.cvPlayAgain().RefreshCount(), refreshes);
}

TEST_F(EndOfGameTest, TheHorseOnlyWithSoundEffects) {
  for (bool soundOn : {true, false}) {
    mGlobals.bSoundOn = soundOn;
    int before = CountPlays(sound::kHorse);
    wMain& game = EndedGame("hard");
    EXPECT_EQ(CountPlays(sound::kHorse) - before, soundOn ? 1 : 0);
    if (soundOn) {
      EXPECT_EQ(sim.SoundsPlayed().back().volume, 90);
    }
    EXPECT_EQ(game.tmrTime().Mode(), platform::Timer::ModeOff);
    EXPECT_EQ(game.tmrEndGame().Mode(), platform::Timer::ModeMultiple);
    Tick();
    EXPECT_EQ(game.cvPlayAgain().Top(), 705);
    game.Close();
  }
}

TEST_F(EndOfGameTest, PlayAgainChimesToTheEndEvenWithSoundEffectsOff) {
  mGlobals.bSoundOn = false;
  wMain& game = EndedGame("easy");
  Tick();
  std::int64_t released = sim.Now();
  ASSERT_TRUE(sim.Click(game.cvPlayAgain()));
  ASSERT_EQ(CountPlays(sound::kChime), 1);
  EXPECT_EQ(sim.SoundsPlayed().back().volume, 80);
  EXPECT_EQ(sndRegSuccess()->Volume(), 80);
  EXPECT_FALSE(sndRegSuccess()->IsPlaying());
  EXPECT_GT(sim.Now() - released, 500);
  EXPECT_FALSE(mGlobals.bMainIsOpen);
  EXPECT_EQ(platform::windows::Current(typeid(wMain)), nullptr);
  EXPECT_EQ(platform::windows::Front(), platform::windows::Current(typeid(wSplash)));
}

}  // namespace
