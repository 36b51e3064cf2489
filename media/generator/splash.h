#pragma once

class QPainter;

// The 1000 x 270 title picture: the game's name over a desert at sunset, with light panels where
// the title window puts the skill choices (511..685, 23..173) and the Begin button (912, 48).
void PaintSplash(QPainter& painter);
