#pragma once

#include <QString>

class QPainter;

// A 128 x 64 wooden sign with a word burnt into it: the scoreboard's captions.
void PaintCaption(QPainter& painter, const QString& word);

// The 419 x 119 button at the end of a game.
void PaintPlayAgain(QPainter& painter);
