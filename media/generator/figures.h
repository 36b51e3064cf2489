#pragma once

class QPainter;

// Friendly cartoon figures on transparency: a waving cowboy (130 x 195) and cowgirl (85 x 128).
void PaintCowboy(QPainter& painter);
void PaintCowgirl(QPainter& painter);
