/*
 * Forwards each program-wide call to the backend that is current when the call is made, so the
 * same program code runs on any backend.
 */
#include "platform/system.h"

#include "platform/backend.h"

namespace platform {

void DoBackgroundTasks() { CurrentBackend().DoBackgroundTasks(); }
void MsgBox(const std::string& text) { CurrentBackend().MsgBox(text); }
void ReportUnhandledError(const std::string& report) { CurrentBackend().ReportUnhandledError(report); }
void Quit(int exitCode) { CurrentBackend().RequestQuit(exitCode); }
void ShowURL(const std::string& url) { CurrentBackend().ShowURL(url); }

bool Gestalt(const std::string& selector, std::int32_t& result) {
  return CurrentBackend().Gestalt(selector, result);
}

void Speak(const std::string& text, bool interrupt) { CurrentBackend().Speak(text, interrupt); }

// Always a single line feed, whatever backend is current.
std::string EndOfLine() { return "\n"; }

// The source is fetched once, when the object is built, from the backend current at that moment.
Random::Random() : source_(CurrentBackend().NewRandomSource()) {}
Random::~Random() = default;
int Random::InRange(int min, int max) { return source_->InRange(min, max); }

}  // namespace platform
