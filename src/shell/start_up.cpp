#include "shell/start_up.h"

int RunProgram() { return 0; }
void StartUp() {}
void EndOfRun() {}
