#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include "game/wMain.h"
#include "platform/qt/widget_peer.h"
#include "platform/qt/window_peer.h"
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
    QElapsedTimer turn;
    turn.start();
    ClickWidget(game.cvCardAt(c));
    if (c == 0) RecordProperty("first_card_turn_ms", static_cast<int>(turn.elapsed()));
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
