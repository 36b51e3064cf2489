#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class RandomSource;

// The background-task hook that every long-running loop of the program calls on each
// pass: timers, painting and sound go on; clicks and menu commands wait.
void DoBackgroundTasks();

// A modal message box with one text; returns when the user has dismissed it.
void MsgBox(const std::string& text);

// Hands the report of an error that nothing caught to the platform, before the program ends.
void ReportUnhandledError(const std::string& report);

// Asks the application to quit. The caller's handler goes on to its end; then every open
// window is closed, its close event running, and the event loop ends.
void Quit(int exitCode = 0);

// Opens a web address in the user's browser; nothing visible happens when none is found.
void ShowURL(const std::string& url);

// The operating system's answer to a query by four-character selector; false when the
// query fails (on Linux the "sysv" version query always does).
bool Gestalt(const std::string& selector, std::int32_t& result);

// Speaks a text with the system voice. With interrupt false, speech in progress goes on
// and the new text follows it.
void Speak(const std::string& text, bool interrupt = false);

// The platform's line end.
std::string EndOfLine();

// A source of uniformly chosen integers; each user creates its own.
class Random {
 public:
  Random();
  ~Random();
  // An integer between min and max, both included.
  int InRange(int min, int max);

 private:
  std::unique_ptr<RandomSource> source_;
};

}  // namespace platform
