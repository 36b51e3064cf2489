#include "game/wMain.h"

// Play itself (turning, judging, the clock, the end of the game) comes next; until then the
// board takes no move.
bool wMain::cvCard_MouseDown(int, int, int) { return true; }
void wMain::cvCard_MouseUp(int, int, int) {}
void wMain::cvCard_MouseEnter(int) {}
void wMain::cvCard_MouseExit(int) {}
void wMain::tmrCompare_Action() {}
void wMain::tmrEndGame_Action() {}
void wMain::tmrTime_Action() {}
bool wMain::cvPlayAgain_MouseDown(int, int) { return true; }
void wMain::cvPlayAgain_MouseUp(int, int) {}
void wMain::cvPlayAgain_MouseEnter() {}
void wMain::cvPlayAgain_MouseExit() {}
