#pragma once

#include <future>

namespace platform::qt {

// Has Qt read the system's fonts (fontconfig's configuration and caches, a few milliseconds) on
// a thread of its own while the program builds its first window, instead of on the way to that
// window's first frame. Qt's font database is shared by all threads and guarded: the first
// window's layout simply finds it ready, or waits for it. Make it after the application object.
class FontDatabaseWarmUp {
 public:
  FontDatabaseWarmUp();
  // Waits for the thread.
  ~FontDatabaseWarmUp();
  FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
  FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

 private:
  std::future<void> reading_;
};

}  // namespace platform::qt
