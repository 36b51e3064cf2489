/*
 * Reads the process's own figures from Linux sources: clock_gettime for wall times,
 * /proc/self/stat for the start tick, /proc/self/status for memory lines, mallinfo2 for the heap
 * and getrusage for processor time.
 */
#include "process_stats.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

double ClockSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The 22nd field of /proc/self/stat: clock ticks from boot to the exec. The command name
// in brackets may hold blanks, so the fields are counted from its closing bracket.
double StartSecondsSinceBoot() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // Skips the last ')' and the blank after it, so the stream starts at field 3; the loop then
  // reads fields 3 to 22 and keeps the 22nd.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

double TimevalSeconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

double MsSinceExec() {
  if (const char* execAt = std::getenv("BENCH_EXEC_REALTIME"))
    return (ClockSeconds(CLOCK_REALTIME) - std::stod(execAt)) * 1000;
  return (ClockSeconds(CLOCK_BOOTTIME) - StartSecondsSinceBoot()) * 1000;
}

long ResidentKb() { return StatusKb("VmRSS"); }

long PeakResidentKb() { return StatusKb("VmHWM"); }

long HeapInUseKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return TimevalSeconds(usage.ru_utime) + TimevalSeconds(usage.ru_stime);
}

double WallSeconds() { return ClockSeconds(CLOCK_MONOTONIC); }
