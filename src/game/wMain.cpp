#include "game/wMain.h"

// The game window is being built up; until then it opens empty.
void wMain::Layout() {}
void wMain::CreateControls() {}
void wMain::AddMenuHandlers() {}
void wMain::Event_Open() {}
void wMain::Event_Close() {}
void wMain::Event_EnableMenuItems() {}
