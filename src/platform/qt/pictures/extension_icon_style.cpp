#include "platform/qt/pictures/extension_icon_style.h"

#include <QApplication>
#include <QPixmap>
#include <QStyleOption>

#include "platform/qt/pictures/png_reader.h"

namespace platform::qt {

namespace {

// The arrow's pictures in Qt's resources, as Qt's common style names them, at each size it has.
QIcon ExtensionArrow(bool rightToLeft) {
  QIcon icon;
  for (int size : {8, 16, 32}) {
    const QImage image =
        ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h%1-%2.png")
                    .arg(rightToLeft ? QStringLiteral("-rtl") : QString())
                    .arg(size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon ExtensionIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                       const QWidget* widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton) {
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon arrow = ExtensionArrow(rightToLeft);
    // A Qt that keeps its pictures elsewhere still gets its own icon, plugins and all.
    if (!arrow.isNull()) return arrow;
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

void UseExtensionIconStyle() {
  QApplication::setStyle(new ExtensionIconStyle(QApplication::style()->name()));
}

}  // namespace platform::qt
