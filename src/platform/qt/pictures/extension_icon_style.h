#pragma once

#include <QProxyStyle>

namespace platform::qt {

// The application's style as it is, but for the arrow of a menu bar's extension button (shown
// when the menus do not fit): the same pictures of Qt's, read as PNG. Qt's own styles add them
// to the icon by file name, whose reader asks every image plugin whether it knows the file and
// so loads them all, with Qt's SVG and JPEG libraries, as the first menu bar is made at start.
class ExtensionIconStyle : public QProxyStyle {
 public:
  // A style like the one of that name (QStyle::name()), with the extension arrow read as PNG.
  explicit ExtensionIconStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Gives the application the extension-icon style over the style it has.
void UseExtensionIconStyle();

}  // namespace platform::qt
