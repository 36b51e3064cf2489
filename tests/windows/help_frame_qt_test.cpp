#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "platform/application.h"
#include "platform/qt/controls/widget_peer.h"
#include "shell/shell_qt_fixture.h"
#include "windows/wHelp.h"

// The frame of the Help window's text box at the display scales families use. Drawn into a
// picture of that density, the window is painted as the screen would show it: a widget that
// starts part-way into a device pixel loses its outermost row there as it does on the screen.

namespace {

struct Sides {
  int top = 0, bottom = 0, left = 0, right = 0;
};

// The window as a screen of that density shows it.
QImage Painted(QWidget* window, qreal density) {
  QImage image((QSizeF(window->size()) * density).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(density);
  image.fill(Qt::white);
  window->render(&image);
  return image;
}

// How many device pixels along each side of the box (its corners left out) see a line within
// the box's two outermost design pixels: a frame shows as a line the whole way round.
Sides FramePixels(const QImage& shown, QRect box, qreal density, int* along, int* down) {
  const auto lineNear = [&](int x, int y, int dx, int dy) {
    for (int step = -1; step <= int(2 * density); ++step)
      if (qGray(shown.pixel(x + step * dx, y + step * dy)) < 235) return true;
    return false;
  };
  const int left = int(box.left() * density), right = int((box.right() + 1) * density) - 1;
  const int top = int(box.top() * density), bottom = int((box.bottom() + 1) * density) - 1;
  const int corner = int(4 * density);
  Sides sides;
  *along = *down = 0;
  for (int x = left + corner; x <= right - corner; ++x, ++*along) {
    sides.top += lineNear(x, top, 0, 1);
    sides.bottom += lineNear(x, bottom, 0, -1);
  }
  for (int y = top + corner; y <= bottom - corner; ++y, ++*down) {
    sides.left += lineNear(left, y, 1, 0);
    sides.right += lineNear(right, y, -1, 0);
  }
  return sides;
}

class HelpFrameQtTest : public ShellQtFixture, public testing::WithParamInterface<qreal> {};

TEST_P(HelpFrameQtTest, TheTextBoxShowsAllFourLinesOfItsFrame) {
  ASSERT_TRUE(platform::ChooseMenuItem("HelpQVRoraduDodazizuVoziHelp"));
  QWidget* box = static_cast<platform::qt::WidgetPeer*>(wHelp::Get().EditField1().Peer())->Widget();
  QWidget* window = box->window();
  const QRect boxInWindow(box->mapTo(window, QPoint(0, 0)), box->size());

  int along = 0, down = 0;
  const Sides sides = FramePixels(Painted(window, GetParam()), boxInWindow, GetParam(), &along, &down);
  EXPECT_EQ(sides.top, along) << "top";
  EXPECT_EQ(sides.bottom, along) << "bottom";
  EXPECT_EQ(sides.left, down) << "left";
  EXPECT_EQ(sides.right, down) << "right";
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, HelpFrameQtTest, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const testing::TestParamInfo<qreal>& info) {
                           return "Scale" + std::to_string(int(info.param * 100));
                         });

}  // namespace
