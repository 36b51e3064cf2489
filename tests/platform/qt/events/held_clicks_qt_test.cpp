#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QElapsedTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

// Three cards; a click on a card turns it: its mouse-up handler calls the background-task
// hook many times, as a card turn does, and notes where it begins and ends.
class TurningWindow : public platform::Window {
 public:
  static TurningWindow& Get() { return platform::WindowInstance<TurningWindow>(); }

  void Layout() override {
    Width(450);
    Height(150);
    CloseButton(closeBox);
    auto bar = std::make_shared<platform::MenuBar>();
    auto menu = std::make_unique<platform::MenuItem>();
    menu->Name("GameMenu");
    menu->Text("Game");
    auto item = std::make_unique<platform::MenuItem>();
    item->Name("GameHint");
    item->Text("Hint");
    item->KeyboardShortcut("Cmd+K");
    item->AutoEnable(true);
    menu->Append(std::move(item));
    bar->Append(std::move(menu));
    MenuBar(bar);
  }

  void Event_Close() override { log.push_back(turning ? "nested close" : "close"); }

  void AddMenuHandlers() override {
    AddMenuHandler("GameHint", [this] {
      log.push_back(turning ? "nested menu" : "menu");
      return true;
    });
  }

  void CreateControls() override {
    for (int i = 0; i < 3; ++i) {
      auto& card = Add<platform::Canvas>(std::string(1, static_cast<char>('A' + i)));
      card.Left(10 + 140 * i);
      card.Top(10);
      card.Width(128);
      card.Height(128);
      card.MouseDown = [](int, int) { return true; };
      card.MouseUp = [this, &card](int, int) { Turn(card.Name()); };
    }
  }

  void Turn(const std::string& card) {
    log.push_back((turning ? "nested " : "") + card);
    ++turning;
    for (int step = 0; step < 64; ++step) {
      if (auto action = std::exchange(duringTurn, nullptr)) action();
      platform::DoBackgroundTasks();
    }
    --turning;
  }

  std::function<void()> duringTurn;
  static inline bool closeBox = true;
  // Kept beyond the window, which goes once closed.
  static inline std::vector<std::string> log;
  static inline int turning = 0;
};

QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<platform::qt::WidgetPeer*>(control.Peer())->Widget();
}

// A click as the window system reports it: queued, to be delivered by the event loop like
// any input that arrives while the program is busy.
void QueueWindowSystemClick(const platform::Control& control) {
  QWidget* widget = WidgetOf(control);
  QWindow* window = widget->window()->windowHandle();
  QPointF at = widget->mapTo(widget->window(), widget->rect().center());
  QPointF global = widget->mapToGlobal(widget->rect().center());
  using Delivery = QWindowSystemInterface::AsynchronousDelivery;
  QWindowSystemInterface::handleMouseEvent<Delivery>(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Delivery>(window, at, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

// A key press as the window system reports it, to the window that has the focus.
void QueueWindowSystemKey(const platform::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* handle = static_cast<platform::qt::QtWindowPeer*>(window.Peer())->TopLevel()->windowHandle();
  using Delivery = QWindowSystemInterface::AsynchronousDelivery;
  QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyPress, key, modifiers);
  QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyRelease, key, modifiers);
}

// The window manager's close box, as the window system reports it.
void QueueWindowSystemClose(const platform::Window& window) {
  QWindow* handle = static_cast<platform::qt::QtWindowPeer*>(window.Peer())->TopLevel()->windowHandle();
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(handle);
}

// Runs the event loop as the program's main loop does, until the condition holds.
template <class Condition>
bool RunLoopUntil(Condition condition, int timeoutMs = 5000) {
  QElapsedTimer waited;
  waited.start();
  while (!condition() && waited.elapsed() < timeoutMs) QTest::qWait(5);
  return condition();
}

// Clicks, menu keys and the close box used while a card turns wait until the turn has ended,
// and are then handled one after the other, in the order made: none nested in a running
// turn, none lost; the close request still comes from the window manager, so a window
// without a close box refuses it.
TEST(HeldClicksQtTest, InputDuringATurnIsHandledAfterItInTheOrderMade) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "with a close box" : "without a close box");
    TurningWindow::closeBox = closeBox;
    TurningWindow::log.clear();
    auto& window = TurningWindow::Get();
    platform::Control& a = *window.Find("A");
    platform::Control& b = *window.Find("B");
    platform::Control& c = *window.Find("C");
    window.duringTurn = [&] {
      QueueWindowSystemClick(a);  // the turning card itself
      QueueWindowSystemClick(c);
      QueueWindowSystemKey(window, Qt::Key_K, Qt::ControlModifier);  // a menu command
      QueueWindowSystemClick(b);
      QueueWindowSystemClose(window);
    };
    QueueWindowSystemClick(a);
    std::vector<std::string> expected{"A", "A", "C", "menu", "B"};
    if (closeBox) expected.push_back("close");
    const auto& log = TurningWindow::log;
    EXPECT_TRUE(RunLoopUntil([&] { return log.size() >= expected.size() && TurningWindow::turning == 0; }));
    QTest::qWait(50);  // time for anything left over
    EXPECT_EQ(log, expected);
    platform::windows::CloseAll();
  }
}

}  // namespace
