#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "assets/assets.h"
#include "platform/application.h"
#include "platform/event_scope.h"
#include "platform/window.h"
#include "shell/globals.h"
#include "shell/start_up.h"

// The program started on the Qt platform, with the user's folders pointed at an empty
// temporary place so that nothing a test does reaches the real preferences.
class ShellQtFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folders_.isValid());
    savedConfig_ = Take("XDG_CONFIG_HOME");
    savedData_ = Take("XDG_DATA_HOME");
    Put("XDG_CONFIG_HOME", MadeFolder("config"));
    Put("XDG_DATA_HOME", MadeFolder("data"));
    mGlobals = GlobalState{};
    StartUp();
  }

  // The windows close while the folders still point at the temporary place: a window
  // that saves on closing saves there.
  void TearDown() override {
    platform::windows::CloseAll();
    platform::EventScope::RunIdleWork();
    EndOfRun();
    platform::RegisterApplication(nullptr);
    Put("XDG_CONFIG_HOME", savedConfig_);
    Put("XDG_DATA_HOME", savedData_);
  }

  std::string ConfigFolder() const { return folders_.filePath("config").toStdString(); }

 private:
  std::string MadeFolder(const char* name) {
    QDir(folders_.path()).mkdir(name);
    return folders_.filePath(name).toStdString();
  }

  static std::optional<std::string> Take(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }

  QTemporaryDir folders_;
  std::optional<std::string> savedConfig_, savedData_;
};
