#include <gtest/gtest.h>

#include <QApplication>
#include <QCommonStyle>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>

#include "platform/qt/pictures/extension_icon_style.h"
#include "platform/qt/pictures/window_icon.h"

namespace {

// How much of the image is drawn at all: the share of its pixels that are not transparent.
double DrawnShare(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int drawn = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) drawn += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
  return static_cast<double>(drawn) / (argb.width() * argb.height());
}

TEST(WindowIconQtTest, HoldsTheSizesThatWindowManagersTakeFromAWindow) {
  const QList<QSize> sizes = platform::qt::WindowIcon().availableSizes();
  for (int side : {16, 32, 48, 64, 128}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

// Any size a desktop may ask for comes out whole: the icon drawn, not an empty or clipped square.
TEST(WindowIconQtTest, ShowsAtEverySizeADesktopAsksFor) {
  const QIcon icon = platform::qt::WindowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int side : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
    const QPixmap pixmap = icon.pixmap(QSize(side, side));
    ASSERT_FALSE(pixmap.isNull()) << side;
    EXPECT_EQ(pixmap.size(), QSize(side, side).boundedTo(QSize(128, 128))) << side;
    EXPECT_GT(DrawnShare(pixmap.toImage()), 0.3) << side;
  }
}

QImage Argb(const QIcon& icon, QSize size) {
  return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The arrow that a menu bar shows when its menus do not fit is Qt's own, in either direction.
TEST(ExtensionIconStyleQtTest, GivesTheMenuBarExtensionTheArrowOfQtsOwnStyle) {
  platform::qt::ExtensionIconStyle style(QStringLiteral("Fusion"));
  QCommonStyle common;
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QStyleOption option;
    option.direction = direction;
    const QIcon ours = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    const QIcon qts = common.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    ASSERT_FALSE(qts.availableSizes().isEmpty());
    EXPECT_EQ(ours.availableSizes(), qts.availableSizes()) << direction;
    for (QSize size : qts.availableSizes()) EXPECT_EQ(Argb(ours, size), Argb(qts, size)) << direction;
  }
}

}  // namespace
