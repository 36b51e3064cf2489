// Built into bench_app_startup together with the program's own main(): ends the program at the
// title window's first frame and prints the start-up figures. Nothing but this and the process
// figures is added to what the program links, so the start loads what the game's start loads.

#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "first_frame.h"
#include "platform/system.h"

namespace {

// Qt's image-format plugins and icon engines mapped into the process so far. The program's
// pictures and icons are PNG, which Qt reads without any.
int ImagePluginsLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  int count = 0;
  std::string last;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string file = line.substr(slash);
    if (file == last) continue;
    last = file;
    if (file.find("/imageformats/") != std::string::npos || file.find("/iconengines/") != std::string::npos)
      ++count;
  }
  return count;
}

// Called as the application object is made, before main() goes on to the program's start.
void EndAtTheFirstFrame() {
  auto* watch = new FirstFrameWatch([] {
    PrintStartUpFigures();
    std::printf("image_plugins=%d\n", ImagePluginsLoaded());
    std::fflush(stdout);
    platform::Quit(0);
  });
  watch->setParent(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(EndAtTheFirstFrame)
