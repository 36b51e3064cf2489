/*
 * Turns the tunes' text notation into numbers and places sounds in time. Words splits text on
 * spaces, newlines and bars, and PitchClass and ParsePitch read names like G#4 as MIDI numbers.
 * Melody and ChordChart build notes and voiced chords from those. A Timeline maps beats to seconds
 * through its swing and adds every sound into one shared mix.
 */
#include "sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Bars act as separators, so "G4:2|A4:1" splits like "G4:2 | A4:1", and repeated separators give
// no empty words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(" \n|", at);
    if (start == std::string_view::npos) break;
    const size_t end = text.find_first_of(" \n|", start);
    words.push_back(text.substr(start, end - start));
    at = end == std::string_view::npos ? text.size() : end;
  }
  return words;
}

// "C" 0 .. "B" 11, with any sharp or flat, and how many characters that took.
int PitchClass(std::string_view name, size_t& used) {
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument(std::string(name));
  int pitch = kNatural[name[0] - 'A'];
  used = 1;
  if (name.size() > 1 && name[1] == '#') pitch += 1, used = 2;
  if (name.size() > 1 && name[1] == 'b') pitch -= 1, used = 2;
  // Adding 12 before the remainder wraps Cb to 11 and B# to 0.
  return (pitch + 12) % 12;
}

int ParsePitch(std::string_view name) {
  size_t used = 0;
  const int pitchClass = PitchClass(name, used);
  const int octave = std::stoi(std::string(name.substr(used)));
  // G#4 gives class 8 and octave 4, so (4 + 1) * 12 + 8 = 68; A4 gives 69.
  return (octave + 1) * 12 + pitchClass;
}

void SplitNote(std::string_view word, std::string_view& pitch, double& beats) {
  const size_t colon = word.find(':');
  if (colon == std::string_view::npos) throw std::invalid_argument(std::string(word));
  pitch = word.substr(0, colon);
  beats = std::stod(std::string(word.substr(colon + 1)));
}

}  // namespace

std::vector<Note> Melody(std::string_view text, double startBeat) {
  std::vector<Note> notes;
  double beat = startBeat;
  for (std::string_view word : Words(text)) {
    std::string_view pitch;
    double beats = 0;
    SplitNote(word, pitch, beats);
    // Rests only move the beat on, and they must be caught here because PitchClass throws on r.
    if (pitch != "r") notes.push_back({beat, beats, ParsePitch(pitch)});
    beat += beats;
  }
  return notes;
}

double MelodyBeats(std::string_view text) {
  double total = 0;
  for (std::string_view word : Words(text)) {
    std::string_view pitch;
    double beats = 0;
    SplitNote(word, pitch, beats);
    total += beats;
  }
  return total;
}

std::vector<Chord> ChordChart(std::string_view text) {
  std::vector<Chord> chart;
  for (std::string_view symbol : Words(text)) {
    size_t used = 0;
    const int pitchClass = PitchClass(symbol, used);
    const std::string_view quality = symbol.substr(used);
    std::vector<int> intervals{0, 4, 7};
    if (quality == "7")
      intervals = {0, 4, 7, 10};
    else if (quality == "6")
      intervals = {0, 4, 7, 9};
    else if (quality == "m")
      intervals = {0, 3, 7};
    else if (!quality.empty())
      throw std::invalid_argument(std::string(symbol));

    // Voice every chord in the same span of the neck, from G3 up, so chord changes move little.
    Chord chord{40 + (pitchClass + 8) % 12, {}};  // bass root between E2 and D#3
    for (int interval : intervals) {
      // 55 % 12 is 7, so every tone lands in 55..66: for G, class 7 with intervals 0, 4, 7 gives
      // 55, 59, 62 (G3 B3 D4).
      int tone = 55 + ((pitchClass + interval) - 55 % 12 + 24) % 12;
      chord.tones.push_back(tone);
    }
    // Wrapping breaks interval order: E7 yields 64, 56, 59, 62, which sorting turns into 56, 59,
    // 62, 64.
    std::sort(chord.tones.begin(), chord.tones.end());
    chart.push_back(chord);
  }
  return chart;
}

Timeline::Timeline(double beatsPerMinute, double swing)
    : secondsPerBeat_(60.0 / beatsPerMinute), swing_(swing) {}

double Timeline::Seconds(double beat) const {
  const double whole = std::floor(beat);
  const double part = beat - whole;
  // Stretch the first half of each beat to the swing point and squeeze the second half.
  const double swung = part < 0.5 ? part / 0.5 * swing_ : swing_ + (part - 0.5) / 0.5 * (1 - swing_);
  // With swing 2/3 at 184 beats a minute, beat 1.5 lands at (1 + 2/3) * 60 / 184, about 0.54 s
  // rather than the straight 0.49 s.
  return (whole + swung) * secondsPerBeat_;
}

void Timeline::Add(const Samples& sound, double beat, float gain) { MixAt(mix_, sound, Seconds(beat), gain); }
