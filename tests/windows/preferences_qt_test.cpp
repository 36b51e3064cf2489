#include <gtest/gtest.h>

#include <QCheckBox>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/qt/widget_peer.h"
#include "platform/qt/window_peer.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wPreferences.h"

namespace {

using platform::qt::QtWindowPeer;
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
};

TEST_F(PreferencesQtTest, TheWindowIsFourHundredByOneFortyWithItsTitleAndControlsInPlace) {
  wPreferences& window = OpenPreferences();
  auto& peer = *static_cast<QtWindowPeer*>(window.Peer());
  EXPECT_TRUE(peer.TopLevel()->isVisible());
  EXPECT_EQ(peer.TopLevel()->windowTitle(), "Preferences");
  EXPECT_EQ(peer.Content()->size(), QSize(400, 140));
  EXPECT_TRUE(peer.TopLevel()->windowFlags() & Qt::WindowCloseButtonHint);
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
  std::ifstream file(std::filesystem::path(ConfigFolder()) / "QVSWGPreferences1x", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "backgroundmusic:on\nsound:off\n");
}

}  // namespace
