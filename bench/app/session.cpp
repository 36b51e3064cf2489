#include "session.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "card_turn_watch.h"
#include "game_driver.h"
#include "platform/errors.h"
#include "platform/event_scope.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "process_stats.h"
#include "shell/globals.h"

namespace {

constexpr int kRepeats = 3;
constexpr int kIdleSampleMs = 1000;
// A window just opened is still dealing, painting and starting its sounds.
constexpr int kSettleMs = 300;
constexpr int kCards = 32;
constexpr int kEasy = 0;
constexpr int kHard = 1;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Print(const char* key, double value) { std::printf("%s=%.2f\n", key, value); }

// The processor's share, in percent of one core, while the event loop runs with nothing
// but the windows' own timers and sounds to serve.
double IdleCpuPercent() {
  std::vector<double> shares;
  for (int i = 0; i < kRepeats; ++i) {
    const double cpu = CpuSeconds(), wall = WallSeconds();
    RunIdle(kIdleSampleMs);
    shares.push_back(100 * (CpuSeconds() - cpu) / (WallSeconds() - wall));
  }
  return Median(shares);
}

// The chime waited for to its end as a handler of the game does it, with the title
// window's pulse going on.
void MeasureChimeWait() {
  std::vector<double> walls, shares;
  for (int i = 0; i < kRepeats; ++i) {
    platform::EventScope handler;
    platform::Sound& chime = platform::Use(sndRegSuccess(), "sndRegSuccess");
    const double cpu = CpuSeconds(), wall = WallSeconds();
    chime.Play();
    while (chime.IsPlaying()) platform::DoBackgroundTasks();
    const double waited = WallSeconds() - wall;
    walls.push_back(waited);
    shares.push_back(100 * (CpuSeconds() - cpu) / waited);
  }
  Print("chime_wait_s", Median(walls));
  Print("cpu_chime_wait_pct", Median(shares));
}

void PrintTurns(const std::vector<CardTurn>& turns) {
  std::vector<double> ms, frames, firstFrames;
  for (const CardTurn& turn : turns) {
    ms.push_back(turn.ms);
    frames.push_back(turn.framesPainted);
    firstFrames.push_back(turn.firstFrameMs);
  }
  Print("turns", static_cast<double>(turns.size()));
  Print("turn_ms", Median(ms));
  Print("turn_ms_max", ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()));
  Print("turn_frames", Median(frames));
  Print("turn_first_frame_ms", Median(firstFrames));
}

void MatchEveryPairWatched(wMain& game) {
  CardTurnWatch watch;
  std::vector<CardTurn> turns;
  MatchEveryPair(game, [&](platform::Control& card) {
    watch.Start(WidgetOf(card));
    ClickWidget(card);
    turns.push_back(watch.Finish());
  });
  PrintTurns(turns);
}

// Plays one game from the title window back to it. The first game is played with every
// card turn watched. Later games turn their cards without the animation and without sound
// effects (so without the waits for the chime at Begin and at each Hard card; Play Again
// still chimes), so that twenty games fit in a short run; the windows, boards and pictures
// they make and load are the same.
// What went wrong, or nothing when the game went as driven.
const char* PlayGame(int number, int skillIndex) {
  mGlobals.bTileAnimation = number == 1;
  mGlobals.bSoundOn = number == 1;
  wMain* game = BeginGame(skillIndex);
  if (!game) return "the game window did not open";
  RunIdle(kSettleMs);
  if (number == 1) Print("cpu_easy_game_pct", IdleCpuPercent());
  if (number == 2) Print("cpu_hard_game_pct", IdleCpuPercent());

  if (number == 1)
    MatchEveryPairWatched(*game);
  else
    MatchEveryPair(*game, [](platform::Control& card) { ClickWidget(card); });
  static std::set<std::string> wordsDealt;
  wordsDealt.insert(game->sCardFace.begin(), game->sCardFace.begin() + kCards);
  if (game->iNumOfMatches != 16) return "not every pair was matched";
  if (!PlayAgain(*game)) return "Play Again did not bring the title window back";
  RunIdle(kSettleMs);
  // A word's picture loads the first time the word is dealt, as a board's does.
  std::printf("board_game_%d=%d\nwords_game_%d=%zu\n", number, mGlobals.iGameboardSelected, number,
              wordsDealt.size());
  std::printf("rss_game_%d_kb=%ld\nheap_game_%d_kb=%ld\n", number, ResidentKb(), number, HeapInUseKb());
  std::fflush(stdout);
  return nullptr;
}

}  // namespace

int RunSession(int games) {
  if (!WaitFor([] { return OpenTitleWindow() != nullptr; }, 10000)) return 1;
  RunIdle(kSettleMs);
  std::printf("rss_title_kb=%ld\n", ResidentKb());
  Print("cpu_title_pct", IdleCpuPercent());
  MeasureChimeWait();

  for (int number = 1; number <= games; ++number) {
    if (const char* failure = PlayGame(number, number == 2 ? kHard : kEasy)) {
      std::printf("error=game %d: %s\n", number, failure);
      return 1;
    }
  }
  std::printf("games=%d\npeak_kb=%ld\n", games, PeakResidentKb());
  return 0;
}
