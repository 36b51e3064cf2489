#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

// How many separate pieces of ink a region of a picture holds: each letter of a word is one piece,
// an i or a j two, so a ligature that joins two letters (or swallows a dot) shows as pieces lost.
// A pixel is ink when it is nearer black than white; pieces touching at a corner are one piece,
// since the eye sees them joined.
inline int PiecesOfInk(const QImage& picture, const QRect& region) {
  const auto isInk = [&](int x, int y) {
    return qAlpha(picture.pixel(x, y)) > 127 && qGray(picture.pixel(x, y)) < 128;
  };
  std::vector<bool> seen(size_t(picture.width()) * picture.height());
  const auto visit = [&](int x, int y) {
    if (!region.contains(x, y) || seen[size_t(y) * picture.width() + x] || !isInk(x, y)) return false;
    seen[size_t(y) * picture.width() + x] = true;
    return true;
  };
  int pieces = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x) {
      if (!visit(x, y)) continue;
      ++pieces;
      std::vector<QPoint> piece{{x, y}};
      while (!piece.empty()) {
        const QPoint p = piece.back();
        piece.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (visit(p.x() + dx, p.y() + dy)) piece.push_back({p.x() + dx, p.y() + dy});
      }
    }
  return pieces;
}

// The pieces of ink a word needs when every letter stands alone: one per letter or mark, and the
// dot of an i or a j besides.
inline int PiecesOfInkNeeded(const QString& word) {
  int pieces = 0;
  for (QChar letter : word)
    if (!letter.isSpace()) pieces += (letter == u'i' || letter == u'j') ? 2 : 1;
  return pieces;
}
