#pragma once

// What the process itself knows about its run, read from /proc and getrusage.

// Milliseconds since the program was executed: from the wall-clock time that the caller
// put in BENCH_EXEC_REALTIME (seconds, as bash's EPOCHREALTIME gives it) just before the
// exec, or else from the start time in /proc/self/stat (to the kernel's 10 ms tick).
double MsSinceExec();

// Resident memory now, and its peak over the run, in kilobytes (VmRSS, VmHWM).
long ResidentKb();
long PeakResidentKb();

// Memory that the program holds from malloc now, in kilobytes: what it has asked for and
// not given back, whatever the heap keeps besides.
long HeapInUseKb();

// Processor time used by every thread of the process so far, user and system, in seconds.
double CpuSeconds();

// Monotonic wall time in seconds.
double WallSeconds();
