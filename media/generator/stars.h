#pragma once

class QPainter;

inline constexpr int kStarFrames = 8;

// One frame of the end-of-game star, on white. The frames turn a gold star a ninth of its point
// spacing at a time, so frame 8 leads smoothly back into frame 1, while sparkles twinkle around it.
void PaintStarFrame(QPainter& painter, int frame);
