#include "cardfaces/sight_word_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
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

// The order a dictionary gives: capitals as small letters, apostrophes left out.
std::string DictionaryKey(std::string_view word) {
  std::string key;
  for (char c : word)
    if (c != '\'') key += char(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

TEST(SightWordTableTest, RowsBeforeTheLastAreInDictionaryOrder) {
  for (int i = 1; i < 99; ++i)
    EXPECT_LT(DictionaryKey(SightWordTable[i - 1].spokenText), DictionaryKey(SightWordTable[i].spokenText))
        << "rows " << i - 1 << " and " << i;
}

class SightWordPicturesTest : public SimFixture {};

// "can't" shows the picture pCant, "I'm" the picture pIm.
TEST_F(SightWordPicturesTest, EveryRowShowsThePictureNamedAfterItsWord) {
  std::map<std::string, std::shared_ptr<platform::Picture> (*)()> getters;
#define WORD_PICTURE_GETTER(name, number) getters[#name] = name;
  ASSET_WORD_PICTURES(WORD_PICTURE_GETTER)
#undef WORD_PICTURE_GETTER
  std::set<platform::Picture*> pictures;
  for (const SightWord& word : SightWordTable) {
    std::string name = DictionaryKey(word.spokenText);
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    name = "p" + name;
    ASSERT_EQ(getters.count(name), 1u) << name;
    EXPECT_EQ(word.wordPicture(), getters[name]()) << "row " << word.index << " " << word.spokenText;
    pictures.insert(word.wordPicture().get());
  }
  EXPECT_EQ(pictures.size(), 100u);
  EXPECT_EQ(pictures.count(nullptr), 0u);
}

}  // namespace
