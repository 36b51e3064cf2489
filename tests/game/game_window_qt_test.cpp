#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "game/wMain.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/windows/window_peer.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wSplash.h"

namespace {

using platform::qt::QtWindowPeer;
using platform::qt::WidgetPeer;

QtWindowPeer& PeerOf(const platform::Window& window) { return *static_cast<QtWindowPeer*>(window.Peer()); }
QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<WidgetPeer*>(control.Peer())->Widget();
}

// A click as the window system delivers it, in the middle of the control's widget.
void ClickWidget(const platform::Control& control) {
  QWidget* widget = WidgetOf(control);
  QPoint centre = widget->mapTo(widget->window(), widget->rect().center());
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, centre);
}

template <class Condition>
bool WaitFor(Condition condition, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > timeoutMs) return false;
    QTest::qWait(5);
  }
  return true;
}

wMain* OpenGameWindow() { return static_cast<wMain*>(platform::windows::Current(typeid(wMain))); }
wSplash* OpenTitleWindow() { return static_cast<wSplash*>(platform::windows::Current(typeid(wSplash))); }

class GameWindowQtTest : public ShellQtFixture {};

// Each paint of a widget as it reached the screen: the widget's width then, and when.
class PaintRecorder : public QObject {
 public:
  struct Paint {
    int width;
    qint64 at;  // milliseconds
  };
  explicit PaintRecorder(QWidget& widget) : widget_(widget) {
    clock_.start();
    widget.installEventFilter(this);
  }
  ~PaintRecorder() override { widget_.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) paints.push_back({widget_.width(), clock_.elapsed()});
    return false;
  }
  std::vector<Paint> paints;

 private:
  QWidget& widget_;
  QElapsedTimer clock_;
};

// The widths painted, each once however many times it was painted in a row.
std::vector<int> StepsOf(const std::vector<PaintRecorder::Paint>& paints) {
  std::vector<int> steps;
  for (const auto& paint : paints)
    if (steps.empty() || steps.back() != paint.width) steps.push_back(paint.width);
  return steps;
}

// Its size, boxes and place are checked with every window's in window_design_qt_test.cpp.
TEST_F(GameWindowQtTest, TheGameWindowRefusesTheCloseRequest) {
  mGlobals.bBackgroundSoundOn = false;
  wMain& game = wMain::Get();
  QtWindowPeer& peer = PeerOf(game);
  ASSERT_TRUE(peer.TopLevel()->isVisible());
  QCloseEvent request;
  QSpontaneKeyEvent::setSpontaneous(&request);
  QApplication::instance()->notify(peer.TopLevel(), &request);
  QCoreApplication::processEvents();
  EXPECT_EQ(OpenGameWindow(), &game);
  EXPECT_TRUE(peer.TopLevel()->isVisible());
  EXPECT_TRUE(mGlobals.bMainIsOpen);
}

// A turn is an animation the child watches: every step painted, the card narrowing to its
// centre then widening again, over about half a second on any machine, never in a flash.
TEST_F(GameWindowQtTest, ACardTurnPaintsEveryStepOverAboutHalfASecond) {
  mGlobals.bBackgroundSoundOn = false;
  mGlobals.bTileAnimation = true;
  mGlobals.sSkill = "easy";
  wMain& game = wMain::Get();
  int c = 0;
  while (!game.cvCardAt(c).Visible()) ++c;
  QWidget* card = WidgetOf(game.cvCardAt(c));
  EXPECT_TRUE(card->cursor().shape() == Qt::PointingHandCursor) << "the game's cards show a finger";
  QCoreApplication::processEvents();

  PaintRecorder recorder(*card);
  ClickWidget(game.cvCardAt(c));
  ASSERT_TRUE(WaitFor([&] { return game.bFirstCardClicked && card->width() == 128; }, 5000));
  QCoreApplication::processEvents();

  const std::vector<int> steps = StepsOf(recorder.paints);
  ASSERT_FALSE(steps.empty()) << "the turn painted nothing";
  const auto narrowest = std::min_element(steps.begin(), steps.end());
  EXPECT_LE(*narrowest, 4);
  EXPECT_TRUE(std::is_sorted(steps.begin(), narrowest + 1, std::greater<int>())) << "narrowing";
  EXPECT_TRUE(std::is_sorted(narrowest, steps.end())) << "widening";
  EXPECT_EQ(steps.back(), 128);
  // The card loses and regains two pixels a step: 63 widths narrowing and 64 widening.
  EXPECT_GE(steps.size(), 120u);
  const double seconds = (recorder.paints.back().at - recorder.paints.front().at) / 1000.0;
  EXPECT_GE(seconds, 0.3) << "the turn took " << seconds << " s";
  EXPECT_LE(seconds, 3.0) << "the turn took " << seconds << " s";
}

TEST_F(GameWindowQtTest, AWholeEasyGameClickedFromTheTitleWindow) {
  wSplash* title = OpenTitleWindow();
  ASSERT_NE(title, nullptr);
  ClickWidget(title->cvSkillLevel(0));
  ASSERT_EQ(mGlobals.sSkill, "easy");
  ClickWidget(title->cvBegin());
  ASSERT_TRUE(WaitFor([] { return OpenGameWindow() != nullptr && OpenTitleWindow() == nullptr; }, 5000));
  wMain& game = *OpenGameWindow();

  for (int c = 0; c < 32; ++c) {
    if (!game.cvCardAt(c).Visible()) continue;
    int partner = c + 1;
    while (game.sCardFace[partner] != game.sCardFace[c]) ++partner;
    ClickWidget(game.cvCardAt(c));
    ClickWidget(game.cvCardAt(partner));
    ASSERT_TRUE(WaitFor([&] { return !WidgetOf(game.cvCardAt(c))->isVisible(); }, 5000)) << "card " << c;
  }
  EXPECT_EQ(game.iNumOfMatches, 16);
  EXPECT_EQ(mGlobals.iScore, 1225);

  ASSERT_TRUE(WaitFor([&] { return WidgetOf(game.cvPlayAgain())->geometry().top() == 415; }, 10000));
  ClickWidget(game.cvPlayAgain());
  ASSERT_TRUE(WaitFor([] { return OpenGameWindow() == nullptr && OpenTitleWindow() != nullptr; }, 5000));
  EXPECT_FALSE(mGlobals.bMainIsOpen);
  EXPECT_TRUE(PeerOf(*OpenTitleWindow()).TopLevel()->isVisible());
  EXPECT_EQ(platform::windows::Front(), OpenTitleWindow());
}

}  // namespace
