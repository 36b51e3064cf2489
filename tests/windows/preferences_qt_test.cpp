#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/application.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/events/quit_signals.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wPreferences.h"

namespace {

using platform::qt::WidgetPeer;

QWidget* WidgetOf(const platform::Control& control) {
  return static_cast<WidgetPeer*>(control.Peer())->Widget();
}

// Through the window, as the window system delivers a click.
void Click(QWidget* widget) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), QPoint(8, widget->height() / 2)));
}

class PreferencesQtTest : public ShellQtFixture {
 protected:
  wPreferences& OpenPreferences() {
    EXPECT_TRUE(platform::ChooseMenuItem("HelpPreferences"));
    return wPreferences::Get();
  }

  std::string SavedFile() const {
    std::ifstream file(std::filesystem::path(ConfigFolder()) / "QVSWGPreferences1x", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

// Its size, title, boxes and place are checked with every window's in window_design_qt_test.cpp.
TEST_F(PreferencesQtTest, TheWindowsControlsAreInPlace) {
  wPreferences& window = OpenPreferences();
  EXPECT_EQ(WidgetOf(window.cbBackgroundMusic())->geometry(), QRect(134, 37, 225, 24));
  EXPECT_EQ(WidgetOf(window.cbSounds())->geometry(), QRect(134, 72, 225, 24));
  EXPECT_EQ(WidgetOf(window.Canvas1())->geometry(), QRect(25, 6, 85, 128));
  auto* music = static_cast<QCheckBox*>(WidgetOf(window.cbBackgroundMusic()));
  EXPECT_EQ(music->text(), "Background Music");
  EXPECT_TRUE(music->isChecked());  // no file: both switches are on
}

TEST_F(PreferencesQtTest, AClickOnABoxReachesItsHandlerAndClosingSavesIt) {
  wPreferences& window = OpenPreferences();
  auto* sounds = static_cast<QCheckBox*>(WidgetOf(window.cbSounds()));
  Click(sounds);
  EXPECT_FALSE(sounds->isChecked());
  EXPECT_FALSE(window.cbSounds().Value());
  EXPECT_FALSE(mGlobals.bSoundOn);
  window.Close();
  EXPECT_EQ(SavedFile(), "backgroundmusic:on\nsound:off\n");
}

// A logout, kill or Ctrl+C quits as File > Quit does: the window closes through its close
// event, which saves the changed box, and the main loop ends.
TEST_F(PreferencesQtTest, ASignalToEndClosesEveryWindowSoAChangedBoxIsSaved) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove(std::filesystem::path(ConfigFolder()) / "QVSWGPreferences1x");
    platform::qt::QuitOnSignals quitOnSignals;
    Click(WidgetOf(OpenPreferences().cbSounds()));
    ASSERT_FALSE(mGlobals.bSoundOn);
    QObject guard;  // so that a signal that quits nothing fails the test instead of hanging it
    QTimer::singleShot(10000, &guard, [] { QCoreApplication::exit(2); });
    std::raise(signal);
    EXPECT_EQ(platform::RunEventLoop(), 0);
    EXPECT_TRUE(platform::windows::Open().empty());
    EXPECT_EQ(SavedFile(), "backgroundmusic:on\nsound:off\n");
    mGlobals.bSoundOn = true;
  }
}

}  // namespace
