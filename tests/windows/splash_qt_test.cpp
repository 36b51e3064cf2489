/*
 * Checks, under the Qt backend, that the title window's controls land on their designed pixel
 * rectangles, read from the geometry of the widget behind each control.
 */
#include <gtest/gtest.h>

#include "platform/qt/controls/widget_peer.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wSplash.h"

namespace {

using platform::qt::WidgetPeer;

// The static_cast assumes the control's peer is a WidgetPeer, the kind used under ShellQtFixture.
QRect PlaceOf(const platform::Control& control) {
  return static_cast<WidgetPeer*>(control.Peer())->Widget()->geometry();
}

class SplashQtTest : public ShellQtFixture {};

// Its size, boxes and place are checked with every window's in window_design_qt_test.cpp.
TEST_F(SplashQtTest, TheTitleWindowsControlsAreInPlace) {
  wSplash& splash = wSplash::Get();
  EXPECT_EQ(PlaceOf(splash.cvSkillLevel(0)), QRect(511, 48, 64, 64));
  EXPECT_EQ(PlaceOf(splash.cvSkillLevel(1)), QRect(621, 48, 64, 64));
  EXPECT_EQ(PlaceOf(splash.cvBegin()), QRect(912, 48, 64, 64));
  EXPECT_EQ(PlaceOf(splash.stDifficulty()), QRect(511, 23, 142, 20));
  EXPECT_EQ(PlaceOf(splash.stPlay()), QRect(914, 23, 51, 20));
  EXPECT_EQ(PlaceOf(splash.stAboutSkill()), QRect(511, 121, 174, 52));
}

}  // namespace
