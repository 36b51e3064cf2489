/*
 * Checks the game window as designed, before its open event changes anything. UnopenedMain
 * overrides Event_Open with an empty body, so the window's size, flags, title and controls keep
 * their design values. One test walks all 47 controls in creation order against a Design table.
 * That table is built from the card grid, the timers' periods and modes, and fixed rows for the
 * texts, captions and stars. Further tests check that a card made with no index takes card 0's
 * cell and handlers, and that each game opens as a new window with fresh counters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/timer.h"

namespace {

// The game window as it stands once its controls are made, before its open event.
class UnopenedMain : public wMain {
 public:
  // Reaches the window through platform::WindowInstance for this subclass, so the empty open event
  // below is the one that runs.
  static UnopenedMain& Get() { return platform::WindowInstance<UnopenedMain>(); }
  // Left empty so that none of the open event's layout or timer changes happen.
  void Event_Open() override {}
};

class GameWindowStructureTest : public GameFixture {};

TEST_F(GameWindowStructureTest, WindowDesign) {
  UnopenedMain& w = UnopenedMain::Get();
  EXPECT_EQ(w.Width(), 1000);
  EXPECT_EQ(w.Height(), 700);
  EXPECT_EQ(w.MinWidth(), 1000);
  EXPECT_EQ(w.MaxHeight(), 700);
  EXPECT_EQ(w.Placement(), platform::Window::PlacementMainScreen);
  EXPECT_FALSE(w.CloseButton());
  EXPECT_FALSE(w.Resizeable());
  EXPECT_FALSE(w.MaximizeButton());
  EXPECT_TRUE(w.MinimizeButton());
  EXPECT_EQ(w.Title(), "Quindle's Vader Azava Zezu");
  // The close request is refused, as the window shows no close button, and the window stays open.
  EXPECT_FALSE(sim.RequestClose(w));
  EXPECT_TRUE(w.IsOpen());
}

TEST_F(GameWindowStructureTest, ControlsBeforeTheOpenEvent) {
  UnopenedMain& w = UnopenedMain::Get();
  // 47 is 32 cards, 4 timers, 3 scoreboard texts, Play Again, 3 captions and 4 stars.
  ASSERT_EQ(w.Controls().size(), 47u);
  for (int i = 0; i < 32; ++i) {
    const auto& card = w.cvCardAt(i);
    EXPECT_FALSE(card.Visible()) << i;
    EXPECT_TRUE(card.Enabled()) << i;
    EXPECT_EQ(card.Backdrop(), nullptr) << i;
    EXPECT_EQ(card.Width(), 128);
    EXPECT_EQ(card.Height(), 128);
  }
  EXPECT_TRUE(w.cvScore().Visible());
  EXPECT_TRUE(w.cvTries().Visible());
  EXPECT_TRUE(w.cvTime().Visible());
  EXPECT_EQ(w.cvScore().Backdrop(), pScore());
  EXPECT_EQ(w.cvTries().Backdrop(), pTries());
  EXPECT_EQ(w.cvTime().Backdrop(), pTimer());
  EXPECT_EQ(w.stScore().Text(), "0");
  EXPECT_EQ(w.stGuesses().Text(), "0");
  // The clock text starts at "0:00" but is hidden until a Hard game shows it.
  EXPECT_EQ(w.stTime().Text(), "0:00");
  EXPECT_FALSE(w.stTime().Visible());
  for (auto* text : {&w.stScore(), &w.stGuesses(), &w.stTime()}) {
    EXPECT_EQ(text->TextFont(), "Geneva");
    EXPECT_EQ(text->TextSize(), 28);
    EXPECT_TRUE(text->Bold());
    EXPECT_EQ(text->TextAlign(), platform::StaticText::AlignCenter);
  }
  EXPECT_FALSE(w.cvPlayAgain().Visible());
  EXPECT_EQ(w.cvPlayAgain().Left(), 304);
  EXPECT_EQ(w.cvPlayAgain().Top(), 715);
  EXPECT_EQ(w.cvPlayAgain().Backdrop(), pPlay_Again());
  for (auto* star : {&w.cvStarAnim1(), &w.cvStarAnim2(), &w.cvStarAnim3(), &w.cvStarAnim4()}) {
    EXPECT_TRUE(star->Visible());
    // The stars count as visible but sit below the 700-pixel window bottom, so nothing of them is
    // seen.
    EXPECT_GT(star->Top(), 700);
    EXPECT_EQ(star->Backdrop(), nullptr);
  }
}

// The design of the window's 47 controls, in the order they are made, which is also their
// stacking order from back to front.
struct Design {
  const char* name;
  int index;  // -1 for a control that is no member of the card array
  int left, top, width, height;
  bool visible;
  // Zero on every control that is not a timer; the comparison loop relies on this to catch a
  // control made as the wrong kind.
  int period = 0, mode = 0;  // timers only
};

// The card grid: the index of the card in each cell, -1 where the scoreboard stands.
constexpr int kColumns[7] = {19, 159, 296, 436, 576, 715, 852};
// Rows are 133 pixels apart; the first three cells of the top row hold the score, tries and clock
// captions.
constexpr int kRows[5] = {20, 153, 286, 419, 552};
// clang-format off
constexpr int kGrid[5][7] = {
    {-1, -1, -1, 26,  2, 27, 18},
    { 4, 25,  1, 17,  6,  5,  3},
    { 8, 16,  0, 20, 10, 31,  7},
    {12, 19,  9, 23, 14, 24, 21},
    {28, 22, 13, 29, 30, 15, 11},
};
// clang-format on

Design CardDesign(int index) {
  // Scans the grid for the card's index. Card 0 is found at row 2, column 2, which gives left 296
  // and top 286.
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 7; ++column)
      if (kGrid[row][column] == index)
        return {"cvCard", index, kColumns[column], kRows[row], 128, 128, false};
  // An index missing from the grid records a failure but still returns a design, so the remaining
  // controls are checked.
  ADD_FAILURE() << "card " << index << " has no cell";
  return {"cvCard", index, -1, -1, 128, 128, false};
}

Design TimerDesign(const char* name, int period, int mode) {
  // Timers have no position, size or visibility to compare, so those fields stay zero.
  return {name, -1, 0, 0, 0, 0, false, period, mode};
}

// Cards 0 to 15 come first, then timers and texts interleaved, cards 16 to 31, the captions, and
// the stars last, in front of everything.
std::vector<Design> ControlsInOrderOfCreation() {
  std::vector<Design> controls;
  for (int card = 0; card < 16; ++card) controls.push_back(CardDesign(card));
  controls.push_back(TimerDesign("tmrBackgroundMusic", 1000, platform::Timer::ModeMultiple));
  controls.push_back(TimerDesign("tmrCompare", 1000, platform::Timer::ModeOff));
  controls.push_back(TimerDesign("tmrEndGame", 100, platform::Timer::ModeOff));
  controls.push_back({"stGuesses", -1, 151, 91, 141, 30, true});
  controls.push_back(TimerDesign("tmrTime", 1000, platform::Timer::ModeOff));
  controls.push_back({"cvPlayAgain", -1, 304, 715, 419, 119, false});
  controls.push_back({"stScore", -1, 8, 91, 142, 30, true});
  controls.push_back({"stTime", -1, 288, 91, 141, 30, false});
  for (int card = 16; card < 32; ++card) controls.push_back(CardDesign(card));
  for (Design caption :
       {Design{"cvScore", -1, 19, 20, 128, 64, true}, Design{"cvTries", -1, 159, 20, 128, 64, true},
        Design{"cvTime", -1, 296, 20, 128, 64, true}})
    controls.push_back(caption);
  for (Design star : {Design{"cvStarAnim1", -1, 852, 715, 128, 128, true},
                      Design{"cvStarAnim2", -1, 18, 715, 128, 128, true},
                      Design{"cvStarAnim3", -1, 288, 740, 128, 128, true},
                      Design{"cvStarAnim4", -1, 615, 739, 128, 128, true}})
    controls.push_back(star);
  return controls;
}

TEST_F(GameWindowStructureTest, EveryControlInOrderOfCreationWithItsDesign) {
  UnopenedMain& w = UnopenedMain::Get();
  const std::vector<Design> expected = ControlsInOrderOfCreation();
  // An assertion here, so the indexing below never goes past either list.
  ASSERT_EQ(w.Controls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Design& design = expected[i];
    const platform::Control& control = *w.Controls()[i];
    // The trace counts controls from 1 and names the expected control, so a failure shows which
    // row of the table it belongs to.
    SCOPED_TRACE(testing::Message() << "control " << i + 1 << " " << design.name << " " << design.index);
    EXPECT_EQ(control.Name(), design.name);
    EXPECT_EQ(control.Index(), design.index);
    // A timer is checked by period and mode only, then skips the geometry checks.
    if (control.kind() == platform::Control::Kind::Timer) {
      const auto& timer = static_cast<const platform::Timer&>(control);
      EXPECT_EQ(timer.Period(), design.period);
      EXPECT_EQ(timer.Mode(), design.mode);
      continue;
    }
    EXPECT_EQ(design.period, 0) << "made as a timer in the design";
    EXPECT_EQ(control.Left(), design.left);
    EXPECT_EQ(control.Top(), design.top);
    EXPECT_EQ(control.Width(), design.width);
    EXPECT_EQ(control.Height(), design.height);
    EXPECT_EQ(control.Visible(), design.visible);
    EXPECT_TRUE(control.Enabled());
  }
}

// The constructor without an index is part of the card's interface, though the window makes
// every card with its index.
TEST_F(GameWindowStructureTest, ACardMadeWithoutAnIndexTakesTheFirstCardsDesign) {
  wMain::cvCard card;
  EXPECT_EQ(card.Index(), 0);
  // Card 0's cell in the grid: column 2 at 296, row 2 at 286.
  EXPECT_EQ(card.Left(), 296);
  EXPECT_EQ(card.Top(), 286);
  EXPECT_EQ(card.Width(), 128);
  EXPECT_FALSE(card.Visible());
  // All four mouse handlers are set even without an index.
  EXPECT_TRUE(card.MouseDown && card.MouseUp && card.MouseEnter && card.MouseExit);
}

TEST_F(GameWindowStructureTest, EveryGameIsANewWindow) {
  wMain& first = OpenGame("easy");
  // Five guesses set on the first game must not show in the second, since every game is a new
  // window.
  first.iNumOfGuesses = 5;
  first.Close();
  EXPECT_FALSE(mGlobals.bMainIsOpen);
  wMain& second = OpenGame("easy");
  EXPECT_EQ(second.iNumOfGuesses, 0);
  EXPECT_TRUE(mGlobals.bMainIsOpen);
}

}  // namespace
