#pragma once

// One run of the program driven through its widgets: the processor when idle on the title
// window and in an Easy and a Hard game, a wait for the chime, the card turns of the first
// game, and after every game its board and the memory resident and in use. Prints
// key=value lines; returns the exit code (1 when the game did not go as driven).
int RunSession(int games);
