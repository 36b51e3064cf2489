#pragma once

class QPainter;

enum class Skill { kEasy, kHard };

// The 64 x 64 skill choices of the title window. The chosen one is pressed in, coloured and marked
// with a star; the other stands out plain, waiting to be clicked.
void PaintSkillChoice(QPainter& painter, Skill skill, bool chosen);

// The Begin button: a green button with a "go" arrow; pressed, it sinks in and darkens.
void PaintBeginButton(QPainter& painter, bool pressed);
