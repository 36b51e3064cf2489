/*
 * Schedules the band's parts on a shared Timeline, one function per part. Each function places
 * sounds at beat positions counted from startBeat, with four beats per bar and one chart entry per
 * bar. Every sound gets a seed fixed by its bar or beat instead of a random one.
 */
#include "band.h"

#include <cstdint>

#include "instruments.h"

namespace {

constexpr int kBeatsPerBar = 4;

}  // namespace

void PlayTwoBeatBass(Timeline& band, const std::vector<Chord>& chart, double startBeat, float gain) {
  const Samples thump = Thump();
  for (size_t bar = 0; bar < chart.size(); ++bar) {
    const double beat = startBeat + double(bar) * kBeatsPerBar;
    const int root = chart[bar].root;
    // A fifth above 52 is played an octave lower, which is root - 5 instead of root + 7. For
    // example, root 48 would give 55, so 43 plays.
    const int fifth = root + 7 > 52 ? root - 5 : root + 7;  // keep the bass low
    band.Add(Pluck(root, band.Seconds(beat, 1.9), 0.25, 1.5, std::uint32_t(100 + bar)), beat, gain);
    band.Add(Pluck(fifth, band.Seconds(beat + 2, 1.9), 0.25, 1.5, std::uint32_t(200 + bar)), beat + 2,
             gain * 0.9f);
    band.Add(thump, beat, gain * 0.4f);
    band.Add(thump, beat + 2, gain * 0.3f);
  }
}

void PlayChops(Timeline& band, const std::vector<Chord>& chart, double startBeat,
               const std::vector<double>& beats, float gain) {
  for (size_t bar = 0; bar < chart.size(); ++bar) {
    for (double inBar : beats) {
      const double beat = startBeat + double(bar) * kBeatsPerBar + inBar;
      const bool backbeat = inBar == 1 || inBar == 3;
      // Doubling inBar keeps half-beat positions apart in the seed. For example, bar 2 at beat 1.5
      // gives 1000 + 20 + 3 = 1023.
      const auto seed = std::uint32_t(1000 + bar * 10 + std::uint32_t(inBar * 2));
      band.Add(Strum(chart[bar].tones, 0.22, 0.012, 0.55, 0.25, seed), beat, backbeat ? gain : gain * 0.7f);
    }
  }
}

void PlayBrushes(Timeline& band, int bars, double startBeat, bool eighths, float gain) {
  for (int beat = 0; beat < bars * kBeatsPerBar; ++beat) {
    // beat counts across the whole run, but with four beats per bar the odd values always fall on
    // beats 2 and 4 of their bar.
    const bool backbeat = beat % 2 == 1;
    band.Add(Brush(backbeat ? 0.16 : 0.09, std::uint32_t(5000 + beat)), startBeat + beat,
             backbeat ? gain : gain * 0.45f);
    if (eighths) band.Add(Brush(0.06, std::uint32_t(9000 + beat)), startBeat + beat + 0.5, gain * 0.3f);
  }
}

void PlayMelody(Timeline& band, std::string_view melody, double startBeat, Lead lead, float gain) {
  // A bowed note sounds all through its length while a plucked one dies away, so the guitar plays
  // louder to sing as clearly as the fiddle.
  constexpr float kFiddleLevel = 0.45f;
  constexpr float kGuitarLevel = 1.6f;
  // Only guitar notes use the seed, and it steps once per note.
  std::uint32_t seed = 77;
  for (const Note& note : Melody(melody, startBeat)) {
    const double seconds = band.Seconds(note.beat, note.beats);
    if (lead == Lead::kFiddle)
      band.Add(Fiddle(note.pitch, seconds * 0.96), note.beat, gain * kFiddleLevel);
    else
      band.Add(Pluck(note.pitch, seconds + 0.15, 0.7, 2.5, seed++), note.beat, gain * kGuitarLevel);
  }
}
