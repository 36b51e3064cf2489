#include "cardfaces/sight_word_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/assets.h"
#include "support/sim_fixture.h"

namespace {

TEST(SightWordTableTest, RowsSingledOut) {
  struct Row {
    const char* faceValue;
    int index;
    const char* spoken;
  };
  for (Row row : {Row{"0", 0, "about"}, Row{"1", 1, "all"}, Row{"18", 18, "can't"}, Row{"25", 25, "don't"},
                  Row{"50", 50, "I'm"}, Row{"54", 54, "isn't"}, Row{"98", 98, "you"}, Row{"99", 99, "see"}}) {
    const SightWord* word = SightWordByFaceValue(row.faceValue);
    ASSERT_NE(word, nullptr) << row.faceValue;
    EXPECT_EQ(word->index, row.index);
    EXPECT_EQ(word->faceValue, row.faceValue);
    EXPECT_EQ(word->spokenText, row.spoken);
  }
}

TEST(SightWordTableTest, EveryDealtFaceValueFindsItsOwnRow) {
  std::set<std::string_view> spoken;
  for (int i = 0; i < 100; ++i) {
    const SightWord* word = SightWordByFaceValue(std::to_string(i));
    ASSERT_NE(word, nullptr) << i;
    EXPECT_EQ(word->index, i);
    EXPECT_EQ(&SightWordTable[i], word);
    spoken.insert(word->spokenText);
  }
  EXPECT_EQ(spoken.size(), 100u);
}

TEST(SightWordTableTest, TextsThatAreNoFaceValueFindNoRow) {
  for (const char* text : {"00", "07", "099", " 7", "7 ", "+7", "7.0", "100", "-1", "", "<null/>", "</null1>",
                           "</null2>", "seven", "1e1"})
    EXPECT_EQ(SightWordByFaceValue(text), nullptr) << '"' << text << '"';
}

class SightWordPicturesTest : public SimFixture {};

TEST_F(SightWordPicturesTest, RowsNameTheirOwnWordPictures) {
  EXPECT_EQ(SightWordByFaceValue("50")->wordPicture(), pIm());
  EXPECT_EQ(SightWordByFaceValue("18")->wordPicture(), pCant());
  EXPECT_EQ(SightWordByFaceValue("25")->wordPicture(), pDont());
  EXPECT_EQ(SightWordByFaceValue("54")->wordPicture(), pIsnt());
  EXPECT_EQ(SightWordByFaceValue("0")->wordPicture(), pAbout());
  EXPECT_EQ(SightWordByFaceValue("99")->wordPicture(), pSee());
  std::set<platform::Picture*> pictures;
  for (const SightWord& word : SightWordTable) pictures.insert(word.wordPicture().get());
  EXPECT_EQ(pictures.size(), 100u);
  EXPECT_EQ(pictures.count(nullptr), 0u);
}

}  // namespace
