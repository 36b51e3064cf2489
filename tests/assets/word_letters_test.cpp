#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "generator/word_faces.h"
#include "support/ink_pieces.h"

// The word pictures as the program embeds them, at both densities: a child learning to read sees
// every letter on its own, never two letters joined (the font's fi and ff would hide an i's dot).

namespace {

class WordPictureTest : public testing::TestWithParam<int> {};

TEST_P(WordPictureTest, EveryLetterIsInkOfItsOwn) {
  const int density = GetParam();
  // Inside the card's inner frame, whose lines are not the word's.
  const QRect insideFrame(9 * density, 9 * density, 110 * density, 110 * density);
  int number = kFirstWordPicture;
  for (const char* word : WordsInResourceOrder()) {
    const QString path = density == 1 ? QString(":/PICT/%1.png").arg(number)
                                      : QString(":/PICT/%1@%2x.png").arg(number).arg(density);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull()) << qPrintable(path);
    EXPECT_EQ(PiecesOfInk(picture, insideFrame), PiecesOfInkNeeded(QString::fromUtf8(word)))
        << "\"" << word << "\" in " << qPrintable(path);
    ++number;
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, WordPictureTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "x";
                         });

}  // namespace
