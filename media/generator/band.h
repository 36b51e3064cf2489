#pragma once

#include <string_view>

#include "sequencer.h"

// What the rhythm section plays under a tune, bar by bar, and the lead on top.

// Bass on beats 1 and 3 (root, then fifth), a soft drum under it.
void PlayTwoBeatBass(Timeline& band, const std::vector<Chord>& chart, double startBeat, float gain);

// Short, muted chord strums on the given beats of every bar (0-based beats within the bar).
void PlayChops(Timeline& band, const std::vector<Chord>& chart, double startBeat,
               const std::vector<double>& beats, float gain);

// Brushes on every beat, heavier on 2 and 4; eighths add the off-beat swish of a train beat.
void PlayBrushes(Timeline& band, int bars, double startBeat, bool eighths, float gain);

enum class Lead { kFiddle, kGuitar };
void PlayMelody(Timeline& band, std::string_view melody, double startBeat, Lead lead, float gain);
