// A bare Qt Widgets window, started and measured as the game is: the yardstick for the
// game's start-up time and memory.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  FirstFrameWatch watch([] {
    PrintStartUpFigures();
    QApplication::quit();
  });
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("A bare Qt Widgets window")));
  window.resize(640, 480);
  window.show();
  return application.exec();
}
