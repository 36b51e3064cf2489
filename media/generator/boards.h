#pragma once

class QPainter;

// The seven 1000 x 700 board backgrounds, by the game's board number 0 to 6. Board 5 is the night
// board, dark behind the white scoreboard numbers; the others keep the top left light for black
// numbers.
void PaintBoard(QPainter& painter, int boardNumber);
