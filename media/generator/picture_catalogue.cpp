/*
 * Builds the list of pictures the generator writes. Fixed entries for the logos, figures, boards,
 * buttons, card backs, splash and captions come first, then the star animation frames, then one
 * card per word. Each entry pairs a resource number, a game name, a size and an opacity with a
 * callable that paints it. The lambdas capture their parameters by value, so the list stays usable
 * after the helpers that built it have returned.
 */
#include "picture_catalogue.h"

#include "boards.h"
#include "buttons.h"
#include "captions.h"
#include "card_backs.h"
#include "figures.h"
#include "listen.h"
#include "logos.h"
#include "splash.h"
#include "stars.h"
#include "word_faces.h"

namespace {

constexpr QSize kCard{128, 128};
constexpr QSize kBoard{1000, 700};
constexpr QSize kButton{64, 64};
constexpr QSize kCaption{128, 64};

constexpr bool kOpaque = true;
constexpr bool kTransparent = false;

PictureEntry Board(int number, const char* name, int boardNumber) {
  // Capturing boardNumber by value keeps it valid after Board returns; board numbers run opposite
  // to the names, so entry 172, pGame_Board5, paints board 4.
  return {number, name, kBoard, kOpaque, [=](QPainter& p) { PaintBoard(p, boardNumber); }};
}

void AddWordFaces(std::vector<PictureEntry>& pictures) {
  const auto& words = WordsInResourceOrder();
  for (int i = 0; i < int(words.size()); ++i) {
    const QString word = QString::fromUtf8(words[i]);
    // Word pictures take consecutive numbers from kFirstWordPicture in the order
    // WordsInResourceOrder gives, and each captures its word by value for painting.
    pictures.push_back({kFirstWordPicture + i, WordPictureName(word), kCard, kTransparent,
                        [=](QPainter& p) { PaintWordFace(p, word); }});
  }
}

void AddStarFrames(std::vector<PictureEntry>& pictures) {
  for (int frame = 0; frame < kStarFrames; ++frame) {
    // Frame numbers start at 187 and names count from 1, so frame 0 becomes 187, pStar_Anim1.
    pictures.push_back({187 + frame, QString("pStar_Anim%1").arg(frame + 1), kCard, kOpaque,
                        [=](QPainter& p) { PaintStarFrame(p, frame); }});
  }
}

}  // namespace

std::vector<PictureEntry> PictureCatalogue() {
  std::vector<PictureEntry> pictures{
      {169, "TiberwickTitle", {380, 58}, kTransparent, PaintMakerTitle},
      {170, "Tiberwick", {130, 132}, kTransparent, PaintMakerLogo},
      {171, "pCowboy", {130, 195}, kTransparent, PaintCowboy},
      Board(172, "pGame_Board5", 4),
      Board(173, "pGame_Board4", 3),
      Board(174, "pGame_Board3", 2),
      Board(175, "pGame_Board2", 1),
      Board(176, "pGame_Board", 0),
      {177, "pStart", kButton, kTransparent, [](QPainter& p) { PaintBeginButton(p, false); }},
      {178, "pStartDepressed", kButton, kTransparent, [](QPainter& p) { PaintBeginButton(p, true); }},
      {179, "pListen", kCard, kTransparent, PaintListenFace},
      {180, "pTileBackEasy", kCard, kTransparent, PaintEasyBack},
      {181, "pTileBackHard", kCard, kTransparent, PaintHardBack},
      {182, "pHard", kButton, kTransparent, [](QPainter& p) { PaintSkillChoice(p, Skill::kHard, false); }},
      {183, "pHardDepressed", kButton, kTransparent,
       [](QPainter& p) { PaintSkillChoice(p, Skill::kHard, true); }},
      {184, "pEasy", kButton, kTransparent, [](QPainter& p) { PaintSkillChoice(p, Skill::kEasy, false); }},
      {185, "pEasyDepressed", kButton, kTransparent,
       [](QPainter& p) { PaintSkillChoice(p, Skill::kEasy, true); }},
      {186, "pSplash", {1000, 270}, kOpaque, PaintSplash},
      {195, "pCowgirl", {85, 128}, kTransparent, PaintCowgirl},
      Board(196, "pGame_Board6", 5),
      Board(197, "pGame_Board7", 6),
      {298, "pTimer", kCaption, kTransparent, [](QPainter& p) { PaintCaption(p, "Time"); }},
      {299, "pTries", kCaption, kTransparent, [](QPainter& p) { PaintCaption(p, "Tries"); }},
      {300, "pScore", kCaption, kTransparent, [](QPainter& p) { PaintCaption(p, "Score"); }},
      {301, "pPlay_Again", {419, 119}, kTransparent, PaintPlayAgain},
  };
  // Star frames and word faces are appended after the fixed entries, which reach 301, so the list
  // is not in number order.
  AddStarFrames(pictures);
  AddWordFaces(pictures);
  return pictures;
}
