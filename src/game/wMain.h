/*
 * Declares the game window: its layout and control set, the handlers that its cards, timers and
 * play-again canvas call, the steps of a game, and the state one game keeps. Controls are not held
 * as members. The accessors find them by name each time, so a name here must match the one given
 * when the control was added. The nested card class is a canvas that carries its array index.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/menu_bar_items.h"

// The game window: one game is played on one instance, made anew for every game.
class wMain : public platform::Window, public MenuBar1Items<wMain> {
 public:
  class cvCard;

  static wMain& Get() { return platform::WindowInstance<wMain>(); }

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  // Each card handler gets the index of the card that raised the event, read from the card at that
  // moment.
  bool cvCard_MouseDown(int index, int x, int y);
  void cvCard_MouseUp(int index, int x, int y);
  void cvCard_MouseEnter(int index);
  void cvCard_MouseExit(int index);
  void tmrBackgroundMusic_Action();
  void tmrCompare_Action();
  void tmrEndGame_Action();
  void tmrTime_Action();
  bool cvPlayAgain_MouseDown(int x, int y);
  void cvPlayAgain_MouseUp(int x, int y);
  void cvPlayAgain_MouseEnter();
  void cvPlayAgain_MouseExit();


  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  bool FileNewGame_Action();
  void mSetBoardForStartOfGame();

 protected:
  // Whether the Easy or the Hard face method runs is chosen from the skill setting at each click.
  void mShowCardFace1Hard(std::int32_t index);
  // Called once both faces of a try are shown.
  void mCompareCardsForMatch();
  void mShowCardFace2Hard(std::int32_t index);

 public:
  void mAdjustScore();
  void mEndGame();

 protected:
  void mAppearanceUpdate();

 public:
  void mSetCardsForSightWords();

 protected:
  void mShowCardFace1Easy(std::int32_t index);
  void mShowCardFace2Easy(std::int32_t index);

 public:
  // Controls, found by name.
  // cvCard(index) of the card array; the nested class holds the plain name.
  cvCard& cvCardAt(int index) const;
  platform::Timer& tmrBackgroundMusic() const { return Typed<platform::Timer>("tmrBackgroundMusic"); }
  platform::Timer& tmrCompare() const { return Typed<platform::Timer>("tmrCompare"); }
  platform::Timer& tmrEndGame() const { return Typed<platform::Timer>("tmrEndGame"); }
  platform::Timer& tmrTime() const { return Typed<platform::Timer>("tmrTime"); }
  platform::StaticText& stGuesses() const { return Typed<platform::StaticText>("stGuesses"); }
  platform::StaticText& stScore() const { return Typed<platform::StaticText>("stScore"); }
  platform::StaticText& stTime() const { return Typed<platform::StaticText>("stTime"); }
  platform::Canvas& cvPlayAgain() const { return Typed<platform::Canvas>("cvPlayAgain"); }
  platform::Canvas& cvScore() const { return Typed<platform::Canvas>("cvScore"); }
  platform::Canvas& cvTries() const { return Typed<platform::Canvas>("cvTries"); }
  platform::Canvas& cvTime() const { return Typed<platform::Canvas>("cvTime"); }
  platform::Canvas& cvStarAnim1() const { return Typed<platform::Canvas>("cvStarAnim1"); }
  platform::Canvas& cvStarAnim2() const { return Typed<platform::Canvas>("cvStarAnim2"); }
  platform::Canvas& cvStarAnim3() const { return Typed<platform::Canvas>("cvStarAnim3"); }
  platform::Canvas& cvStarAnim4() const { return Typed<platform::Canvas>("cvStarAnim4"); }

  // Properties.
  std::array<std::string, 100> sCardFace{};
  std::array<bool, 100> bWordCardSelected{};
  // Set by the first and second clicks of a try; while both are set, the cards take no more
  // clicks.
  bool bFirstCardClicked = false;
  bool bSecondCardClicked = false;

 protected:
  std::int32_t iArrayValueOfSecondCard = 0;
  std::int32_t iWaitToRestartMusic = 0;
  std::string sFirstCardFaceValue;
  std::string sSecondCardFaceValue;
  // Kept so that a second click on the first card itself is ignored.
  std::int32_t iArrayValueOfFirstCard = 0;

 public:
  bool bRestartMusic = false;
  // Shown in stGuesses; from 1000 on, its text size drops.
  std::int32_t iNumOfGuesses = 0;
  std::int32_t iNumOfMatches = 0;
  std::int32_t iEndGameCounter = 0;

 protected:
  std::int32_t iHour = 0;
  std::int32_t iMinute = 0;
  std::int32_t iSecond = 0;

 private:
  // Unlike cvCardAt, this does not check for a missing control, so the name must be one that
  // CreateControls0 added.
  template <class T>
  T& Typed(const char* name) const {
    return static_cast<T&>(*Find(name));
  }
};

// A member of the card array: a canvas that knows its index.
class wMain::cvCard : public platform::Canvas {
 public:
  // Made from the design of the first card, bound to the current game window.
  cvCard();
  // Sets only the index; position, size and handlers are left to whoever adds the card.
  explicit cvCard(std::int32_t index);
};
