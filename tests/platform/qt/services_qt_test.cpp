#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <set>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/qt/windows/error_box.h"
#include "platform/system.h"

namespace {

// As soon as the event loop runs: notes the text and icon of the message box shown, and
// dismisses it.
void DismissTheBoxShown(QString& shown, QMessageBox::Icon& icon) {
  QTimer::singleShot(0, [&shown, &icon] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        shown = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
      }
  });
}

TEST(QtServicesTest, MessageBoxShowsItsTextAndReturnsWhenDismissed) {
  QString shown;
  QMessageBox::Icon icon{};
  DismissTheBoxShown(shown, icon);
  platform::MsgBox("Error sSkill 101");
  EXPECT_EQ(shown, "Error sSkill 101");
}

// Started from a launcher the program has no terminal: the report shows in a box as well.
// Offscreen no one could dismiss it, so there it goes to stderr only.
TEST(QtServicesTest, AnUnhandledErrorIsReportedInABoxWhereTheUserCanSeeIt) {
  const std::string report = "Unhandled NilObjectException: sndHorse\nThe program must end.";
  QString shown;
  QMessageBox::Icon icon{};
  DismissTheBoxShown(shown, icon);
  platform::qt::ShowUnhandledErrorBox(report);
  EXPECT_EQ(shown.toStdString(), report);
  EXPECT_EQ(icon, QMessageBox::Critical);

  shown.clear();
  DismissTheBoxShown(shown, icon);
  ::testing::internal::CaptureStderr();
  platform::ReportUnhandledError(report);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), report + "\n");
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown.isEmpty());
}

TEST(QtServicesTest, QuitEndsTheMainLoopWithItsCodeWhenItComesBeforeOrWhileItRuns) {
  platform::Quit(3);
  for (int i = 0; i < 20; ++i) platform::DoBackgroundTasks();  // start-up waiting for something
  EXPECT_EQ(platform::RunEventLoop(), 3);

  QTimer::singleShot(0, [] { platform::Quit(4); });
  EXPECT_EQ(platform::RunEventLoop(), 4);
}

TEST(QtServicesTest, SystemVersionQueryFailsOnLinux) {
  std::int32_t version = 0x1234;
  EXPECT_FALSE(platform::Gestalt("sysv", version));
  EXPECT_EQ(version, 0x1234);
}

TEST(QtServicesTest, RandomDrawsCoverTheRangeWithBothEnds) {
  platform::Random random;
  std::set<int> drawn;
  for (int i = 0; i < 1000; ++i) drawn.insert(random.InRange(0, 4));
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(random.InRange(7, 7), 7);
}

}  // namespace
