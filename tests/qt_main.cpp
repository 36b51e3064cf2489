#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/event_scope.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/windows/late_frames.h"
#include "platform/qt/windows/missing_session_bus.h"
#include "platform/window.h"
#include "shell/application_id.h"

namespace {

// Every test starts with no window open, and nothing a test left queued reaches the next.
class CloseWindowsAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    platform::windows::CloseAll();
    platform::EventScope::RunIdleWork();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Run by hand as under CTest: no display, no sound device.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SIGHTWORDS_SOUND", "silent", 0);
  // Qt wants a private runtime folder and warns without one.
  std::string runtime = "/tmp/qt-tests-runtime-" + std::to_string(getuid());
  mkdir(runtime.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
  // As the program does, so that the window tests on Wayland see its windows behave as they do.
  platform::qt::KeepWindowsShownWhileFramesAreLate();
  // Nor does a run of the tests where no session bus runs start one, one per case.
  platform::qt::RunWithoutASessionBusWhereThereIsNone();
  QApplication application(argc, argv);
  // As the program names itself, so that the windows the tests open carry its application id.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  platform::qt::QtBackend backend;
  platform::SetBackend(&backend);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CloseWindowsAfterEachTest);
  int result = RUN_ALL_TESTS();
  platform::SetBackend(nullptr);
  return result;
}
