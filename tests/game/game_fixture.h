#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/wMain.h"
#include "shell/globals.h"
#include "support/sim_fixture.h"

// The sounds by resource number.
namespace sound {
constexpr int kChime = 168;
constexpr int kHorse = 170;
constexpr int kEasyMusic = 171;
constexpr int kHardMusic = 172;
}  // namespace sound

// A test of the game window: the program-wide state as the application's open event leaves
// it, and helpers to open a game and play it.
class GameFixture : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    mGlobals.sSkill = "easy";
    mGlobals.iScore = 0;
    mGlobals.iGameboardSelected = 7;
    mGlobals.bTileAnimation = true;
    mGlobals.bSoundOn = true;
    mGlobals.bBackgroundSoundOn = false;
    mGlobals.sTheFont = "Geneva";
    mGlobals.iTheFontSize = 12;
  }

  wMain& OpenGame(const std::string& skill) {
    mGlobals.sSkill = skill;
    return wMain::Get();
  }

  // The two cards that carry the word on card index's partner, first the lower index.
  static std::pair<int, int> PairOf(const wMain& game, int index) {
    for (int other = 0; other < 32; ++other)
      if (other != index && game.sCardFace[other] == game.sCardFace[index]) return {index, other};
    return {index, index};
  }

  // The 16 pairs of the deal, in order of their first card.
  static std::vector<std::pair<int, int>> Pairs(const wMain& game) {
    std::vector<std::pair<int, int>> pairs;
    std::vector<bool> taken(32, false);
    for (int c = 0; c < 32; ++c) {
      if (taken[c]) continue;
      auto pair = PairOf(game, c);
      taken[pair.first] = taken[pair.second] = true;
      pairs.push_back(pair);
    }
    return pairs;
  }

  // Two cards that carry different words.
  static std::pair<int, int> Mismatch(const wMain& game) {
    for (int other = 1; other < 32; ++other)
      if (game.sCardFace[other] != game.sCardFace[0]) return {0, other};
    return {0, 0};
  }

  bool ClickCard(wMain& game, int index) { return sim.Click(game.cvCardAt(index)); }

  // Both cards of a try, then the compare delay run out.
  void PlayTry(wMain& game, std::pair<int, int> cards) {
    ClickCard(game, cards.first);
    ClickCard(game, cards.second);
    sim.Advance(1600);
  }

  int CountPlays(int number) const {
    int count = 0;
    for (const auto& play : sim.SoundsPlayed())
      if (play.number == number) ++count;
    return count;
  }
};
