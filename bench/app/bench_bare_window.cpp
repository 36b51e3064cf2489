// A bare Qt Widgets window, started and measured as the game is: the yardstick for the
// game's start-up time and memory. With "title", the yardstick is a window of the title
// window's size with a menu bar like the game's (its menus and their items, and the style
// that keeps the menu bar from loading image plugins), and nothing else in it.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

#include "first_frame.h"
#include "platform/qt/pictures/extension_icon_style.h"

namespace {

void AddMenus(QVBoxLayout& layout, QWidget& window) {
  auto* bar = new QMenuBar(&window);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("Begin Again"));
  file->addAction(QStringLiteral("Quit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  for (const char* item : {"Undo", "Cut", "Copy", "Paste", "Clear"})
    edit->addAction(QString::fromLatin1(item));
  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("Help"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  help->addAction(QStringLiteral("About"));
  help->addAction(QStringLiteral("Preferences"));
  layout.setMenuBar(bar);
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool likeTheTitle = argc > 1 && std::strcmp(argv[1], "title") == 0;
  QApplication application(argc, argv);
  if (likeTheTitle) platform::qt::UseExtensionIconStyle();
  FirstFrameWatch watch([] {
    PrintStartUpFigures();
    QApplication::quit();
  });
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* layout = new QVBoxLayout(&window);
  if (likeTheTitle) AddMenus(*layout, window);
  layout->addWidget(new QLabel(QStringLiteral("A bare Qt Widgets window")));
  if (likeTheTitle)
    window.setFixedSize(1000, 700);
  else
    window.resize(640, 480);
  window.show();
  return application.exec();
}
