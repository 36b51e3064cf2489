#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "game/wMain.h"
#include "platform/application.h"
#include "platform/qt/windows/window_peer.h"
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
TEST_P(WindowDesignQtTest, CentredWhereItFitsWithItsTitleBarOnTheAvailableArea) {
  if (QGuiApplication::platformName() == "wayland") GTEST_SKIP() << "the compositor places every window";
  QRect frame = Open().TopLevel()->frameGeometry();
  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(frame.topLeft())) << "frame at " << frame.x() << ", " << frame.y();
  if (!GetParam().centred) return;
  // Within the frame's margins, which the window system adds after the window is placed.
  if (frame.width() <= area.width()) EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 4);
  if (frame.height() <= area.height()) EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 4);
}

// Asked by the window system or by a program, the window keeps its size and the program runs on.
TEST_P(WindowDesignQtTest, MaximisedOrFullScreenItComesBackToItsOwnSize) {
  QtWindowPeer& peer = Open();
  QWidget* window = peer.TopLevel();
  const QSize size = window->size();
  for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    window->windowHandle()->setWindowStates(state);
    ASSERT_TRUE(PumpUntil([&] {
      return !(window->windowHandle()->windowStates() & state) && window->size() == size;
    })) << "state "
        << state << ", size " << window->width() << " x " << window->height();
    EXPECT_EQ(peer.Content()->size(), GetParam().content);
    EXPECT_EQ(window->maximumSize(), size);
    EXPECT_TRUE(window->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDesignQtTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
