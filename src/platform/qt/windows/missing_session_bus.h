#pragma once

namespace platform::qt {

// Where the desktop runs no session bus (a console, a bare X session), the program runs without
// one. Called before the application object is made, which is before Qt first asks for the bus; a
// bus named in the environment, or the user's bus in the runtime folder, is used as ever.
//
// With no address in the environment and no bus in the runtime folder, D-Bus "autolaunches" a
// bus of its own when Qt asks for one: it starts a daemon that outlives the program and writes
// its address under ~/.dbus, which is no file of the game's. The game needs no bus to play.
void RunWithoutASessionBusWhereThereIsNone();

}  // namespace platform::qt
