#pragma once

class QPainter;

// Easy: a warm red back with a gold sheriff's star. Hard: a night-blue back with a silver horseshoe.
void PaintEasyBack(QPainter& painter);
void PaintHardBack(QPainter& painter);
