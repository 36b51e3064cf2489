/*
 * Tests the game's background music on the simulator's virtual clock: which track each skill
 * plays, at what volume, and when a finished track starts again. The fixture shortens both tracks
 * and turns background sound on. Its helpers find the music timer's first tick, list one track's
 * play times from the simulator's record, and move the clock just past a tick. Restarts are
 * measured against the track's end and against the 1000 ms tick grid that starts at the first
 * tick. The tests set bBackgroundSoundOn and bRestartMusic directly, as the game's own code would.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/sound.h"

namespace {

// The music on the virtual clock, with short tracks: Easy 2.5 s, Hard 3.5 s.
class MusicTest : public GameFixture {
 protected:
  // The base SetUp runs first so that sim exists before the tracks' lengths are set on its
  // resources.
  void SetUp() override {
    GameFixture::SetUp();
    sim.Resources().SetSound(sound::kEasyMusic, 2500);
    sim.Resources().SetSound(sound::kHardMusic, 3500);
    // Background sound starts on, so a test that wants silence must turn it off before opening the
    // game.
    mGlobals.bBackgroundSoundOn = true;
  }

  // Opens a game and returns the time of the music timer's first tick.
  std::int64_t OpenAndFindFirstTick(const std::string& skill) {
    std::int64_t created = sim.Now();
    OpenGame(skill);
    // The time is read before OpenGame, so the tick falls one timer period, 1000 ms, after the
    // moment the game was made.
    return created + 1000;
  }

  // Collects the play times of one sound number, in the order the simulator recorded them, leaving
  // out plays before since.
  std::vector<std::int64_t> PlayTimes(int number, std::int64_t since = 0) const {
    std::vector<std::int64_t> times;
    for (const auto& play : sim.SoundsPlayed())
      if (play.number == number && play.at >= since) times.push_back(play.at);
    return times;
  }

  // Moves the clock to just after the music timer's tick at or after the time.
  void AdvanceToTickAfter(std::int64_t firstTick, std::int64_t time) {
    // Steps along the tick grid from the first tick. With firstTick 1000 and time 3600, the tick
    // becomes 4000 and the clock lands at 4001; a time that is itself a tick is kept.
    std::int64_t tick = firstTick;
    while (tick < time) tick += 1000;
    sim.Advance(tick + 1 - sim.Now());
  }
};

TEST_F(MusicTest, TheSkillsTrackStartsAtVolume40AndRestartsOnTheSecondSilentTick) {
  // Both skills run in one fixture, each game closed before the next. The since value keeps the
  // Easy game's plays out of the Hard game's counts.
  for (const char* skill : {"easy", "hard"}) {
    int track = std::string(skill) == "easy" ? sound::kEasyMusic : sound::kHardMusic;
    int other = track == sound::kEasyMusic ? sound::kHardMusic : sound::kEasyMusic;
    std::int64_t length = track == sound::kEasyMusic ? 2500 : 3500;
    std::int64_t since = sim.Now();
    std::int64_t firstTick = OpenAndFindFirstTick(skill);
    wMain& game = wMain::Get();
    EXPECT_TRUE(game.bRestartMusic);
    std::vector<std::int64_t> plays = PlayTimes(track, since);
    ASSERT_EQ(plays.size(), 1u) << skill;
    EXPECT_EQ(sim.SoundsPlayed().back().volume, 40);

    // Three track lengths leave room for a restart: the end plus at most 2000 ms stays within 7500
    // ms for Easy.
    sim.Advance(3 * length);
    plays = PlayTimes(track, since);
    ASSERT_GE(plays.size(), 2u) << skill;
    std::int64_t ended = plays[0] + length;
    // The restart comes on the second tick after the end, so it is more than 1000 ms and at most
    // 2000 ms past it.
    EXPECT_GT(plays[1] - ended, 1000) << skill;
    EXPECT_LE(plays[1] - ended, 2000) << skill;
    EXPECT_EQ((plays[1] - firstTick) % 1000, 0) << "the restart comes on a tick";
    EXPECT_TRUE(PlayTimes(other, since).empty()) << skill;
    game.Close();
  }
}

TEST_F(MusicTest, MusicOffPlaysNothing) {
  mGlobals.bBackgroundSoundOn = false;
  wMain& game = OpenGame("easy");
  EXPECT_FALSE(game.bRestartMusic);
  sim.Advance(10000);
  EXPECT_TRUE(sim.SoundsPlayed().empty());
}

TEST_F(MusicTest, TurningTheMusicOnDuringAGameStartsTheTrackOnTheSecondTick) {
  mGlobals.bBackgroundSoundOn = false;
  std::int64_t firstTick = OpenAndFindFirstTick("hard");
  // Five seconds with the music off pass before the switch, so any play seen afterwards comes from
  // the switch alone.
  sim.Advance(5000);
  // What the Preferences window's music box does.
  mGlobals.bBackgroundSoundOn = true;
  wMain::Get().bRestartMusic = true;
  std::int64_t switchedOn = sim.Now();
  sim.Advance(2500);
  std::vector<std::int64_t> plays = PlayTimes(sound::kHardMusic);
  ASSERT_EQ(plays.size(), 1u);
  // The open event set no volume on this track, so the restart alone brings it down to 40.
  EXPECT_EQ(sim.SoundsPlayed().back().volume, 40);
  EXPECT_GT(plays[0] - switchedOn, 1000);
  EXPECT_LE(plays[0] - switchedOn, 2000);
  EXPECT_EQ((plays[0] - firstTick) % 1000, 0);
}

TEST_F(MusicTest, ACounterLeftAtOneRestartsOnTheFirstSilentTick) {
  std::int64_t firstTick = OpenAndFindFirstTick("easy");
  std::int64_t ended = PlayTimes(sound::kEasyMusic)[0] + 2500;
  // The clock stops just past the first tick after the track ends. Turning the music off then
  // holds the counter at 1 through the next 5 s.
  AdvanceToTickAfter(firstTick, ended);  // the first silent tick counts 1
  mGlobals.bBackgroundSoundOn = false;
  wMain::Get().bRestartMusic = false;
  sim.Advance(5000);
  ASSERT_EQ(PlayTimes(sound::kEasyMusic).size(), 1u);

  mGlobals.bBackgroundSoundOn = true;
  wMain::Get().bRestartMusic = true;
  std::int64_t switchedOn = sim.Now();
  sim.Advance(1000);
  std::vector<std::int64_t> plays = PlayTimes(sound::kEasyMusic);
  ASSERT_EQ(plays.size(), 2u);
  // With the counter already at 1, the next tick is the second silent one, so the restart comes
  // within one period.
  EXPECT_LE(plays[1] - switchedOn, 1000);
}

TEST_F(MusicTest, EitherTrackPlayingHoldsTheRestartBack) {
  std::int64_t firstTick = OpenAndFindFirstTick("easy");
  std::int64_t ended = PlayTimes(sound::kEasyMusic)[0] + 2500;
  // The clock is set 100 ms before the Easy track ends, so the two tracks overlap.
  sim.Advance(ended - 100 - sim.Now());
  // The Hard track starts just before the Easy one ends and plays 3.5 s.
  platform::Sound& hard = *sndStraightCountry22058mono();
  hard.Play();
  std::int64_t hardEnds = sim.Now() + 3500;
  sim.Advance(6000);
  std::vector<std::int64_t> plays = PlayTimes(sound::kEasyMusic);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_GT(plays[1] - hardEnds, 1000);
  EXPECT_LE(plays[1] - hardEnds, 2000);
  EXPECT_EQ((plays[1] - firstTick) % 1000, 0);
}

TEST_F(MusicTest, TheMusicTimerOfAClosedGameNeverFiresAgain) {
  wMain& game = OpenGame("easy");
  game.Close();
  sim.Advance(10000);
  // Only the play from the open event is seen; 10 s would hold several restarts if the timer still
  // fired.
  EXPECT_EQ(PlayTimes(sound::kEasyMusic).size(), 1u);
  EXPECT_FALSE(mGlobals.bMainIsOpen);
}

}  // namespace
