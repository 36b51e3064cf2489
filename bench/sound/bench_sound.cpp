// The sound output on simulated sound cards, fast, slow and exact, over an hour of simulated
// play each: gaps, samples lost, reopens, the output's waits on the card per second, and the
// delay from a click to its first sample at the card; then the wake-ups of the output's
// threads while nothing plays, in real time. Run by bench/sound/run; not a test.

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/audio_output.h"
#include "platform/qt/sound/pcm_clip.h"
#include "support/simulated_sound_card.h"

namespace {

namespace qt = platform::qt;
namespace sim = simulated_sound;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

void WaitUntil(const std::function<bool()>& done) {
  while (!done()) std::this_thread::sleep_for(milliseconds(1));
}

struct HourOfPlay {
  int gaps;
  std::int64_t samplesLost;
  int reopens;
  double waitsPerSecond;
};

// The game's sounds over an hour: a two-minute track played again as soon as it ends (as the
// music timer does), a word every 4.2 s, and the machine too busy to feed the card once
// every five minutes (those underruns are not counted as gaps).
HourOfPlay PlayAnHour(double speed) {
  sim::SimulatedClock clock;
  sim::CardShape shape;
  shape.speed = speed;
  auto card = std::make_shared<sim::SimulatedSoundCard>(clock, shape);
  qt::AudioMixer mixer(clock.Clock());
  auto output = std::make_unique<qt::AudioOutput>(mixer, card->Opener());
  const qt::SoundTime start = clock.Now();
  const qt::SoundTime end = start + minutes(60);
  const qt::SoundDuration track = minutes(2);
  const qt::SoundDuration word = milliseconds(500);
  std::int64_t expected = 0;
  qt::AudioMixer::VoiceId music = mixer.Play(sim::Ones(track), 100);
  expected += qt::SamplesIn(track);
  card->OnEveryStep([&] {
    if (clock.Now() < end && !mixer.IsPlaying(music)) {
      music = mixer.Play(sim::Ones(track), 100);
      expected += qt::SamplesIn(track);
    }
  });
  int starves = 0;
  for (qt::SoundTime at = start + seconds(1); at + track < end; at += milliseconds(4200)) {
    card->At(at, [&] { mixer.Play(sim::Ones(word), 100); });
    expected += qt::SamplesIn(word);
  }
  for (qt::SoundTime at = start + minutes(5); at < end; at += minutes(5), ++starves)
    card->At(at, [&card] { card->Starve(); });
  WaitUntil([&] { return clock.Now() > end && !card->Open(); });
  output.reset();
  const double simulated = std::chrono::duration<double>(clock.Now() - start).count();
  return {card->Underruns() - starves, expected - card->SumPlayed(), card->Opens() - 1,
          card->Waits() / simulated};
}

// Clicks at twenty moments between two periods of an open stream: the longest delay to the
// first sample handed to the card, and to the first heard.
std::pair<double, double> ClickToCard() {
  double written = 0;
  double heard = 0;
  for (int click = 0; click < 20; ++click) {
    sim::SimulatedClock clock;
    auto card = std::make_shared<sim::SimulatedSoundCard>(clock, sim::CardShape{});
    qt::AudioMixer mixer(clock.Clock());
    qt::AudioOutput output(mixer, card->Opener());
    const qt::SoundTime at = clock.Now() + seconds(1) + std::chrono::microseconds(click * 577);
    card->At(at, [&] { mixer.Play(sim::Ones(milliseconds(100)), 100); });
    mixer.Play(std::make_shared<const qt::PcmClip>(std::vector<std::int16_t>(22050 * 2, 0)), 100);
    WaitUntil([&] { return card->FirstSoundPlayed().has_value(); });
    written =
        std::max(written, std::chrono::duration<double, std::milli>(*card->FirstSoundWritten() - at).count());
    heard =
        std::max(heard, std::chrono::duration<double, std::milli>(*card->FirstSoundPlayed() - at).count());
  }
  return {written, heard};
}

long ContextSwitches() {
  long total = 0;
  DIR* tasks = opendir("/proc/self/task");
  while (dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream status(std::string("/proc/self/task/") + task->d_name + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::stol(line.substr(line.find(':') + 1));
    }
  }
  closedir(tasks);
  return total;
}

// In real time, on the steady clock: the output's threads once a sound has played and its
// stream has closed. The benchmark's own thread sleeps once through the measure.
double IdleWakeUpsPerSecond() {
  sim::SimulatedClock clock;
  auto card = std::make_shared<sim::SimulatedSoundCard>(clock, sim::CardShape{});
  qt::AudioMixer mixer(clock.Clock());
  qt::AudioOutput output(mixer, card->Opener());
  mixer.Play(sim::Ones(milliseconds(200)), 100);
  WaitUntil([&] { return card->Opens() == 1 && !card->Open(); });
  const long before = ContextSwitches();
  std::this_thread::sleep_for(seconds(5));
  return (ContextSwitches() - before - 1) / 5.0;
}

}  // namespace

int main() {
  std::printf(
      "| card (an hour of simulated play) | gaps | samples lost | reopens | waits on the card a second |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const auto& [name, speed] :
       {std::pair{"exact", 1.0}, std::pair{"0.5 % fast", 1.005}, std::pair{"0.5 % slow", 0.995},
        std::pair{"1 % fast", 1.01}, std::pair{"1 % slow", 0.99}}) {
    const HourOfPlay hour = PlayAnHour(speed);
    std::printf("| %s | %d | %lld | %d | %.1f |\n", name, hour.gaps, static_cast<long long>(hour.samplesLost),
                hour.reopens, hour.waitsPerSecond);
  }
  const auto [written, heard] = ClickToCard();
  std::printf(
      "\nclick to first sample at the card, open stream, longest of 20: handed over %.1f ms, heard %.1f ms\n",
      written, heard);
  std::printf("wake-ups of the output's threads while nothing plays: %.1f a second\n",
              IdleWakeUpsPerSecond());
  return 0;
}
