#pragma once

#include <QPainterPath>
#include <QString>
#include <array>

class QPainter;

inline constexpr int kFirstWordPicture = 198;

// The 100 sight words as they are spoken and shown, in the order of their picture numbers.
const std::array<const char*, 100>& WordsInResourceOrder();

// "can't" gives "pCant", "I'm" gives "pIm".
QString WordPictureName(const QString& word);

// The outline of the word where its card shows it.
QPainterPath WordFaceText(const QString& word);

void PaintWordFace(QPainter& painter, const QString& word);
