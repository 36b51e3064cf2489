#include "tunes.h"

#include <string>
#include <string_view>

#include "band.h"
#include "instruments.h"

namespace {

// Music sits under speech: the mixer plays it at 40 %, and it is made well below full scale too.
constexpr float kTuneLoudness = 0.085f;
constexpr float kTuneCeiling = 0.5f;

struct Section {
  std::string_view chords;
  std::string_view melody;
  Lead lead;
};

// Plays sections one after another over the band's rhythm; returns the beat after the last one.
template <typename Rhythm>
double PlaySections(Timeline& band, std::initializer_list<Section> sections, Rhythm rhythm) {
  double beat = 0;
  for (const Section& section : sections) {
    const std::vector<Chord> chart = ChordChart(section.chords);
    rhythm(chart, beat);
    PlayMelody(band, section.melody, beat, section.lead, 0.55f);
    beat += double(chart.size()) * 4;
  }
  return beat;
}

void RingOut(Timeline& band, std::string_view chord, double beat, double seconds) {
  const Chord last = ChordChart(chord).front();
  std::vector<int> tones = last.tones;
  tones.insert(tones.begin(), {last.root, last.root + 7});
  band.Add(Strum(tones, seconds, 0.09, 0.6, seconds * 3, 4242), beat, 0.9f);
}

Samples Finish(Samples mix, double fadeSeconds) {
  SetLoudness(mix, kTuneLoudness, kTuneCeiling);
  FadeIn(mix, 0.01);
  FadeOut(mix, fadeSeconds);
  return mix;
}

}  // namespace

// In G, swung, at a dance tempo: a fiddle over a two-beat bass and four-to-the-bar guitar, the
// ragtime circle of chords that western swing loves.
Samples WesternSwingTune() {
  Timeline band(184, 2.0 / 3.0);
  constexpr std::string_view kOpening =
      "B4:1 D5:1 E5:.5 D5:.5 B4:1 | G4:1.5 A4:.5 B4:2 | G#4:1 B4:1 D5:1 E5:1 | D5:2 B4:1 G#4:1 |"
      "A4:1 C#5:1 E5:1 G5:1 | F#5:.5 E5:.5 C#5:1 A4:2 |";
  const std::string a1 = std::string(kOpening) + "D5:1 F#5:1 A5:.5 F#5:.5 D5:1 | C5:1 A4:1 F#4:1 r:1";
  const std::string a2 = std::string(kOpening) + "A4:.5 B4:.5 C5:.5 D5:.5 F#4:1 A4:1 | G4:3 r:1";
  constexpr std::string_view kBridge =
      "E5:1 G5:1 E5:.5 C5:.5 G4:1 | C5:2 E5:1 G5:1 | B4:1 D5:1 G5:1.5 F#5:.5 | E5:.5 D5:.5 B4:1 G4:2 |"
      "C#5:1 E5:1 A5:1 G5:1 | E5:1 C#5:1 A4:2 | F#4:1 A4:1 C5:1 D5:1 | E5:.5 D5:.5 C5:1 A4:1 F#4:1";
  constexpr std::string_view kOpenChords = "G G E7 E7 A7 A7 D7 D7";
  constexpr std::string_view kHomeChords = "G G E7 E7 A7 A7 D7 G";

  auto rhythm = [&](const std::vector<Chord>& chart, double beat) {
    PlayTwoBeatBass(band, chart, beat, 0.8f);
    PlayChops(band, chart, beat, {0, 1, 2, 3}, 0.32f);
    PlayBrushes(band, int(chart.size()), beat, false, 0.1f);
  };
  const double end = PlaySections(band,
                                  {{kOpenChords, a1, Lead::kFiddle},
                                   {kHomeChords, a2, Lead::kFiddle},
                                   {"C C G G A7 A7 D7 D7", kBridge, Lead::kFiddle},
                                   {kHomeChords, a2, Lead::kFiddle}},
                                  rhythm);
  PlayMelody(band, "D5:1 B4:1 G4:2", end, Lead::kFiddle, 0.55f);
  RingOut(band, "G6", end + 2, 3.0);
  return Finish(band.Mix(), 2.0);
}

// In C, straight eighths, a steady "boom-chicka" with a train beat on the brushes: a picked guitar
// sings the verses and a fiddle takes the chorus.
Samples StraightCountryTune() {
  Timeline band(124, 0.5);
  constexpr std::string_view kVerseStart =
      "E4:1 G4:1 C5:1.5 B4:.5 | A4:.5 G4:.5 E4:1 G4:2 | A4:1 C5:1 A4:1 F4:1 | G4:1 E4:1 C4:2 |";
  const std::string verse1 =
      std::string(kVerseStart) +
      "E4:1 G4:1 A4:.5 G4:.5 E4:1 | D4:.5 E4:.5 G4:1 C5:2 | B4:1 D5:1 B4:1 G4:1 | A4:1 B4:1 D5:2";
  const std::string verse2 =
      std::string(kVerseStart) + "D5:1 B4:1 G4:1 B4:1 | A4:1 G4:1 F4:1 D4:1 | E4:1 G4:1 C5:2 | C5:2 r:2";
  constexpr std::string_view kChorus =
      "F4:1 A4:1 C5:1 D5:1 | C5:1 A4:1 F4:2 | E4:1 G4:1 C5:1 E5:1 | D5:1 C5:1 G4:2 |"
      "D4:1 G4:1 B4:1 D5:1 | F5:1 D5:1 B4:1 G4:1 | E5:1 C5:1 G4:1 E4:1 | C5:3 r:1";

  auto rhythm = [&](const std::vector<Chord>& chart, double beat) {
    PlayTwoBeatBass(band, chart, beat, 0.8f);
    PlayChops(band, chart, beat, {1, 3, 3.5}, 0.3f);
    PlayBrushes(band, int(chart.size()), beat, true, 0.12f);
  };
  const double end = PlaySections(band,
                                  {{"C C F C C C G G", verse1, Lead::kGuitar},
                                   {"C C F C G G C C", verse2, Lead::kGuitar},
                                   {"F F C C G G C C", kChorus, Lead::kFiddle}},
                                  rhythm);
  RingOut(band, "C", end, 3.0);
  return Finish(band.Mix(), 2.0);
}
