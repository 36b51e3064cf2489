/*
 * Drives the game through its Qt widgets: each control is mapped to its widget through the Qt
 * peer, and clicks are sent at the widget's centre. Waiting spins a local event loop in 5 ms
 * slices until a condition holds. For one game, BeginGame, MatchEveryPair and PlayAgain are called
 * in that order, each finding the windows the previous one left open by type.
 */
#include "game_driver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include "platform/qt/controls/widget_peer.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

constexpr int kWindowTimeoutMs = 10000;
constexpr int kCards = 32;
constexpr int kPairs = kCards / 2;
// Where Play Again stops rising.
constexpr int kPlayAgainRestTop = 415;

// Returns the later card with the same face, or -1. Because the search only looks above the card,
// each pair is found from its lower index: with equal faces at 3 and 17, card 3 finds 17 and card
// 17 finds nothing above it.
int PartnerOf(const wMain& game, int card) {
  for (int other = card + 1; other < kCards; ++other)
    if (game.sCardFace[other] == game.sCardFace[card]) return other;
  return -1;
}

}  // namespace

QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<platform::qt::WidgetPeer*>(control.Peer())->Widget();
}

void ClickWidget(const platform::Control& control) {
  QWidget* widget = WidgetOf(control);
  // QTest clicks on a window, so the centre is mapped into the top-level window's coordinates.
  QPoint centre = widget->mapTo(widget->window(), widget->rect().center());
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, centre);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > timeoutMs) return false;
    RunIdle(5);
  }
  return true;
}

void RunIdle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

wMain* OpenGameWindow() { return static_cast<wMain*>(platform::windows::Current(typeid(wMain))); }

wSplash* OpenTitleWindow() { return static_cast<wSplash*>(platform::windows::Current(typeid(wSplash))); }

namespace {

// Until the window system has mapped a window, a redraw paints nothing and a click may reach
// nothing.
bool WaitUntilExposed(const platform::Control& control) {
  QWindow* shown = WidgetOf(control)->window()->windowHandle();
  return shown && WaitFor([shown] { return shown->isExposed(); }, kWindowTimeoutMs);
}

}  // namespace

wMain* BeginGame(int skillIndex) {
  wSplash* title = OpenTitleWindow();
  if (!title) return nullptr;
  // A busy machine may not have put the title window back on the screen yet.
  if (!WaitUntilExposed(title->cvBegin())) return nullptr;
  ClickWidget(title->cvSkillLevel(skillIndex));
  ClickWidget(title->cvBegin());
  if (!WaitFor([] { return OpenGameWindow() && !OpenTitleWindow(); }, kWindowTimeoutMs)) return nullptr;
  if (!WaitUntilExposed(OpenGameWindow()->cvCardAt(0))) return nullptr;
  return OpenGameWindow();
}

void MatchEveryPair(wMain& game, const std::function<void(platform::Control&)>& clickCard) {
  for (int card = 0; card < kCards && game.iNumOfMatches < kPairs; ++card) {
    if (!game.cvCardAt(card).Visible()) continue;
    const int partner = PartnerOf(game, card);
    if (partner < 0) continue;
    clickCard(game.cvCardAt(card));
    clickCard(game.cvCardAt(partner));
    // Delivering the comparison timer's action at once settles the pair without waiting for the
    // timer to fire.
    if (game.tmrCompare().Mode() != platform::Timer::ModeOff) game.tmrCompare().DeliverAction();
  }
}

bool PlayAgain(wMain& game) {
  platform::Canvas& playAgain = game.cvPlayAgain();
  // Steps the end-game animation by hand until Play Again is visible and at or above its resting
  // top; if the timer has stopped first, it gives up.
  while (!playAgain.Visible() || playAgain.Top() > kPlayAgainRestTop) {
    if (game.tmrEndGame().Mode() == platform::Timer::ModeOff) return false;
    game.tmrEndGame().DeliverAction();
    RunIdle(1);
  }
  ClickWidget(playAgain);
  return WaitFor([] { return !OpenGameWindow() && OpenTitleWindow(); }, kWindowTimeoutMs);
}
