#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "platform/qt/widget_peer.h"
#include "platform/qt/window_peer.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wSplash.h"

namespace {

using platform::qt::QtWindowPeer;
using platform::qt::WidgetPeer;

QRect PlaceOf(const platform::Control& control) {
  return static_cast<WidgetPeer*>(control.Peer())->Widget()->geometry();
}

class SplashQtTest : public ShellQtFixture {};

TEST_F(SplashQtTest, TheTitleWindowIsCentredWithoutCloseOrZoomBoxAndItsControlsInPlace) {
  wSplash& splash = wSplash::Get();
  auto& peer = *static_cast<QtWindowPeer*>(splash.Peer());
  EXPECT_TRUE(peer.TopLevel()->isVisible());
  EXPECT_EQ(peer.Content()->size(), QSize(1000, 270));
  Qt::WindowFlags flags = peer.TopLevel()->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);

  // Within a few pixels: the frame around the window may settle after it was placed.
  QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  QPoint windowCentre = peer.TopLevel()->frameGeometry().center();
  EXPECT_LE(std::abs(screenCentre.x() - windowCentre.x()), 4);
  EXPECT_LE(std::abs(screenCentre.y() - windowCentre.y()), 4);

  EXPECT_EQ(PlaceOf(splash.cvSkillLevel(0)), QRect(511, 48, 64, 64));
  EXPECT_EQ(PlaceOf(splash.cvSkillLevel(1)), QRect(621, 48, 64, 64));
  EXPECT_EQ(PlaceOf(splash.cvBegin()), QRect(912, 48, 64, 64));
  EXPECT_EQ(PlaceOf(splash.stDifficulty()), QRect(511, 23, 142, 20));
  EXPECT_EQ(PlaceOf(splash.stPlay()), QRect(914, 23, 51, 20));
  EXPECT_EQ(PlaceOf(splash.stAboutSkill()), QRect(511, 121, 174, 52));
}

}  // namespace
