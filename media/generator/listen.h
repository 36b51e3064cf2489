#pragma once

class QPainter;

// A card face that says "listen" without a word: a loudspeaker sending out sound waves.
void PaintListenFace(QPainter& painter);
