#pragma once

class QPainter;

// The blank face of a 128 x 128 card: light, framed, with room in the middle for a word or a sign.
void PaintBlankCardFace(QPainter& painter);
