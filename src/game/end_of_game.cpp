/*
 * Runs the end of a game. mEndGame stops the clock, plays the horse sound when sound effects are
 * on, and starts tmrEndGame repeating every 100 ms. Each tick shows the next star frame, recolours
 * the scoreboard, raises the four star canvases and lifts Play Again into view. Releasing Play
 * Again stops the animation, closes the window and shows the splash window.
 */
#include <memory>

#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/color.h"
#include "platform/errors.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "windows/wSplash.h"

namespace {

// What each tick shows, by the frame counter: one star picture and the scoreboard colour,
// flashing white, black and red.
struct StarFrame {
  std::shared_ptr<platform::Picture> (*picture)();
  platform::Color textColor;
};
constexpr platform::Color kWhite = platform::RGB(255, 255, 255);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr StarFrame kFrames[8] = {
    {pStar_Anim1, kWhite}, {pStar_Anim2, kWhite}, {pStar_Anim3, kBlack}, {pStar_Anim4, kBlack},
    {pStar_Anim5, kBlack}, {pStar_Anim6, kBlack}, {pStar_Anim7, kRed},   {pStar_Anim8, kRed},
};

// How far each star rises per tick; all return to just below the window past the top.
constexpr int kStarRise[4] = {25, 30, 15, 20};
constexpr int kStarTopLimit = -145;
constexpr int kStarReturnTop = 715;

constexpr int kPlayAgainRestAbove = 419;
constexpr int kPlayAgainRise = 10;
constexpr int kPlayAgainLeft = 291;

}  // namespace

void wMain::mEndGame() {
  tmrTime().Mode(platform::Timer::ModeOff);
  tmrEndGame().Period(100);
  tmrEndGame().Mode(platform::Timer::ModeMultiple);
  if (mGlobals.bSoundOn) {
    platform::Sound& horse = platform::Use(sndHorse(), "sndHorse");
    horse.Volume(90);
    horse.Play();
  }
}

void wMain::tmrEndGame_Action() {
  std::shared_ptr<platform::Picture> frame = platform::NewPicture(128, 128, 24);
  if (!frame) platform::RaiseNilObjectException("NewPicture");

  ++iEndGameCounter;
  // The counter is raised before it is read and starts at 0 on opening, so the first tick shows
  // frame 1 and the eighth wraps to frame 0.
  if (iEndGameCounter < 0 || iEndGameCounter > 7) iEndGameCounter = 0;

  const StarFrame& row = kFrames[iEndGameCounter];
  frame->DrawPicture(row.picture(), 0, 0);
  stScore().TextColor(row.textColor);
  stGuesses().TextColor(row.textColor);
  if (stTime().Visible()) stTime().TextColor(row.textColor);

  platform::Canvas* stars[4] = {&cvStarAnim1(), &cvStarAnim2(), &cvStarAnim3(), &cvStarAnim4()};
  stars[0]->Backdrop(frame);
  // The other three stars take the first star's backdrop, so all four show the same frame.
  for (int s = 1; s < 4; ++s) stars[s]->Backdrop(stars[0]->Backdrop());

  for (platform::Canvas* star : stars) star->Refresh();
  stScore().Refresh();
  stGuesses().Refresh();
  if (stTime().Visible()) stTime().Refresh();

  // Each star rises by its own step until its top reaches -145 or above, then restarts at 715.
  // Star 3, at 15 a tick, climbs from 715 to -155 in 58 ticks.
  for (int s = 0; s < 4; ++s) {
    if (stars[s]->Top() > kStarTopLimit)
      stars[s]->Top(stars[s]->Top() - kStarRise[s]);
    else
      stars[s]->Top(kStarReturnTop);
  }

  platform::Canvas& playAgain = cvPlayAgain();
  // Play Again starts at top 715 when the window opens and rises 10 a tick while it is below 419,
  // so it stops at 415 after 30 ticks and stays there.
  if (playAgain.Top() > kPlayAgainRestAbove) {
    playAgain.Top(playAgain.Top() - kPlayAgainRise);
    playAgain.Left(kPlayAgainLeft);
    playAgain.Visible(true);
    playAgain.Refresh();
  }
}

bool wMain::cvPlayAgain_MouseDown(int /*x*/, int /*y*/) { return true; }

void wMain::cvPlayAgain_MouseUp(int /*x*/, int /*y*/) {
  // Play Again chimes whether sound effects are on or off.
  platform::Sound& chime = platform::Use(sndRegSuccess(), "sndRegSuccess");
  chime.Volume(80);
  chime.Play();
  while (platform::Use(sndRegSuccess(), "sndRegSuccess").IsPlaying()) platform::DoBackgroundTasks();
  tmrEndGame().Mode(platform::Timer::ModeOff);
  Close();
  wSplash::Get().Show();
}

void wMain::cvPlayAgain_MouseEnter() {}

void wMain::cvPlayAgain_MouseExit() {}
