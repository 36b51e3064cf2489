#include <gtest/gtest.h>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/timer.h"

namespace {

// The game window as it stands once its controls are made, before its open event.
class UnopenedMain : public wMain {
 public:
  static UnopenedMain& Get() { return platform::WindowInstance<UnopenedMain>(); }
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
  EXPECT_FALSE(sim.RequestClose(w));
  EXPECT_TRUE(w.IsOpen());
}

TEST_F(GameWindowStructureTest, ControlsBeforeTheOpenEvent) {
  UnopenedMain& w = UnopenedMain::Get();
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
    EXPECT_GT(star->Top(), 700);
    EXPECT_EQ(star->Backdrop(), nullptr);
  }
}

TEST_F(GameWindowStructureTest, TimersBeforeTheOpenEvent) {
  UnopenedMain& w = UnopenedMain::Get();
  EXPECT_EQ(w.tmrBackgroundMusic().Mode(), platform::Timer::ModeMultiple);
  EXPECT_EQ(w.tmrBackgroundMusic().Period(), 1000);
  EXPECT_EQ(w.tmrCompare().Mode(), platform::Timer::ModeOff);
  EXPECT_EQ(w.tmrEndGame().Mode(), platform::Timer::ModeOff);
  EXPECT_EQ(w.tmrEndGame().Period(), 100);
  EXPECT_EQ(w.tmrTime().Mode(), platform::Timer::ModeOff);
  EXPECT_EQ(w.tmrTime().Period(), 1000);
}

TEST_F(GameWindowStructureTest, CreationOrderGivesTheStacking) {
  UnopenedMain& w = UnopenedMain::Get();
  std::vector<std::string> names;
  for (const auto& control : w.Controls()) names.push_back(control->Name());
  EXPECT_EQ(names[15], "cvCard");
  EXPECT_EQ(names[16], "tmrBackgroundMusic");
  EXPECT_EQ(names[19], "stGuesses");
  EXPECT_EQ(names[21], "cvPlayAgain");
  EXPECT_EQ(names[23], "stTime");
  EXPECT_EQ(names[24], "cvCard");
  EXPECT_EQ(w.Controls()[24]->Index(), 16);
  EXPECT_EQ(names[40], "cvScore");
  EXPECT_EQ(names[46], "cvStarAnim4");
}

TEST_F(GameWindowStructureTest, TheCardGrid) {
  UnopenedMain& w = UnopenedMain::Get();
  const int columns[] = {19, 159, 296, 436, 576, 715, 852};
  const int rows[] = {20, 153, 286, 419, 552};
  // Every cell but the first three of the top row holds exactly one card.
  for (int row : rows) {
    for (int column : columns) {
      int cards = 0;
      for (int i = 0; i < 32; ++i)
        if (w.cvCardAt(i).Left() == column && w.cvCardAt(i).Top() == row) ++cards;
      bool scoreboardCell = row == 20 && column <= 296;
      EXPECT_EQ(cards, scoreboardCell ? 0 : 1) << column << "," << row;
    }
  }
  struct Named {
    int index, left, top;
  };
  for (Named cell : {Named{0, 296, 286}, Named{4, 19, 153}, Named{11, 852, 552}, Named{26, 436, 20},
                     Named{18, 852, 20}, Named{28, 19, 552}}) {
    EXPECT_EQ(w.cvCardAt(cell.index).Left(), cell.left) << cell.index;
    EXPECT_EQ(w.cvCardAt(cell.index).Top(), cell.top) << cell.index;
  }
}

TEST_F(GameWindowStructureTest, ACardMadeWithoutAnIndexTakesTheFirstCardsDesign) {
  wMain::cvCard card;
  EXPECT_EQ(card.Index(), 0);
  EXPECT_EQ(card.Left(), 296);
  EXPECT_EQ(card.Top(), 286);
  EXPECT_EQ(card.Width(), 128);
  EXPECT_FALSE(card.Visible());
  EXPECT_TRUE(card.MouseDown && card.MouseUp && card.MouseEnter && card.MouseExit);
}

TEST_F(GameWindowStructureTest, EveryGameIsANewWindow) {
  wMain& first = OpenGame("easy");
  first.iNumOfGuesses = 5;
  first.Close();
  EXPECT_FALSE(mGlobals.bMainIsOpen);
  wMain& second = OpenGame("easy");
  EXPECT_EQ(second.iNumOfGuesses, 0);
  EXPECT_TRUE(mGlobals.bMainIsOpen);
  EXPECT_EQ(second.sCardFace.size(), 100u);
  EXPECT_EQ(second.bWordCardSelected.size(), 100u);
}

}  // namespace
