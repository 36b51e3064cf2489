#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "cardfaces/sight_word_table.h"
#include "game/game_fixture.h"

namespace {

class TurningTest : public GameFixture {};

// What one card shows at one pass through the background-task hook.
struct Frame {
  int left, top, width, height;
  const platform::Picture* picture;
  bool operator==(const Frame&) const = default;
};

// The picture by what the child sees on it, for failure messages.
std::string PictureName(const platform::Picture* picture) {
  if (!picture) return "no picture";
  if (picture == pListen().get()) return "listen";
  if (picture == pTileBackEasy().get()) return "Easy back";
  if (picture == pTileBackHard().get()) return "Hard back";
  for (const SightWord& word : SightWordTable)
    if (picture == word.wordPicture().get()) return "word \"" + std::string(word.spokenText) + "\"";
  return "another picture";
}

void PrintTo(const Frame& f, std::ostream* out) {
  *out << "{" << f.left << "," << f.top << " " << f.width << "x" << f.height << " " << PictureName(f.picture)
       << "}";
}

Frame FrameOf(const platform::Canvas& card) {
  return {card.Left(), card.Top(), card.Width(), card.Height(), card.Backdrop().get()};
}

// A whole turn from a card at its cell: 64 passes shrinking by a pixel a side with the back
// still showing, some passes collapsed at the centre (waiting for the chime), 64 growing with
// the face.
std::vector<Frame> ExpectedTurn(Frame cell, const platform::Picture* face, int collapsedPasses) {
  std::vector<Frame> turn;
  for (int k = 1; k <= 64; ++k)
    turn.push_back({cell.left + k, cell.top + k, 128 - 2 * k, 128 - 2 * k, cell.picture});
  for (int i = 0; i < collapsedPasses; ++i)
    turn.push_back({cell.left + 64, cell.top + 64, 0, 0, cell.picture});
  for (int k = 1; k <= 64; ++k) turn.push_back({cell.left + 64 - k, cell.top + 64 - k, 2 * k, 2 * k, face});
  return turn;
}

TEST_F(TurningTest, EveryPassOfATurnShowsTheCardShrinkingFaceDownThenGrowingFaceUp) {
  sim.Resources().SetSound(sound::kChime, 1200);  // still sounding when the second card turns
  wMain& game = OpenGame("hard");
  auto pair = Mismatch(game);
  const platform::Canvas* watched = nullptr;
  std::vector<Frame> frames;
  sim.OnBackgroundTasks([&] { frames.push_back(FrameOf(*watched)); });

  // The first card on Hard shows its word without waiting for its own chime.
  watched = &game.cvCardAt(pair.first);
  Frame cell = FrameOf(*watched);
  ClickCard(game, pair.first);
  const platform::Picture* word = SightWordByFaceValue(game.sCardFace[pair.first])->wordPicture().get();
  EXPECT_EQ(frames, ExpectedTurn(cell, word, 0));

  // The second waits, collapsed and face down, until the chime ends, then shows the listen face.
  frames.clear();
  watched = &game.cvCardAt(pair.second);
  cell = FrameOf(*watched);
  ClickCard(game, pair.second);
  int collapsed = int(frames.size()) - 128;
  EXPECT_GT(collapsed, 0);
  EXPECT_EQ(frames, ExpectedTurn(cell, pListen().get(), collapsed));
  sim.OnBackgroundTasks(nullptr);
}

TEST_F(TurningTest, AFirstCardTurnsAroundItsCentreAndShowsItsWord) {
  wMain& game = OpenGame("easy");
  auto& card = game.cvCardAt(4);
  int left = card.Left(), top = card.Top(), refreshes = card.RefreshCount();
  ASSERT_TRUE(ClickCard(game, 4));
  EXPECT_TRUE(game.bFirstCardClicked);
  EXPECT_FALSE(game.bSecondCardClicked);
  EXPECT_EQ(card.Left(), left);
  EXPECT_EQ(card.Top(), top);
  EXPECT_EQ(card.Width(), 128);
  EXPECT_EQ(card.Height(), 128);
  // 64 steps down, 64 back up, and the face's own redraw.
  EXPECT_EQ(card.RefreshCount(), refreshes + 129);
  EXPECT_NE(card.Backdrop(), pTileBackEasy());
  ASSERT_EQ(sim.SpokenTexts().size(), 1u);
  EXPECT_EQ(game.stGuesses().Text(), "0");
}

TEST_F(TurningTest, DispatchOfClicks) {
  wMain& game = OpenGame("easy");
  auto pair = Mismatch(game);
  int third = 0;
  while (third == pair.first || third == pair.second) ++third;
  auto refreshes = [&](int i) { return game.cvCardAt(i).RefreshCount(); };

  ClickCard(game, pair.first);
  int firstRefreshes = refreshes(pair.first);
  ClickCard(game, pair.first);  // the face-up first card again
  EXPECT_EQ(refreshes(pair.first), firstRefreshes);
  EXPECT_FALSE(game.bSecondCardClicked);
  EXPECT_EQ(game.iNumOfGuesses, 0);

  ClickCard(game, pair.second);
  EXPECT_TRUE(game.bSecondCardClicked);
  EXPECT_EQ(game.iNumOfGuesses, 1);
  EXPECT_EQ(game.stGuesses().Text(), "1");

  int thirdRefreshes = refreshes(third);
  auto spoken = sim.Spoken().size();
  ClickCard(game, third);  // while the pair is up
  EXPECT_EQ(refreshes(third), thirdRefreshes);
  EXPECT_EQ(sim.Spoken().size(), spoken);
  EXPECT_EQ(game.iNumOfGuesses, 1);

  sim.Advance(1500);  // the miss is judged; a new try begins
  EXPECT_FALSE(game.bFirstCardClicked);
  ClickCard(game, third);
  EXPECT_TRUE(game.bFirstCardClicked);
  EXPECT_FALSE(game.bSecondCardClicked);
}

TEST_F(TurningTest, NoCardTurnsAfterTheGame) {
  wMain& game = OpenGame("easy");
  for (auto pair : Pairs(game)) PlayTry(game, pair);
  ASSERT_EQ(game.iNumOfMatches, 16);
  EXPECT_FALSE(ClickCard(game, 0));  // hidden and disabled
  auto spoken = sim.Spoken().size();
  game.cvCard_MouseUp(0, 0, 0);
  EXPECT_EQ(sim.Spoken().size(), spoken);
  EXPECT_EQ(game.iNumOfGuesses, 16);
}

// The sound-effects switch governs the chime only: the Hard first card is read, never heard,
// and the Easy one always heard.
TEST_F(TurningTest, TheChimeSoundsOnlyForTheHardFirstCardWithSoundEffectsOnAndItsWordIsNeverSaid) {
  struct Case {
    const char* skill;
    bool soundOn;
    int chimes;
    std::size_t firstCardSaid;
  };
  for (Case c : {Case{"hard", true, 1, 0}, Case{"hard", false, 0, 0}, Case{"easy", true, 0, 1},
                 Case{"easy", false, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.skill << ", sound effects " << (c.soundOn ? "on" : "off"));
    mGlobals.bSoundOn = c.soundOn;
    wMain& game = OpenGame(c.skill);
    auto pair = Mismatch(game);
    int before = CountPlays(sound::kChime);
    std::size_t said = sim.SpokenTexts().size();
    std::int64_t clicked = sim.Now();
    ClickCard(game, pair.first);
    EXPECT_EQ(sim.SpokenTexts().size() - said, c.firstCardSaid);
    ClickCard(game, pair.second);
    EXPECT_EQ(CountPlays(sound::kChime) - before, c.chimes);
    if (c.chimes) {
      EXPECT_EQ(sim.SoundsPlayed().back().volume, 75);
      EXPECT_EQ(sim.SoundsPlayed().back().at, clicked);
    }
    game.Close();
  }
}

TEST_F(TurningTest, OnHardTheSecondCardStaysShrunkWhileTheChimePlays) {
  wMain& game = OpenGame("hard");
  auto pair = Mismatch(game);
  ClickCard(game, pair.first);
  ASSERT_TRUE(sndRegSuccess()->IsPlaying());
  ClickCard(game, pair.second);
  EXPECT_FALSE(sndRegSuccess()->IsPlaying());
  EXPECT_EQ(game.cvCardAt(pair.second).Backdrop(), pListen());
  EXPECT_EQ(game.cvCardAt(pair.second).Width(), 128);
  // The first card is shown but never spoken on Hard; the second is spoken.
  ASSERT_EQ(sim.Spoken().size(), 1u);
}

TEST_F(TurningTest, TheTriesCounterShrinksFromTheThousandthTry) {
  wMain& game = OpenGame("easy");
  struct Case {
    int triesBefore;
    const char* text;
    int size;
  };
  for (Case c : {Case{0, "1", 28}, Case{998, "999", 28}, Case{999, "1000", 24}, Case{1000, "1001", 24}}) {
    game.iNumOfGuesses = c.triesBefore;
    PlayTry(game, Mismatch(game));
    EXPECT_EQ(game.stGuesses().Text(), c.text);
    EXPECT_EQ(game.stGuesses().TextSize(), c.size);
  }
}

}  // namespace
