#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

// A little sequencer for the tunes: melodies and chord charts written as text, placed on a beat
// grid that can swing.

struct Note {
  double beat;   // from the start of the tune
  double beats;  // how long it is held
  int pitch;     // MIDI note
};

// "B4:1 D5:.5 r:.5 | G#4:2" from startBeat on: pitch:beats, r for a rest; bars (|) are only for
// the reader.
std::vector<Note> Melody(std::string_view text, double startBeat);

// Total length in beats of a melody text.
double MelodyBeats(std::string_view text);

struct Chord {
  int root;                // MIDI note of the root in the bass octave
  std::vector<int> tones;  // a guitar voicing, around the middle of the neck
};

// One chord symbol per bar: "G E7 A7 D7 C F G6".
std::vector<Chord> ChordChart(std::string_view text);

class Timeline {
 public:
  // swing: where the off-beat eighth falls within the beat, 0.5 straight, 2/3 swung.
  Timeline(double beatsPerMinute, double swing);

  double Seconds(double beat) const;
  double Seconds(double fromBeat, double beats) const {
    return Seconds(fromBeat + beats) - Seconds(fromBeat);
  }
  void Add(const Samples& sound, double beat, float gain);
  Samples& Mix() { return mix_; }

 private:
  double secondsPerBeat_;
  double swing_;
  Samples mix_;
};
