/*
 * Drives the Qt window peers through real Qt widgets and checks what reaches the portable
 * handlers. ControlsWindow, made through WindowInstance, lays out a canvas, a static text, a check
 * box and a text field at fixed bounds and records each handler call in events. The tests reach
 * the Qt objects behind a window or control by casting its peer, and send mouse input to the
 * native window so that Qt routes it as it would a real click. PumpUntil and DoBackgroundTasks
 * stand in for the event loop, and the close counters are static so a test compares them with the
 * value it read at its start.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <stdexcept>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/qt/controls/static_text_widget.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/events/error_relay.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/qt/windows/window_placement.h"
#include "platform/static_text.h"
#include "platform/system.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "support/control_bounds.h"

namespace {

using platform::qt::QtWindowPeer;
using platform::qt::WidgetPeer;

// Assumes the control's peer is a WidgetPeer; the cast is not checked.
QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<WidgetPeer*>(control.Peer())->Widget();
}
QtWindowPeer& PeerOf(const platform::Window& window) { return *static_cast<QtWindowPeer*>(window.Peer()); }

template <class Condition>
bool PumpUntil(Condition condition, int passes = 100000) {
  for (int i = 0; i < passes && !condition(); ++i) platform::DoBackgroundTasks();
  return condition();
}

// A fixed-size window with one control of each visible kind, overlapping where the
// stacking order matters, and a record of what reached its handlers.
class ControlsWindow : public platform::Window {
 public:
  static ControlsWindow& Get() { return platform::WindowInstance<ControlsWindow>(); }

  // No close box and a fixed size are what the close-request and placement tests rely on.
  void Layout() override {
    Title("Controls");
    Width(400);
    Height(300);
    Resizeable(false);
    CloseButton(false);
    Placement(PlacementMainScreen);
  }

  void CreateControls() override {
    card = &Add<platform::Canvas>("cvCard");
    // The card spans 10..138 across and 20..148 down in the content widget.
    SetBounds(*card, 10, 20, 128, 128);
    // Returning mouseUpFollows is how the handler asks for, or declines, the matching mouse-up.
    card->MouseDown = [this](int x, int y) {
      events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
      return mouseUpFollows;
    };
    card->MouseUp = [this](int x, int y) {
      events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    card->MouseEnter = [this] { events.push_back("enter"); };
    card->MouseExit = [this] { events.push_back("exit"); };

    label = &Add<platform::StaticText>("stLabel");
    // The label spans 100..300 by 100..140, so a point such as (120, 120) lies on both; because
    // the label is added later it is the widget Qt finds there.
    SetBounds(*label, 100, 100, 200, 40);  // over the card's lower right corner
    label->Text("Difficulty: Easy");
    label->TextFont("Geneva");
    label->TextSize(18);
    label->Bold(true);
    label->TextAlign(platform::StaticText::AlignCenter);
    // Records its own press so a test can see that a release over the label does not reach it.
    label->MouseDown = [this](int, int) {
      events.push_back("label down");
      return false;
    };

    box = &Add<platform::CheckBox>("cbSounds");
    SetBounds(*box, 10, 200, 150, 24);
    box->Caption("Sound effects");
    // Records only the toggles that reach the handler, so a change of value from code shows as no
    // entry.
    box->Action = [this] { events.push_back("toggled"); };

    field = &Add<platform::TextField>("EditField1");
    SetBounds(*field, 200, 160, 190, 130);
    field->Text("Line one\nLine two");
    field->TextFont("Andika");
    field->TextSize(14);
    field->ReadOnly(true);
    field->Multiline(true);
    field->ScrollbarVertical(true);
  }

  // A static count, so the total stays readable after the window has closed.
  void Event_Close() override { closeEvents++; }

  platform::Canvas* card = nullptr;
  platform::StaticText* label = nullptr;
  platform::CheckBox* box = nullptr;
  platform::TextField* field = nullptr;
  bool mouseUpFollows = true;
  std::vector<std::string> events;
  static inline int closeEvents = 0;
};

// Sets only its title, keeping the default close box and resizability that the maximise and close
// tests need.
class ClosableWindow : public platform::Window {
 public:
  static ClosableWindow& Get() { return platform::WindowInstance<ClosableWindow>(); }
  void Layout() override { Title("Closable"); }
  void Event_Close() override { closeEvents++; }
  static inline int closeEvents = 0;
};

// Mouse actions go through the window, as the window system delivers them, so that Qt's
// own routing (grab, disabled and hidden widgets) takes part.
QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }
// QTest's QWindow overloads take points in window coordinates, so a widget-local point is mapped
// through every parent up to the top-level widget.
QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

void Click(QWidget* widget, QPoint at) {
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, InWindow(widget, at));
}

// With fromWindowManager false the event reaches the window as a close asked for by code rather
// than by the window system.
void SendCloseRequest(QWidget& window, bool fromWindowManager) {
  QCloseEvent request;
  if (fromWindowManager) QSpontaneKeyEvent::setSpontaneous(&request);
  QApplication::instance()->notify(&window, &request);  // sendEvent would drop the flag
}

// Checks the window's visibility, title, content size, missing close box and centring, then each
// control's rectangle as set, and that changing one side of a control moves only that side.
TEST(QtWindowTest, WindowAndControlsArePlacedAndSizedAsSet) {
  auto& window = ControlsWindow::Get();
  QtWindowPeer& peer = PeerOf(window);
  EXPECT_TRUE(peer.TopLevel()->isVisible());
  EXPECT_EQ(peer.TopLevel()->windowTitle(), "Controls");
  EXPECT_EQ(peer.Content()->size(), QSize(400, 300));
  EXPECT_FALSE(peer.TopLevel()->windowFlags() & Qt::WindowCloseButtonHint);
  // Within the frame's width, which is not known before the window is first shown.
  QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // manhattanLength adds the two offsets, so a frame centre 5 px right of and 3 px below the
  // screen's centre still passes.
  EXPECT_LE((peer.TopLevel()->frameGeometry().center() - screenCentre).manhattanLength(), 8);

  EXPECT_EQ(WidgetOf(*window.card)->geometry(), QRect(10, 20, 128, 128));
  EXPECT_EQ(WidgetOf(*window.label)->geometry(), QRect(100, 100, 200, 40));
  EXPECT_EQ(WidgetOf(*window.box)->geometry(), QRect(10, 200, 150, 24));
  EXPECT_EQ(WidgetOf(*window.field)->geometry(), QRect(200, 160, 190, 130));

  // Later controls lie in front of earlier ones.
  EXPECT_EQ(peer.Content()->childAt(120, 120), WidgetOf(*window.label));

  // Left alone moves the card and keeps its width; Width then narrows it, giving (30, 20, 64,
  // 128).
  window.card->Left(30);
  window.card->Width(64);
  EXPECT_EQ(WidgetOf(*window.card)->geometry(), QRect(30, 20, 64, 128));
  window.card->Visible(false);
  EXPECT_FALSE(WidgetOf(*window.card)->isVisible());
}

// area is the screen's available rectangle, frame the window's outer size, and topLeft the
// expected corner of the frame.
struct PlacementCase {
  const char* name;
  QRect area;
  QSize frame;
  QPoint topLeft;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// A window is centred where it fits; where it does not, its title bar and menus stay on the
// available area, below a top panel and right of a left one.
TEST_P(WindowPlacementTest, CentredWhereItFitsAndItsTopLeftWithinReachWhereItDoesNot) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(platform::qt::CentredWithinReach(c.area, c.frame), c.topLeft);
}

// 1280x1024 gives ((1280 - 1000) / 2, (1024 - 759) / 2) = (140, 132); 759 is taller than 600, so
// the frame keeps x = 12 and is pinned to the area's top at 0, or at 32 below a panel; the 1000 px
// frame is wider than the 800 px area starting at 64, so x = 64 while y = (600 - 400) / 2 = 100;
// the title window gives ((1024 - 1006) / 2, (600 - 352) / 2) = (9, 124).
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"GameOn1280x1024", QRect(0, 0, 1280, 1024), QSize(1000, 759), QPoint(140, 132)},
        PlacementCase{"GameOn1024x600", QRect(0, 0, 1024, 600), QSize(1000, 759), QPoint(12, 0)},
        PlacementCase{"GameBelowATopPanel", QRect(0, 32, 1024, 568), QSize(1000, 759), QPoint(12, 32)},
        PlacementCase{"WiderThanTheScreen", QRect(64, 0, 800, 600), QSize(1000, 400), QPoint(64, 100)},
        PlacementCase{"ExactlyTheArea", QRect(0, 27, 1024, 573), QSize(1024, 573), QPoint(0, 27)},
        PlacementCase{"TitleOn1024x600", QRect(0, 0, 1024, 600), QSize(1006, 352), QPoint(9, 124)}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a window of fixed size refuses the state (the five windows of the program are each tried
// in window_design_qt_test.cpp).
TEST(QtWindowTest, AResizableWindowStaysMaximised) {
  QWidget* resizable = PeerOf(ClosableWindow::Get()).TopLevel();
  resizable->windowHandle()->setWindowStates(Qt::WindowMaximized);
  // The passes let any later undoing of the state take place before it is checked.
  for (int i = 0; i < 50; ++i) platform::DoBackgroundTasks();
  EXPECT_TRUE(resizable->windowHandle()->windowStates() & Qt::WindowMaximized);
}

// Counts the times a widget is hidden: each one unmaps the native window, which the window
// manager must then map again.
class HideCounter : public QObject {
 public:
  // The filter returns false, so the hide still takes place and is only counted.
  explicit HideCounter(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return false;
  }
  int hides = 0;
};

TEST(QtWindowTest, ShowingAnOpenWindowAgainNeverHidesIt) {
  auto& window = ControlsWindow::Get();
  QWidget* widget = PeerOf(window).TopLevel();
  HideCounter counter(*widget);
  window.Show();
  window.Title("Controls again");
  window.Show();
  EXPECT_EQ(counter.hides, 0);
  EXPECT_TRUE(widget->isVisible());

  // A window box that changes does reach the window, which stays shown.
  window.MinimizeButton(false);
  EXPECT_FALSE(widget->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(widget->isVisible());
  // A change of window flags on a shown widget may hide and show it again in Qt; those hides are
  // allowed, and only a later Show must add none.
  const int hidesForTheChange = counter.hides;
  window.Show();
  EXPECT_EQ(counter.hides, hidesForTheChange);
}

// Help, About and Preferences are shown again by their menu commands: a window the user
// minimised must come back, or the command seems to do nothing.
TEST(QtWindowTest, ShowingAMinimisedWindowRestoresIt) {
  auto& window = ControlsWindow::Get();
  QWidget* widget = PeerOf(window).TopLevel();
  window.Show();
  // Minimises through Qt directly, as the user would, not through the portable window.
  widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
  ASSERT_TRUE(widget->isMinimized());
  window.Show();
  EXPECT_FALSE(widget->isMinimized());
  EXPECT_TRUE(widget->isVisible());
}

TEST(QtWindowTest, TextsShowTheirFontsAndStyles) {
  auto& window = ControlsWindow::Get();
  auto* label = static_cast<platform::qt::StaticTextWidget*>(WidgetOf(*window.label));
  QFont font = label->TextFont();
  // The size is set and checked in pixels, not points.
  EXPECT_EQ(font.family(), "DejaVu Sans");  // Geneva is not on Linux
  EXPECT_EQ(font.pixelSize(), 18);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(label->AlignmentFlags() & Qt::AlignHCenter);
  EXPECT_TRUE(label->AlignmentFlags() & Qt::TextSingleLine);

  // The multiline text field's widget is a QTextEdit; its horizontal scroll bar is expected off,
  // so long lines wrap.
  auto* field = static_cast<QTextEdit*>(WidgetOf(*window.field));
  EXPECT_EQ(field->toPlainText(), "Line one\nLine two");
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(field->font().family(), "Andika");
  EXPECT_EQ(field->font().pixelSize(), 14);
  EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(QtWindowTest, ClickReachesMouseUpOnlyWhenMouseDownAskedForIt) {
  // The same open window serves both passes; events is cleared so each pass is checked alone.
  for (bool follows : {true, false}) {
    auto& window = ControlsWindow::Get();
    window.mouseUpFollows = follows;
    window.events.clear();
    // Coordinates reach the handlers local to the card, so (5, 6) is recorded as such.
    Click(WidgetOf(*window.card), QPoint(5, 6));
    std::vector<std::string> expected{"down 5,6"};
    if (follows) expected.push_back("up 5,6");
    EXPECT_EQ(window.events, expected) << "mouse-down returned " << follows;
  }
}

// The release at card-local (150, 100) lies outside the 128 px card and over the label, yet the
// card gets the mouse-up in its own coordinates and the label gets nothing.
TEST(QtWindowTest, MouseUpGoesToThePressedControlWhereverReleased) {
  auto& window = ControlsWindow::Get();
  QWidget* card = WidgetOf(*window.card);
  QTest::mousePress(WindowOf(card), Qt::LeftButton, {}, InWindow(card, QPoint(5, 5)));
  QTest::mouseRelease(WindowOf(card), Qt::LeftButton, {},
                      InWindow(card, QPoint(150, 100)));  // over the label
  EXPECT_EQ(window.events, (std::vector<std::string>{"down 5,5", "up 150,100"}));
}

// Card-local (300, 5) lies outside the 128 px card: the first move changes nothing, the second
// enters and the third leaves, giving one enter and one exit.
TEST(QtWindowTest, PointerEnteringAndLeavingReachesTheControl) {
  auto& window = ControlsWindow::Get();
  QWidget* card = WidgetOf(*window.card);
  QTest::mouseMove(WindowOf(card), InWindow(card, QPoint(300, 5)));
  QTest::mouseMove(WindowOf(card), InWindow(card, QPoint(20, 20)));
  QTest::mouseMove(WindowOf(card), InWindow(card, QPoint(300, 5)));
  EXPECT_EQ(window.events, (std::vector<std::string>{"enter", "exit"}));
}

TEST(QtWindowTest, HiddenOrDisabledControlsGetNoClicks) {
  auto& window = ControlsWindow::Get();
  QWidget* card = WidgetOf(*window.card);
  // The card is enabled again before it is hidden, so the second click tests hiding alone.
  window.card->Enabled(false);
  Click(card, QPoint(5, 5));
  window.card->Enabled(true);
  window.card->Visible(false);
  Click(card, QPoint(5, 5));
  EXPECT_TRUE(window.events.empty());
}

TEST(QtWindowTest, UserClickOnCheckBoxRaisesActionButValueFromCodeDoesNot) {
  auto& window = ControlsWindow::Get();
  auto* box = static_cast<QCheckBox*>(WidgetOf(*window.box));
  // (8, 12) lies in the box's left part near its vertical middle, where the box itself is drawn.
  Click(box, QPoint(8, 12));
  EXPECT_TRUE(window.box->Value());
  EXPECT_EQ(window.events, std::vector<std::string>{"toggled"});

  window.box->Value(false);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(window.events.size(), 1u);
}

// The throw happens inside Qt's event delivery; the relay holds it, hands it out on the first
// RethrowPendingError and is empty after that.
TEST(QtWindowTest, ErrorInAHandlerIsThrownAgainOutsideQt) {
  auto& window = ControlsWindow::Get();
  window.card->MouseDown = [](int, int) -> bool { throw std::runtime_error("no such sound"); };
  Click(WidgetOf(*window.card), QPoint(5, 5));
  EXPECT_THROW(platform::qt::RethrowPendingError(), std::runtime_error);
  EXPECT_NO_THROW(platform::qt::RethrowPendingError());
}

TEST(QtWindowTest, ErrorInATimerThatTheHookRanReachesTheHooksCaller) {
  auto& timer = ControlsWindow::Get().Add<platform::Timer>("tmrFailing");
  timer.Action = [] { throw std::runtime_error("no such sound"); };
  timer.Period(1);
  timer.Mode(platform::Timer::ModeSingle);
  // The condition is never true, so PumpUntil only ends by the timer's error leaving
  // DoBackgroundTasks.
  EXPECT_THROW(PumpUntil([] { return false; }), std::runtime_error);
}

TEST(QtWindowTest, TimerFiresOnceOrRepeatedlyUntilTurnedOff) {
  auto& window = ControlsWindow::Get();
  auto& timer = window.Add<platform::Timer>("tmrTest");
  int fired = 0;
  timer.Action = [&fired] { ++fired; };
  timer.Period(5);
  timer.Mode(platform::Timer::ModeSingle);
  // A single-shot timer turns its mode back to off after its one firing.
  ASSERT_TRUE(PumpUntil([&] { return fired == 1; }));
  EXPECT_EQ(timer.Mode(), platform::Timer::ModeOff);

  timer.Mode(platform::Timer::ModeMultiple);
  // Waits for at least three more firings, which a single shot could not give.
  ASSERT_TRUE(PumpUntil([&] { return fired >= 4; }));
  timer.Mode(platform::Timer::ModeOff);
  int firedWhenOff = fired;
  // Thirty passes give a timer that is still running the chance to fire again.
  for (int i = 0; i < 30; ++i) platform::DoBackgroundTasks();
  EXPECT_EQ(fired, firedWhenOff);
}

TEST(QtWindowTest, WindowWithoutCloseBoxRefusesWindowManagerButClosesOnQuit) {
  auto& window = ControlsWindow::Get();
  int closes = ControlsWindow::closeEvents;
  // Spontaneous, as from the window manager, which a window without a close box refuses.
  SendCloseRequest(*PeerOf(window).TopLevel(), true);
  EXPECT_TRUE(window.IsOpen());
  EXPECT_TRUE(PeerOf(window).TopLevel()->isVisible());

  platform::Quit(0);
  ASSERT_TRUE(PumpUntil([&] { return platform::windows::Open().empty(); }));
  EXPECT_EQ(ControlsWindow::closeEvents, closes + 1);
  // A quit before the main loop runs ends the loop as it starts, and is then spent.
  QObject guard;  // so that a quit that was lost fails the test instead of hanging it
  QTimer::singleShot(10000, &guard, [] { QCoreApplication::exit(2); });
  // 0 is the code given to Quit, not the 2 the guard's timer would give.
  EXPECT_EQ(platform::RunEventLoop(), 0);
}

TEST(QtWindowTest, WindowWithCloseBoxClosesOnWindowManagerRequest) {
  QWidget* widget = PeerOf(ClosableWindow::Get()).TopLevel();
  int closes = ClosableWindow::closeEvents;
  SendCloseRequest(*widget, true);
  // Closing on the request ends the instance, so no current ClosableWindow remains.
  EXPECT_EQ(platform::windows::Current(typeid(ClosableWindow)), nullptr);
  EXPECT_FALSE(widget->isVisible());
  EXPECT_EQ(ClosableWindow::closeEvents, closes + 1);
}

}  // namespace
