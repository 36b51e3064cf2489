#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/wMain.h"
#include "platform/color.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "shell/shell_qt_fixture.h"
#include "support/painted_pixels.h"
#include "windows/wHelp.h"
#include "windows/wSplash.h"

namespace {

// Texts of the program's windows in the colours the game gives them, read from the screen.
struct PaintedText {
  const char* name;
  platform::StaticText& (*shown)();  // opens the window and brings the text to its colour
  platform::Color colour;
};

void PrintTo(const PaintedText& c, std::ostream* out) { *out << c.name; }

// "Play!" two steps into its pulse from black: held there, so that the timer moves it no further.
platform::StaticText& PlayMidPulse() {
  wSplash& title = wSplash::Get();
  title.tmrPlayFade().Mode(platform::Timer::ModeOff);
  title.iPlayColor = 0;
  title.tmrPlayFade_Action();
  title.tmrPlayFade_Action();
  return title.stPlay();
}

platform::StaticText& HelpTopicLink() { return wHelp::Get().Link("StaticText2"); }

// The score on the one dark board, whose scoreboard is white; boards are drawn at random.
platform::StaticText& ScoreOnTheDarkBoard() {
  mGlobals.bBackgroundSoundOn = false;
  wMain& game = wMain::Get();
  for (int draw = 0; draw < 500 && !(game.stScore().TextColor() == platform::RGB(255, 255, 255)); ++draw)
    game.mSetBoardForStartOfGame();
  return game.stScore();
}

class PaintedTextQtTest : public ShellQtFixture, public ::testing::WithParamInterface<PaintedText> {};

// Counted against the same place with no text, so that a backdrop of that colour counts nothing.
TEST_P(PaintedTextQtTest, TheTextReachesTheScreenInItsColour) {
  platform::StaticText& text = GetParam().shown();
  ASSERT_EQ(text.TextColor(), GetParam().colour);
  const std::string words = text.Text();
  text.Text("");
  const int without = PixelsOfColour(text, GetParam().colour);
  text.Text(words);
  EXPECT_GE(PixelsOfColour(text, GetParam().colour) - without, 5) << "\"" << words << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PaintedTextQtTest,
    ::testing::Values(PaintedText{"PlayMidPulse", PlayMidPulse, platform::RGB(100, 100, 100)},
                      PaintedText{"HelpTopicLink", HelpTopicLink, platform::RGB(0, 0, 255)},
                      PaintedText{"ScoreOnTheDarkBoard", ScoreOnTheDarkBoard, platform::RGB(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
