/*
 * Builds the game window: a fixed 1000 by 700 frame, thirty-two hidden cards laid out from a table
 * of cells, the scoreboard canvases and texts, and four timers, of which only the music timer
 * starts running. Every control is added under a name and found by that name later. The cards
 * share one name and are told apart by index. Each control's events are bound to the window's
 * handlers as it is added.
 */
#include "game/wMain.h"

#include "assets/assets.h"
#include "platform/errors.h"
#include "shell/menu_bar.h"

namespace {

// Where each card stands: its Left and Top by index. The first three cells of the top row
// hold the scoreboard.
struct Cell {
  int left;
  int top;
};
// The cells form a grid of seven columns (left 19 to 852, about 140 apart) and five rows (top 20
// to 552, 133 apart, a card's 128 plus 5). Those 35 cells less the three scoreboard cells leave
// the 32 cards, listed in no row order.
constexpr Cell kCardCells[32] = {
    {296, 286}, {296, 153}, {576, 20},  {852, 153}, {19, 153},  {715, 153}, {576, 153}, {852, 286},
    {19, 286},  {296, 419}, {576, 286}, {852, 552}, {19, 419},  {296, 552}, {576, 419}, {715, 552},
    {159, 286}, {436, 153}, {852, 20},  {159, 419}, {436, 286}, {852, 419}, {159, 552}, {436, 419},
    {715, 419}, {159, 153}, {436, 20},  {715, 20},  {19, 552},  {436, 552}, {576, 552}, {715, 286},
};

constexpr int kCardSize = 128;

// Every placed control is also enabled, whatever its visibility.
void PlaceControl(platform::Control& control, int left, int top, int width, int height, bool visible) {
  control.Left(left);
  control.Top(top);
  control.Width(width);
  control.Height(height);
  control.Visible(visible);
  control.Enabled(true);
}

void DesignScoreText(platform::StaticText& text, int left, int width, bool visible, const char* startText) {
  // Top 91 sits below the 64-high scoreboard canvases at top 20, and each text spans roughly under
  // its canvas: stGuesses runs from 151 to 292 under cvTries at 159 to 287.
  PlaceControl(text, left, 91, width, 30, visible);
  text.TextFont("Geneva");
  text.TextSize(28);
  text.Bold(true);
  text.Italic(false);
  text.Underline(false);
  text.TextColor(platform::RGB(0, 0, 0));
  text.TextAlign(platform::StaticText::AlignCenter);
  text.Multiline(false);
  text.Text(startText);
}

void DesignTimer(platform::Timer& timer, int period, int mode) {
  timer.Period(period);
  timer.Mode(mode);
}

}  // namespace

wMain::cvCard::cvCard() {
  Left(kCardCells[0].left);
  Top(kCardCells[0].top);
  Width(kCardSize);
  Height(kCardSize);
  Visible(false);
  // Bound to whichever game window adopts this card, found when the event comes.
  MouseDown = [this](int x, int y) { return static_cast<wMain&>(Owner()).cvCard_MouseDown(Index(), x, y); };
  MouseUp = [this](int x, int y) { static_cast<wMain&>(Owner()).cvCard_MouseUp(Index(), x, y); };
  MouseEnter = [this] { static_cast<wMain&>(Owner()).cvCard_MouseEnter(Index()); };
  MouseExit = [this] { static_cast<wMain&>(Owner()).cvCard_MouseExit(Index()); };
  Index(0);
}

wMain::cvCard::cvCard(std::int32_t index) { Index(index); }

void wMain::Layout() {
  MenuBar(MenuBar1::Get());
  Placement(PlacementMainScreen);
  // Minimum and maximum equal the size, so the window can be neither shrunk nor grown.
  Width(1000);
  Height(700);
  MinWidth(1000);
  MinHeight(700);
  MaxWidth(1000);
  MaxHeight(700);
  Frame(0);
  HasBackColor(false);
  Title("Quindle's Vader Azava Zezu");
  Visible(true);
  CloseButton(false);
  Resizeable(false);
  MaximizeButton(false);
  MinimizeButton(true);
}

void wMain::CreateControls() { CreateControls0(); }

void wMain::CreateControls0() {
  auto addCard = [this](int index) {
    // The handlers read the card's index when the event comes rather than copying it here, so they
    // follow any later change to Index.
    cvCard& card = Add<cvCard>("cvCard", index);
    PlaceControl(card, kCardCells[index].left, kCardCells[index].top, kCardSize, kCardSize, false);
    card.Index(index);
    card.MouseDown = [this, &card](int x, int y) { return cvCard_MouseDown(card.Index(), x, y); };
    card.MouseUp = [this, &card](int x, int y) { cvCard_MouseUp(card.Index(), x, y); };
    card.MouseEnter = [this, &card] { cvCard_MouseEnter(card.Index()); };
    card.MouseExit = [this, &card] { cvCard_MouseExit(card.Index()); };
  };
  auto addCanvas = [this](const char* name, std::shared_ptr<platform::Picture> backdrop, int left, int top,
                          int width, int height) -> platform::Canvas& {
    platform::Canvas& canvas = Add<platform::Canvas>(name);
    canvas.Backdrop(std::move(backdrop));
    PlaceControl(canvas, left, top, width, height, true);
    return canvas;
  };

  // Cards are added in two halves around the other controls, and each still lands on its own cell,
  // since its position comes from the index alone.
  for (int index = 0; index < 16; ++index) addCard(index);

  auto& music = Add<platform::Timer>("tmrBackgroundMusic");
  DesignTimer(music, 1000, platform::Timer::ModeMultiple);
  music.Action = [this] { tmrBackgroundMusic_Action(); };
  auto& compare = Add<platform::Timer>("tmrCompare");
  // A timer made with mode off delivers no action until its mode is changed, so only the music
  // timer runs from the start.
  DesignTimer(compare, 1000, platform::Timer::ModeOff);
  compare.Action = [this] { tmrCompare_Action(); };
  auto& endGame = Add<platform::Timer>("tmrEndGame");
  DesignTimer(endGame, 100, platform::Timer::ModeOff);
  endGame.Action = [this] { tmrEndGame_Action(); };

  DesignScoreText(Add<platform::StaticText>("stGuesses"), 151, 141, true, "0");

  auto& time = Add<platform::Timer>("tmrTime");
  DesignTimer(time, 1000, platform::Timer::ModeOff);
  time.Action = [this] { tmrTime_Action(); };

  // The play-again canvas starts hidden and, like the star canvases, lies below the window's
  // 700-pixel height.
  platform::Canvas& playAgain = addCanvas("cvPlayAgain", pPlay_Again(), 304, 715, 419, 119);
  playAgain.Visible(false);
  playAgain.MouseDown = [this](int x, int y) { return cvPlayAgain_MouseDown(x, y); };
  playAgain.MouseUp = [this](int x, int y) { cvPlayAgain_MouseUp(x, y); };
  playAgain.MouseEnter = [this] { cvPlayAgain_MouseEnter(); };
  playAgain.MouseExit = [this] { cvPlayAgain_MouseExit(); };

  DesignScoreText(Add<platform::StaticText>("stScore"), 8, 142, true, "0");
  DesignScoreText(Add<platform::StaticText>("stTime"), 288, 141, false, "0:00");

  for (int index = 16; index < 32; ++index) addCard(index);

  addCanvas("cvScore", pScore(), 19, 20, 128, 64);
  addCanvas("cvTries", pTries(), 159, 20, 128, 64);
  addCanvas("cvTime", pTimer(), 296, 20, 128, 64);
  addCanvas("cvStarAnim1", nullptr, 852, 715, 128, 128);
  addCanvas("cvStarAnim2", nullptr, 18, 715, 128, 128);
  addCanvas("cvStarAnim3", nullptr, 288, 740, 128, 128);
  addCanvas("cvStarAnim4", nullptr, 615, 739, 128, 128);
}

wMain::cvCard& wMain::cvCardAt(int index) const {
  // Raises the nil-object error when no card has that index, for example 32 or above, and takes
  // the found control to be a card.
  platform::Control* card = Find("cvCard", index);
  if (!card) platform::RaiseNilObjectException("cvCard");
  return static_cast<cvCard&>(*card);
}

