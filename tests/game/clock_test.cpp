#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "platform/event_scope.h"

namespace {

class ClockTest : public GameFixture {};

TEST_F(ClockTest, ShowsTheTimeOfTheGame) {
  wMain& game = OpenGame("hard");
  std::int64_t opened = sim.Now();
  struct Case {
    std::int64_t seconds;
    const char* text;
    int size;
  };
  const Case cases[] = {{0, "0:00", 28},         {1, "0:01", 28},       {9, "0:09", 28},
                        {59, "0:59", 28},        {60, "1:00", 28},      {545, "9:05", 28},
                        {605, "10:05", 28},      {3599, "59:59", 28},   {3600, "1:00:00", 24},
                        {3609, "1:00:09", 24},   {3723, "1:02:03", 24}, {36610, "10:10:10", 24},
                        {86399, "23:59:59", 24}, {86400, "0:00", 28},   {86401, "0:01", 28}};
  for (const Case& c : cases) {
    sim.Advance(opened + c.seconds * 1000 - sim.Now());
    EXPECT_EQ(game.stTime().Text(), c.text) << c.seconds;
    EXPECT_EQ(game.stTime().TextSize(), c.size) << c.seconds;
  }
}

TEST_F(ClockTest, ATickOnEasyHidesTheClockAndStopsIt) {
  wMain& game = OpenGame("easy");
  game.tmrTime_Action();
  EXPECT_FALSE(game.cvTime().Visible());
  EXPECT_FALSE(game.stTime().Visible());
  EXPECT_EQ(game.tmrTime().Mode(), platform::Timer::ModeOff);
  EXPECT_EQ(game.stTime().Text(), "0:00");
}

TEST_F(ClockTest, AnUnknownSkillIsReportedAndQuits) {
  platform::EventScope handler;
  wMain& game = OpenGame("hard");
  mGlobals.sSkill = "expert";
  game.tmrTime_Action();
  EXPECT_EQ(sim.MessageBoxes(), std::vector<std::string>{"Error sSkill 202"});
  EXPECT_EQ(sim.QuitRequests(), std::vector<int>{0});
  EXPECT_EQ(game.tmrTime().Mode(), platform::Timer::ModeOff);
}

TEST_F(ClockTest, StopsAtTheSixteenthMatch) {
  wMain& game = OpenGame("hard");
  for (auto pair : Pairs(game)) PlayTry(game, pair);
  std::string shown = game.stTime().Text();
  EXPECT_NE(shown, "0:00");
  sim.Advance(5000);
  EXPECT_EQ(game.stTime().Text(), shown);
  EXPECT_EQ(game.tmrTime().Mode(), platform::Timer::ModeOff);
}

}  // namespace
