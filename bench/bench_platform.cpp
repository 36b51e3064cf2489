// Measures what the background-task hook and the immediate redraw cost on the real Qt
// platform, and prints a table of results against their targets.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "measurements.h"
#include "platform/backend.h"
#include "platform/qt/qt_backend.h"

namespace {

// Prints one Markdown table row padded to the header's column widths; a missed target prints MISS.
void Row(const char* what, const std::string& result, const char* target, bool met) {
  std::printf("| %-46s | %-26s | %-18s | %-4s |\n", what, result.c_str(), target, met ? "ok" : "MISS");
}

// Formats up to two numbers into a 64-byte buffer, and snprintf truncates longer text. A format
// with one conversion ignores b.
std::string Format(const char* format, double a, double b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  platform::qt::QtBackend backend;
  platform::SetBackend(&backend);

  // The card turn is measured and its window closed first. The 300-call loop follows a pause,
  // while the 2000-call loop runs straight after the chime wait with none, as a deal follows the
  // chime in the game.
  CardTurn turn = MeasureCardTurn(128);
  BusyLoop busy = MeasureBusyLoop(300);
  SoundWait wait = MeasureSoundWait();
  BusyLoop deal = MeasureBusyLoop(2000, false);

  // These are shares of one core over the wait: for example, 0.02 s of CPU over a 1.00 s chime is
  // 2%, which is under the 5% target.
  const double processShare = wait.processCpuSeconds / wait.wallSeconds;
  const double hookShare = wait.hookThreadCpuSeconds / wait.wallSeconds;
  std::printf("| %-46s | %-26s | %-18s | %-4s |\n", "measure", "result", "target", "");
  std::printf("|%s|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(28, '-').c_str(),
              std::string(20, '-').c_str(), std::string(6, '-').c_str());
  Row("wait for the chime: CPU / wall, whole process",
      Format("%.1f%% of %.2f s", processShare * 100, wait.wallSeconds), "under 5%", processShare < 0.05);
  Row("wait for the chime: CPU / wall, hook's thread", Format("%.1f%%", hookShare * 100), "under 5%",
      hookShare < 0.05);
  Row("300 hook calls, nothing pending", Format("%.2f ms", busy.wallSeconds * 1000), "under 20 ms",
      busy.wallSeconds < 0.020);
  Row("a deal after the chime: 2000 hook calls", Format("%.2f ms", deal.wallSeconds * 1000), "under 50 ms",
      deal.wallSeconds < 0.050);
  Row("128 redraws of a 128x128 card with the hook", Format("%.3f s", turn.wallSeconds), "0.3 to 0.8 s",
      turn.wallSeconds >= 0.3 && turn.wallSeconds <= 0.8);
  // Paints may outnumber the visible steps, so any count at least as large meets the target.
  Row("frames of the turn that reached paintEvent",
      Format("%.0f of %.0f visible", turn.framesPainted, turn.visibleRedraws), "all",
      turn.framesPainted >= turn.visibleRedraws);

  platform::SetBackend(nullptr);
  return EXIT_SUCCESS;
}
