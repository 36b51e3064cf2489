#pragma once

class QPainter;

// The maker's marks: a round badge (130 x 132) and the name set as a title (380 x 58).
void PaintMakerLogo(QPainter& painter);
void PaintMakerTitle(QPainter& painter);
