#include "word_faces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "card_face.h"
#include "fonts.h"
#include "painting.h"
#include "palette.h"

namespace {

constexpr qreal kLargestLetters = 58;  // pixel size for short words
constexpr qreal kTextWidth = 106;      // inside the card's inner frame, with a margin

}  // namespace

const std::array<const char*, 100>& WordsInResourceOrder() {
  static const std::array<const char*, 100> words{
      "about",  "all",    "am",   "and",  "are",  "at",    "away",   "ball",  "be",    "been",
      "before", "beware", "big",  "boy",  "but",  "by",    "came",   "can",   "come",  "could",
      "day",    "did",    "do",   "doll", "down", "exit",  "far",    "first", "for",   "from",
      "fun",    "fur",    "get",  "go",   "gone", "great", "had",    "has",   "have",  "he",
      "her",    "here",   "him",  "his",  "home", "house", "how",    "if",    "I'm",   "in",
      "into",   "is",     "it",   "jam",  "jar",  "just",  "know",   "let",   "like",  "little",
      "long",   "look",   "man",  "me",   "more", "my",    "near",   "no",    "not",   "now",
      "of",     "off",    "old",  "on",   "one",  "only",  "or",     "our",   "out",   "people",
      "person", "play",   "push", "ran",  "run",  "saw",   "say",    "see",   "she",   "the",
      "them",   "up",     "was",  "we",   "were", "you",   "myself", "can't", "don't", "isn't"};
  return words;
}

QString WordPictureName(const QString& word) {
  QString name = word;
  name.remove(QLatin1Char('\''));
  name[0] = name[0].toUpper();
  return QStringLiteral("p") + name;
}

QPainterPath WordFaceText(const QString& word) {
  // One size for every word that fits at it, so the cards look alike; long words shrink to fit.
  QFont font = AndikaFont(kLargestLetters);
  const qreal width = QFontMetricsF(font).horizontalAdvance(word);
  if (width > kTextWidth) font = AndikaFont(kLargestLetters * kTextWidth / width);

  // A shared baseline rule rather than centring each word's ink keeps "go" and "the" level.
  const QFontMetricsF metrics(font);
  const qreal capHeight = metrics.capHeight();
  const qreal descent = metrics.descent() * 0.8;
  const qreal baseline = 64 + (capHeight - descent) / 2;
  QPainterPath text = TextOutline(word, font);
  const QRectF ink = text.boundingRect();
  text.translate(64 - ink.center().x(), baseline);
  return text;
}

void PaintWordFace(QPainter& painter, const QString& word) {
  PaintBlankCardFace(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::kInk);
  painter.drawPath(WordFaceText(word));
}
