#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "game/wMain.h"
#include "platform/application.h"
#include "platform/event_scope.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/system.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"
#include "windows/wPreferences.h"
#include "windows/wSplash.h"

namespace {

using platform::qt::QtWindowPeer;

platform::Window& OpenTitle() { return wSplash::Get(); }

platform::Window& OpenGame() {
  mGlobals.bBackgroundSoundOn = false;
  return wMain::Get();
}

platform::Window& OpenHelp() {
  EXPECT_TRUE(platform::ChooseMenuItem("HelpQVRoraduDodazizuVoziHelp"));
  return wHelp::Get();
}

platform::Window& OpenAbout() {
  EXPECT_TRUE(platform::ChooseMenuItem("HelpAboutQVRoraduDodazizuVozi"));
  return wAbout::Get();
}

platform::Window& OpenPreferences() {
  EXPECT_TRUE(platform::ChooseMenuItem("HelpPreferences"));
  return wPreferences::Get();
}

// Each window as the program opens it, and how it must look to the window system.
struct WindowCase {
  const char* name;
  platform::Window& (*open)();
  const char* title;
  QSize content;
  bool closeBox;
  bool centred;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

const WindowCase kWindows[] = {
    {"Title", OpenTitle, "", QSize(1000, 270), false, true},
    {"Game", OpenGame, "Quindle's Vader Azava Zezu - Easy", QSize(1000, 700), false, true},
    {"Help", OpenHelp, "Help", QSize(700, 500), true, false},
    {"About", OpenAbout, "About", QSize(543, 315), true, true},
    {"Preferences", OpenPreferences, "Preferences", QSize(400, 140), true, false},
};

bool PumpUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000 && !condition(); ++i) QTest::qWait(5);
  return condition();
}

class WindowDesignQtTest : public ShellQtFixture, public ::testing::WithParamInterface<WindowCase> {
 protected:
  QtWindowPeer& Open() {
    platform::Window& window = GetParam().open();
    return *static_cast<QtWindowPeer*>(window.Peer());
  }
};

TEST_P(WindowDesignQtTest, FixedSizeWithItsTitleAndBoxesAndNoMaximiseBox) {
  const WindowCase& c = GetParam();
  QtWindowPeer& peer = Open();
  QWidget* window = peer.TopLevel();
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), c.title);
  EXPECT_EQ(peer.Content()->size(), c.content);
  EXPECT_EQ(peer.Content()->maximumSize(), c.content);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  Qt::WindowFlags flags = window->windowFlags();
  EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// Where the window system lets a program place its windows (not on Wayland): centred on the
// screen's available area along each side that fits it, and never with its title bar or menus off
// that area, whatever the size of the screen.
void ExpectPlacedOnTheAvailableArea(const QWidget& window, bool centred) {
  QRect frame = window.frameGeometry();
  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(frame.topLeft())) << "frame at " << frame.x() << ", " << frame.y();
  if (!centred) return;
  // Within the frame's margins, which the window system adds after the window is placed.
  if (frame.width() <= area.width()) EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 4);
  if (frame.height() <= area.height()) EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 4);
}

TEST_P(WindowDesignQtTest, CentredWhereItFitsWithItsTitleBarOnTheAvailableArea) {
  if (QGuiApplication::platformName() == "wayland") GTEST_SKIP() << "the compositor places every window";
  ExpectPlacedOnTheAvailableArea(*Open().TopLevel(), GetParam().centred);
}

// What the window system reports of a window's state. Only the window system sends
// QEvent::WindowStateChange, so each report is its answer to a request, or a change of its own.
class StateReports : public QObject {
 public:
  explicit StateReports(QWindow& window) : window_(window) {
    clock_.start();
    window_.installEventFilter(this);
  }
  ~StateReports() override { window_.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      ++count;
      last_ = clock_.elapsed();
    }
    return false;
  }
  qint64 QuietForMs() const { return clock_.elapsed() - last_; }
  int count = 0;

 private:
  QWindow& window_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
};

// A compositor may answer late (mutter's answer to a full-screen request) or only with a normal
// state (KWin's to a maximise request for a window of fixed size); one that has said nothing for
// this long is taken to have refused.
constexpr qint64 kAnswerSilenceMs = 2000;
// The window is back only once the window system has said nothing more for this long.
constexpr qint64 kSettledMs = 300;

// Asked by the window system or by a program, the window keeps its size and the program runs on.
TEST_P(WindowDesignQtTest, MaximisedOrFullScreenItComesBackToItsOwnSize) {
  QtWindowPeer& peer = Open();
  QWidget* window = peer.TopLevel();
  QWindow* handle = window->windowHandle();
  const QSize size = window->size();
  for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    StateReports reports(*handle);
    handle->setWindowStates(state);
    ASSERT_TRUE(PumpUntil([&] { return reports.count > 0 || reports.QuietForMs() > kAnswerSilenceMs; }));
    ASSERT_TRUE(PumpUntil([&] {
      return !(handle->windowStates() & state) && window->size() == size && reports.QuietForMs() > kSettledMs;
    })) << "state "
        << state << ", size " << window->width() << " x " << window->height() << ", " << reports.count
        << " state reports";
    EXPECT_EQ(peer.Content()->size(), GetParam().content);
    EXPECT_EQ(window->maximumSize(), size);
    EXPECT_TRUE(window->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDesignQtTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen: all of it, and the area its panels leave to windows.
struct ScreenCase {
  const char* name;
  QRect geometry;
  QRect available;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// The primary screen as the window system reports a change of screens, for the length of a test:
// offscreen's one screen is otherwise at 0,0, all of it available.
class ReportedScreen {
 public:
  explicit ReportedScreen(const ScreenCase& c)
      : screen_(QGuiApplication::primaryScreen()),
        geometry_(screen_->geometry()),
        available_(screen_->availableGeometry()) {
    Report(c.geometry, c.available);
  }
  ~ReportedScreen() { Report(geometry_, available_); }

 private:
  void Report(const QRect& geometry, const QRect& available) {
    QWindowSystemInterface::handleScreenGeometryChange(screen_, geometry, available);
    QWindowSystemInterface::flushWindowSystemEvents();
  }

  QScreen* screen_;
  QRect geometry_;
  QRect available_;
};

// The program started with its windows on the given screen.
template <class Case>
class OnAScreenQtTest : public ShellQtFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() == "wayland")
      GTEST_SKIP() << "the compositor reports its own screens";
    screen_.emplace(ScreenOf(this->GetParam()));
    ShellQtFixture::SetUp();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), ScreenOf(this->GetParam()).available);
  }
  void TearDown() override {
    if (!screen_) return;
    ShellQtFixture::TearDown();
    screen_.reset();
  }

 private:
  std::optional<ReportedScreen> screen_;
};

// Where a panel takes the left or top of the screen, or the screen is right of another one.
const ScreenCase kScreens[] = {
    {"PanelOnTheLeft", QRect(0, 0, 1280, 1024), QRect(64, 0, 1216, 1024)},
    {"PanelOnTopOf1024x600", QRect(0, 0, 1024, 600), QRect(0, 32, 1024, 568)},
    {"RightOfAnotherScreenBelowAPanel", QRect(1920, 0, 1280, 1024), QRect(1920, 27, 1280, 997)},
};

using PlacementCase = std::tuple<WindowCase, ScreenCase>;

const ScreenCase& ScreenOf(const PlacementCase& c) { return std::get<1>(c); }

class WindowPlacementQtTest : public OnAScreenQtTest<PlacementCase> {};

TEST_P(WindowPlacementQtTest, CentredWhereItFitsWithItsTitleBarOnTheAvailableArea) {
  const WindowCase& window = std::get<0>(GetParam());
  ExpectPlacedOnTheAvailableArea(*static_cast<QtWindowPeer*>(window.open().Peer())->TopLevel(), true);
}

// The windows the program places itself: the title window fits each screen, the game window not
// the small one.
const WindowCase& kTitle = kWindows[0];
const WindowCase& kGame = kWindows[1];
const WindowCase kPlacedWindows[] = {kTitle, kGame};

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementQtTest,
                         ::testing::Combine(::testing::ValuesIn(kPlacedWindows),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// A window of fixed size that the window system reports in a state, as a compositor does that
// grants it, asked or not: the state comes before the size that goes with it. Reported by the test
// rather than asked for, since offscreen gives a window asked into a state its new size first.
struct StateCase {
  const char* name;
  WindowCase window;
  Qt::WindowState state;
  ScreenCase screen;
  bool sizeLetGo;  // while the window is in the state
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
const ScreenCase& ScreenOf(const StateCase& c) { return c.screen; }

class SizeInAStateQtTest : public OnAScreenQtTest<StateCase> {};

// A maximised window must take the area it is given, and so must a full-screen one larger than the
// screen; one that fits keeps its size. Either comes back to its own size.
TEST_P(SizeInAStateQtTest, LetGoOnlyWhereTheWindowSystemMayGiveAnotherSize) {
  const StateCase& c = GetParam();
  QWidget* window = static_cast<QtWindowPeer*>(c.window.open().Peer())->TopLevel();
  const QSize size = window->size();
  auto fixed = [&] { return window->minimumSize() == size && window->maximumSize() == size; };
  QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
      window->windowHandle(), c.state);
  EXPECT_EQ(!fixed(), c.sizeLetGo) << "size " << size.width() << " x " << size.height();
  EXPECT_TRUE(PumpUntil([&] { return !(window->windowHandle()->windowStates() & c.state) && fixed(); }))
      << "not back at its own fixed size";
}

const ScreenCase k1024x600 = {"1024x600", QRect(0, 0, 1024, 600), QRect(0, 0, 1024, 600)};
const ScreenCase k800x600 = {"800x600", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)};
const ScreenCase k1280x1024 = {"1280x1024", QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)};

INSTANTIATE_TEST_SUITE_P(
    Screens, SizeInAStateQtTest,
    ::testing::Values(
        StateCase{"GameFullScreenOnAShorterScreen", kGame, Qt::WindowFullScreen, k1024x600, true},
        StateCase{"TitleFullScreenOnANarrowerScreen", kTitle, Qt::WindowFullScreen, k800x600, true},
        StateCase{"GameFullScreenWhereItFits", kGame, Qt::WindowFullScreen, k1280x1024, false},
        StateCase{"TitleFullScreenWhereItFits", kTitle, Qt::WindowFullScreen, k1024x600, false},
        StateCase{"GameMaximisedWhereItFits", kGame, Qt::WindowMaximized, k1280x1024, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each way a request to close a window reaches it from outside the program. Qt marks some as
// spontaneous and some not, so that flag tells nothing about who asked.
struct CloseRequest {
  const char* name;
  void (*send)(QWidget& window);
};

void PrintTo(const CloseRequest& request, std::ostream* out) { *out << request.name; }

void SendEvent(QWidget& window, bool spontaneous) {
  QCloseEvent request;
  if (spontaneous) QSpontaneKeyEvent::setSpontaneous(&request);
  QApplication::instance()->notify(&window, &request);  // sendEvent would drop the flag
}

const CloseRequest kCloseRequests[] = {
    // An X11 window manager's close, and the close button of Qt's own title bar on Wayland.
    {"WindowSystem",
     [](QWidget& window) {
       QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
           window.windowHandle());
     }},
    // A Wayland compositor's close (GNOME's Alt+F4, KWin's close button) as Qt 6.4 delivers it.
    {"Compositor", [](QWidget& window) { window.windowHandle()->close(); }},
    {"WidgetClose", [](QWidget& window) { window.close(); }},
    {"SpontaneousEvent", [](QWidget& window) { SendEvent(window, true); }},
    {"PlainEvent", [](QWidget& window) { SendEvent(window, false); }},
};

class WindowCloseQtTest : public ShellQtFixture,
                          public ::testing::WithParamInterface<std::tuple<WindowCase, CloseRequest>> {};

// A window without a close box stays, shown, with the program running on it; one with a close
// box closes as its own close event says.
TEST_P(WindowCloseQtTest, ACloseRequestFromOutsideTheProgramFollowsTheCloseBox) {
  const auto& [c, request] = GetParam();
  platform::Window& window = c.open();
  QPointer<QWidget> widget = static_cast<QtWindowPeer*>(window.Peer())->TopLevel();
  ASSERT_TRUE(widget && widget->isVisible());
  const std::type_index type = typeid(window);  // a closed window is gone once no handler runs
  request.send(*widget);
  QCoreApplication::processEvents();
  platform::EventScope::RunIdleWork();
  QCoreApplication::processEvents();
  if (c.closeBox) {
    EXPECT_EQ(platform::windows::Current(type), nullptr);
    EXPECT_TRUE(!widget || !widget->isVisible());
    return;
  }
  ASSERT_EQ(platform::windows::Current(type), &window) << "the window was closed";
  EXPECT_TRUE(window.IsOpen());
  ASSERT_TRUE(widget);
  EXPECT_TRUE(widget->isVisible());
  EXPECT_NE(widget->windowHandle()->handle(), nullptr) << "the native window was destroyed";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowCloseQtTest,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(kCloseRequests)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// Quit closes every window, those without a close box too, each through its close event.
class QuitQtTest : public ShellQtFixture {};

TEST_F(QuitQtTest, QuitClosesEveryWindow) {
  std::vector<QPointer<QWidget>> widgets;
  for (const WindowCase& c : kWindows)
    widgets.emplace_back(static_cast<QtWindowPeer*>(c.open().Peer())->TopLevel());
  ASSERT_EQ(platform::windows::Open().size(), std::size(kWindows));
  platform::Quit(0);
  ASSERT_TRUE(PumpUntil([] { return platform::windows::Open().empty(); }));
  EXPECT_FALSE(mGlobals.bSplashIsOpen || mGlobals.bMainIsOpen || mGlobals.bHelpIsOpen ||
               mGlobals.bAboutIsOpen || mGlobals.bPreferencesIsOpen);
  for (const auto& widget : widgets) EXPECT_TRUE(!widget || !widget->isVisible());
  EXPECT_EQ(platform::RunEventLoop(), 0);  // the quit, made before the main loop ran, is spent
}

}  // namespace
